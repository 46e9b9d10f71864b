#include <gtest/gtest.h>

#include "game/combat/PlayerController.h"
#include "game/combat/PlayerRig.h"
#include "tests/game/combat/MonsterFixture.h"

namespace quill {
namespace {

// The whole road with the real sword: the chef walks into the zone, the sword comes out and hits
// the monster beside it every other physics step, the monster dies, and its drops fly to the
// chef, land and are carried.
class MonsterFarmingTest : public test::MonsterFixture {
  protected:
    MonsterFarmingTest() {
        player = &chefEntity->AddComponent<PlayerController>();
        player->ChefController_ = chef;
        PlayerRig::BuildSword(W(), *chefEntity);
        combat->player = player;
    }
    PlayerController* player = nullptr;
};

TEST_F(MonsterFarmingTest, TheSwordKillsAMonsterAndItsIngredientsAreCarried) {
    EnemyDatabase kind = Kind(EnemyBehaviorType::Neutral);
    kind.hp = 45;
    kind.msNormal = kind.msStress = 0.01f;  // it stays by the chef
    kind.dropAmount = "3-3";
    Enemy& enemy = FirstMonster(kind);
    const engine::Vec3 stand = kZoneCentre + engine::Vec3(-0.5f, -0.5f, 0);
    MoveChef(stand);
    enemy.GetTransform().SetPosition(stand + engine::Vec3(1.0f, 0.1f, 0));
    StepPhysics();
    ASSERT_EQ(chef->CurrentFarmZoneID(), 1);

    ASSERT_TRUE(world.TickUntil([&] { return Zone().CountKill() == 1; }, 140)) << "the sword kills it";
    EXPECT_TRUE(enemy.IsDead());
    ASSERT_TRUE(world.TickUntil([&] { return Ingredients(1) == 3; }, 210)) << "three drops carried";
}

}  // namespace
}  // namespace quill
