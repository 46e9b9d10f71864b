/*
 * Checks that a monster assembled in code carries the parts that combat relies on, and that arming
 * a zone from the shipped content gives monsters whose effects emit particles. The first test
 * builds one enemy directly and inspects it while it is still inactive. The second lets the zone
 * spawn one, then takes it through a hit and a kill, and ends with a load that fails. Several
 * parts are looked up by entity name through a recursive search, so these tests depend on the
 * names the rig gives its children.
 */
#include "game/combat/EnemyRig.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/EnemyContent.h"
#include "game/combat/HealthBar.h"
#include "tests/game/combat/MonsterFixture.h"

namespace quill {
namespace {

using test::MonsterFixture;

// Depth-first: an entity is compared before its children, so the first match on the way down wins
// when a name occurs twice. Returns null when nothing in the tree matches. Active flags are not
// looked at, which lets it search a monster that is still switched off.
engine::Entity* Find(engine::Entity& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (engine::Transform* child : root.GetTransform().Children()) {
        if (engine::Entity* found = Find(child->GetEntity(), name)) return found;
    }
    return nullptr;
}

class EnemyRigTest : public MonsterFixture {};

TEST_F(EnemyRigTest, AMonsterHasOneColliderItsPictureMoodEyesAndABarAboveIt) {
    EnemyDatabase kind = Kind(EnemyBehaviorType::Neutral, "Monster_Caramel_Merchant");
    engine::Entity& root = EnemyRig::BuildEnemy(W(), W().ActiveScene(), kind, {});
    EXPECT_FALSE(root.ActiveSelf()) << "the pool activates it";
    std::vector<engine::Collider*> colliders;
    // The root is inactive at this point, so the search has to cover inactive entities to find the
    // collider.
    root.GetComponentsInChildren(colliders, true);
    // The sword's trigger lists a target once per collider it touches: one collider, one hit.
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_FALSE(colliders[0]->IsTrigger());
    Enemy* enemy = root.GetComponent<Enemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(Find(root, "Body")->GetComponent<engine::SpriteRenderer>()->SpriteName(),
              "Monster_Caramel_Merchant");
    const char* moods[] = {"MonsterEyes_Idle", "MonsterEyes_Neutral", "MonsterEyes_Stress"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(enemy->eyeObject[i], nullptr);
        EXPECT_EQ(enemy->eyeObject[i]->GetComponent<engine::SpriteRenderer>()->SpriteName(), moods[i]);
    }
    EXPECT_GT(enemy->healthBar->GetTransform().LocalPosition().y, 1.2f) << "over the merchant's hat";
    EXPECT_NE(Find(root, "SmokeStress")->GetComponent<engine::ParticleEmitter>(), nullptr);
}

TEST_F(EnemyRigTest, TheShippedKindsArmAZoneAndTheBuiltInEffectsPlay) {
    EnemyRig::Options options;
    options.Animation = animations.Controller("monster");
    ASSERT_TRUE(EnemyRig::ArmFromContent(Zone(), options).ok);
    EXPECT_EQ(Zone().NormalEnemy()->sprite, "Monster_Jelly");
    world.Tick();
    ASSERT_EQ(Zone().EnemyCount(), 1);
    EXPECT_GT(Zone().FxAppear_->GetComponent<engine::ParticleEmitter>()->LiveCount(), 0);

    Enemy& enemy = *Zone().Enemies().front();
    // Damage is ignored while the chef is outside the zone, so the chef goes in before the first
    // hit.
    EnterZone();
    enemy.TakeDamage(1);
    TickSeconds(0.3);
    auto* smoke = enemy.SmokeStress_->GetComponent<engine::ParticleEmitter>();
    EXPECT_TRUE(smoke->IsPlaying());
    EXPECT_GT(smoke->LiveCount(), 0);

    // One blow far above the monster's hit points. The blood is then looked up under the zone,
    // because the dead monster itself is switched off and pooled.
    enemy.TakeDamage(1e6f);
    world.Tick();
    engine::Entity* blood = Find(Zone().GetEntity(), "FxBlood");
    ASSERT_NE(blood, nullptr);
    EXPECT_GT(blood->GetComponent<engine::ParticleEmitter>()->LiveCount(), 0);
    // The effect sits 0.35 above the place of death; depth is left out of the comparison.
    EXPECT_EQ(blood->GetTransform().Position().xy(), (enemy.LastPosition() + engine::Vec3(0, 0.35f, 0)).xy());

    EXPECT_FALSE(EnemyRig::ArmFromContent(Zone(), options, ContentDir() / "enemies" / "none.json").ok);
    EXPECT_EQ(Zone().NormalEnemy()->sprite, "Monster_Jelly")
        << "a failed load leaves the zone armed as it was";
}

}  // namespace
}  // namespace quill
