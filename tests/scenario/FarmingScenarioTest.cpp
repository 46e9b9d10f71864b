// A returning player farms the shipped level, steered only through the joystick: the first farm
// zone's fence holds the chef out while the zone is closed; the chef pays the zone open (a ripple
// marks it), jumps the fence in, the sword comes out, a tree and then monsters fall to it, their
// ingredients fly to the chef, and the chef jumps out again (the sword goes, the trees stand
// whole again) and carries the ingredients to the machine. Monsters never leave their fences.
// Along the way four frames of the fight are drawn by the CPU renderer into the test's temporary
// folder (fight_0.png to fight_3.png); docs/fight.png is the last of them.

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/CutController.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/combat/PlayerController.h"
#include "game/combat/Weapon.h"
#include "game/core/PlayerData.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ChefAnimationController.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/TriggerGiveIngredients.h"
#include "game/ui/RippleEffect2.h"
#include "tests/scenario/FarmingBot.h"
#include "tests/scenario/GameplayFixture.h"
#include "tests/scenario/PlaythroughBot.h"

namespace quill::test {
namespace {

using engine::Vec2;

constexpr Vec2 kScreen{540, 960};
/// Two minutes of game time at most.
constexpr int kFrameBudget = 70 * 120;
/// What the tutorial asks of a farm trip.
constexpr int kIngredients = 8;

Vec2 At(const engine::Component& c) {
    const engine::Vec3 p = c.GetTransform().Position();
    return {p.x, p.y};
}

class FarmingScenarioTest : public GameplayFixture {
  protected:
    void SetUp() override {
        FirstLinePaid();
        PlayerData::SetMoney(5000);
        world->Service<engine::UiSystem>().SetScreenSize(kScreen);
        objects = Build();
        chef = objects.Chef;
        player = chef->GetEntity().GetComponent<PlayerController>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->AnimController_, nullptr);
        farm = objects.Zone->ZoneEnemyJelly_;
        pad = objects.Zone->ZoneFarmJelly_;
        ASSERT_TRUE(farm && pad);
        zones = {objects.Zone->ZoneEnemyJelly_, objects.Zone->ZoneEnemyCaramel_,
                 objects.Zone->ZoneEnemyIceCream_};
        bot.Attach(chef->GetEntity());
        bot.SetObserver([this] { Observe(); });
        ASSERT_TRUE(
            bot.WaitFor([] { return !ProductZoneController::OnStartPhase_; }, 3, "the camera's opening"));
    }

    void TearDown() override {
        if (camera_) world->Service<engine::RenderSystem>().SetDevice(nullptr);
    }

    /// Every frame: the jumps and their speed, the monsters inside their fences, the machine's
    /// intake, and a picture of the fight when one is asked for.
    void Observe() {
        const bool air = player->OnAir();
        if (air && !inAir) ++jumps;
        inAir = air;
        if (air) {
            jumpSpeed = std::max(jumpSpeed, player->moveSpeed.Value());
            if (const engine::Body* body = player->rb)
                jumpVelocity = std::max(jumpVelocity, body->Velocity().Length());
        }
        for (const EnemyZone* zone : zones) {
            const FarmingBot::Box fence = FarmingBot::Fence(*zone);
            for (const Enemy* enemy : zone->Enemies()) {
                if (!enemy->GetEntity().ActiveInHierarchy() || fence.Contains(At(*enemy))) continue;
                if (monstersOutside++ == 0)
                    ADD_FAILURE() << "a monster of " << zone->GetEntity().Name() << " got out to ("
                                  << At(*enemy).x << ", " << At(*enemy).y << ")";
            }
        }
        intake = std::max(intake, objects.Lines[0].Machine->IngredientAmount());
        if (camera_) {
            SaveShot();
        } else if (shotsWanted > 0 && FightLooksGood()) {
            StartShot();
        }
    }

    /// The chef in the zone with the sword out, beside a monster that has taken hits.
    bool FightLooksGood() {
        if (!farm->PlayerInside() || player->OnAir() || bot.GameSeconds() < nextShotAt) return false;
        for (const Enemy* enemy : farm->Enemies()) {
            const float d = (At(*enemy) - bot.Chef()).Length();
            const float full = enemy->Database() ? enemy->Database()->hp : enemy->hp;
            if (d < 1.4f && enemy->hp < full * 0.6f && enemy->hp > 0) return true;
        }
        return false;
    }

    /// The next frame is drawn by the CPU renderer (as a window without an accelerated renderer
    /// draws it) ...
    void StartShot() {
        --shotsWanted;
        nextShotAt = bot.GameSeconds() + 0.7;
        camera_ =
            engine::RasterRenderDevice::Create({engine::RasterRenderOptions::Target::Offscreen,
                                                static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), 1});
        ASSERT_TRUE(camera_);
        world->Service<engine::RenderSystem>().SetDevice(camera_.get());
    }
    /// ... and written as a PNG to the test's temporary folder.
    void SaveShot() {
        world->Service<engine::RenderSystem>().SetDevice(nullptr);
        const std::string path = ::testing::TempDir() + "fight_" + std::to_string(shots++) + ".png";
        EXPECT_TRUE(camera_->ReadPixels().SavePng(path));
        std::cout << "a fight: " << path << "\n";
        camera_.reset();
    }

    /// Error lines other than the special drops' notes and the hub's switch to a loading scene
    /// this fixture does not have.
    std::string UnexpectedErrors() const {
        std::string out;
        for (const engine::CapturingLogSink::Line& line : log.Lines()) {
            if (line.level != engine::LogLevel::Error || line.message.rfind("Drop ", 0) == 0 ||
                line.message.find("2.LoadingScene") != std::string::npos)
                continue;
            out += line.message + "\n";
        }
        return out;
    }

    static Vec2 Below(const EnemyZone& zone, float by) {
        const FarmingBot::Box fence = FarmingBot::Fence(zone);
        return {fence.Centre().x, fence.min.y - by};
    }
    static bool Whole(const CutController& tree) { return tree.Hp() == CutController::kMaxHp; }
    float SwordScale() const { return chef->GetWeapon()->GetTransform().LocalScale().x; }

    PlaythroughBot bot{world, kFrameBudget};
    FarmingBot farmer{bot};
    GameplaySceneObjects objects;
    ChefController* chef = nullptr;
    PlayerController* player = nullptr;
    EnemyZone* farm = nullptr;
    EnemyZoneUnlock* pad = nullptr;
    std::vector<EnemyZone*> zones;
    bool inAir = false;
    int jumps = 0;
    float jumpSpeed = 0;
    float jumpVelocity = 0;
    int monstersOutside = 0;
    int intake = 0;
    int shotsWanted = 0;
    int shots = 0;
    double nextShotAt = 0;
    std::unique_ptr<engine::RasterRenderDevice> camera_;
};

TEST_F(FarmingScenarioTest, TheChefPaysJumpsInFightsForIngredientsJumpsOutAndFeedsTheMachine) {
    const float speed = player->moveSpeed.Value();
    // Closed: the fence holds the chef out (walking up to it clear of the pad in front of it).
    ASSERT_FALSE(farm->OnActive());
    const FarmingBot::Box fence = FarmingBot::Fence(*farm);
    const float beside = fence.max.x - 0.9f;
    ASSERT_TRUE(bot.WalkTo({beside, fence.min.y - 2.5f}, 0.3f, "the grass below the first farm"));
    EXPECT_FALSE(bot.WalkTo({beside, fence.Centre().y}, 0.5f, "the closed farm zone", 4))
        << "the fence of a closed zone stops the chef";
    EXPECT_FALSE(farm->PlayerInside());
    EXPECT_LT(bot.Chef().y, fence.min.y);
    EXPECT_EQ(jumps, 0);

    // Paid open on its pad; the ripple plays there.
    const double money = PlayerData::Money();
    ASSERT_DOUBLE_EQ(pad->CurrentUnlockPrice(), pad->UnlockPrice());
    ASSERT_TRUE(bot.WalkTo(At(*pad), 0.2f, "the farm's unlock pad"));
    ASSERT_TRUE(bot.WaitFor([&] { return farm->OnActive(); }, 5, "the farm zone to open"));
    EXPECT_NEAR(PlayerData::Money(), money - pad->UnlockPrice(), 1e-6);
    RippleEffect2* ripple = ProductZoneController::RippleEffect();
    ASSERT_NE(ripple, nullptr);
    EXPECT_EQ(ripple->Plays(), 1);
    EXPECT_EQ(At(*ripple), At(*pad));
    EXPECT_GT(ripple->Emitter_->LiveCount(), 0);

    // Over the fence: a jump at 105 % speed, then the sword comes out.
    ASSERT_TRUE(farmer.Enter(*farm));
    EXPECT_EQ(jumps, 1);
    EXPECT_FLOAT_EQ(jumpSpeed, speed * 1.05f);
    EXPECT_NEAR(jumpVelocity, speed * 1.05f, 0.01f);
    EXPECT_FLOAT_EQ(player->moveSpeed.Value(), speed) << "the jump's buff ends with the jump";
    ASSERT_TRUE(bot.Idle(0.3));
    EXPECT_FLOAT_EQ(SwordScale(), chef->GetWeapon()->ShowScale_.x);

    // A tree first: the sword cuts it while the chef stands by it.
    ASSERT_GE(farm->TreeCount(), 1);
    std::vector<CutController*> trees;
    for (CutController* tree : world->FindAll<CutController>())
        if (tree->FarmID_ == farm->Id()) trees.push_back(tree);
    ASSERT_FALSE(trees.empty());
    CutController& tree = *trees.front();
    ASSERT_TRUE(bot.Follow([&] { return FarmingBot::Inside(*farm, At(tree)); }, 0.3f,
                           [&] { return !Whole(tree); }, 8, "the first tree"));

    // Monsters fall and their ingredients fly to the chef until it carries what the tutorial asks.
    shotsWanted = 4;
    const int killsBefore = farm->CountKill();
    ASSERT_TRUE(farmer.Farm(
        *farm, [&] { return chef->CollectedIngredients()[1] >= kIngredients; }, 60));
    EXPECT_GE(farm->CountKill() - killsBefore, 3) << "at most three ingredients a monster";
    EXPECT_FALSE(Whole(tree));

    // Out over the fence: another jump; the sword goes and the trees stand whole again.
    ASSERT_TRUE(farmer.Leave(*farm));
    EXPECT_EQ(jumps, 2);
    ASSERT_TRUE(bot.Idle(0.8));
    EXPECT_FLOAT_EQ(SwordScale(), 0);
    for (const CutController* t : trees) EXPECT_TRUE(Whole(*t));
    const int carried = chef->CollectedIngredients()[1];
    EXPECT_GE(carried, kIngredients);

    // To the machine, whose ingredient count rises as they fly in.
    const TriggerGiveIngredients* feed = objects.Lines[0].IngredientPad;
    ASSERT_TRUE(bot.WalkTo(At(*feed), 0.2f, "the machine's ingredient pad"));
    ASSERT_TRUE(
        bot.WaitFor([&] { return chef->CollectedIngredients()[1] == 0; }, 10, "the ingredients to go in"));
    EXPECT_GT(intake, 0);
    EXPECT_EQ(monstersOutside, 0);
    EXPECT_EQ(UnexpectedErrors(), "");
}

}  // namespace
}  // namespace quill::test
