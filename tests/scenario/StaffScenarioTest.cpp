// Staff hired the way a player hires them: a returning player with line 1 open walks the chef
// (on the on-screen joystick) onto line 1's waiter pad and onto the automatic chef's pad, then
// parks the chef at the cash desk and lets go of the joystick. For several minutes of game time
// the automatic chef fetches ingredients from line 1's ingredient area to its machine, the waiter
// carries the products to the shelf, guests buy them and pay at the desk. The hires are in the
// saved record: the game started again from it has both staff back at work.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Constant.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/HubBuilder.h"
#include "game/core/PlayerData.h"
#include "game/core/PreferenceService.h"
#include "game/core/RecordingAnalytics.h"
#include "game/factory/AutoIngredientArea.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ChefController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/FactoryRunState.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/guests/AutoChefController.h"
#include "game/guests/MapGraph.h"
#include "game/guests/PayOffController.h"
#include "game/guests/StaffHirePad.h"
#include "game/guests/WaiterController.h"
#include "game/scenes/GameplayLayout.h"
#include "game/scenes/GameplayScene.h"
#include "tests/scenario/PlaythroughBot.h"
#include "tests/scenario/ScenarioPlaces.h"
#include "tests/support/TestWorld.h"

namespace quill::test {
namespace {

using engine::Vec2;

constexpr Vec2 kScreen{540, 960};
/// A session's cap: about seven minutes of game time.
constexpr int kFrameBudget = 70 * 420;

/// One run of the level in a world of its own, over the world's in-memory preference store,
/// which may hold a saved record.
struct Session {
    explicit Session(const std::string& savedRecord) {
        if (!savedRecord.empty()) Prefs().SetString(Constant::Pre_PlayerData, savedRecord);
        CoreContent content;
        const engine::JsonResult loaded = CoreContent::Load(ContentDir(), content);
        EXPECT_TRUE(loaded.ok) << loaded.error;
        HubBuilder::Options options;
        options.analytics = std::make_unique<RecordingAnalytics>();
        HubBuilder::Build(world.Get(), std::move(content), std::move(options));
        world->Service<engine::UiSystem>().SetScreenSize(kScreen);
    }
    engine::Preferences& Prefs() { return world->Service<PreferenceService>().Prefs(); }

    ::testing::AssertionResult Enter() {
        GameplayLayout layout;
        if (engine::JsonResult r = GameplayLayout::Load(GameplayLayout::DefaultFile(), layout); !r)
            return ::testing::AssertionFailure() << r.error;
        MapGraph graph;
        if (engine::JsonResult r = MapGraph::Load(MapGraph::DefaultFile(), graph); !r)
            return ::testing::AssertionFailure() << r.error;
        objects = game::BuildGameplayLevel(world.Get(), world->ActiveScene(), layout, graph);
        bot.Attach(objects.Chef->GetEntity());
        return bot.WaitFor([] { return !ProductZoneController::OnStartPhase_; }, 10, "the opening");
    }

    StaffRig::Built& Staff() { return objects.Staff; }

    /// The next frame drawn by the CPU renderer, written as a PNG to the test's temporary folder
    /// (for a look at the staff at work; nothing is compared).
    void Shot(const std::string& name) {
        auto device =
            engine::RasterRenderDevice::Create({engine::RasterRenderOptions::Target::Offscreen,
                                                static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), 1});
        ASSERT_TRUE(device);
        world->Service<engine::RenderSystem>().SetDevice(device.get());
        bot.Frame();
        world->Service<engine::RenderSystem>().SetDevice(nullptr);
        const std::string path = ::testing::TempDir() + name + ".png";
        EXPECT_TRUE(device->ReadPixels().SavePng(path));
        std::cout << "staff at work: " << path << "\n";
    }

    TestWorld world;
    PlaythroughBot bot{world, kFrameBudget};
    GameplaySceneObjects objects;
};

class StaffScenarioTest : public ::testing::Test {
  protected:
    StaffScenarioTest() { NewRun(); }
    ~StaffScenarioTest() override {
        session.reset();
        game::ResetFactoryRunState();
    }
    static void NewRun() {
        game::ResetFactoryRunState();
        engine::Random::Shared().Seed(20261230);
    }
    /// Errors other than the drops' and the hub's start-up sequence asking for the loading scene,
    /// which this level-only session does not register.
    int UnexpectedErrors() const {
        int n = 0;
        for (const auto& line : log.Lines()) {
            if (line.level != engine::LogLevel::Error || line.message.find("Drop ") != std::string::npos ||
                line.message.find("LoadingScene") != std::string::npos)
                continue;
            ADD_FAILURE() << line.message;
            ++n;
        }
        return n;
    }

    /// The chef walks onto `pad` and stands on it until it has hired.
    ::testing::AssertionResult Hire(StaffHirePad& pad, const std::string& what) {
        if (!pad.IsOffered()) return ::testing::AssertionFailure() << what << " is not offered";
        auto walked = session->bot.WalkTo(AreaOf(pad), 0.25f, what);
        if (!walked) return walked;
        return session->bot.WaitFor([&] { return pad.Hired(); }, 3, what + " to hire");
    }

    /// Counts the products the waiter of line 1 puts on the shelf: a product it held is gone from
    /// its hands at the shelf point.
    void CountDeliveries(WaiterController& waiter) {
        session->bot.SetObserver([this, &waiter] {
            const bool carrying = waiter.ProductObj() != nullptr;
            if (carried && !carrying) ++deliveries;
            carried = carrying;
        });
    }

    engine::CapturingLogSink log;
    std::unique_ptr<Session> session;
    int deliveries = 0;
    bool carried = false;
};

TEST_F(StaffScenarioTest, HiredStaffRunLineOneWhileTheChefStandsAtTheDeskAndComeBackAfterARestart) {
    session = std::make_unique<Session>("");
    PlayerData::SetOnTutorial(1);
    PlayerData::CurrentLevelUpdateData().ReduceBlender1UnlockMoney(0);
    PlayerData::SetMoney(1000);
    PlayerData::SetDiamond(20);
    ASSERT_TRUE(session->Enter());
    StaffRig::Built& staff = session->Staff();
    ASSERT_NE(staff.AutoChef, nullptr);
    ASSERT_NO_FATAL_FAILURE(session->bot.Idle(0.1));

    // Pads show for the open line only.
    EXPECT_TRUE(staff.WaiterPads[0]->IsOffered());
    EXPECT_FALSE(staff.WaiterPads[1]->IsOffered()) << "line 2 is still closed";
    EXPECT_FALSE(staff.WaiterPads[2]->IsOffered());
    EXPECT_TRUE(staff.AutoChefPad->IsOffered());
    EXPECT_TRUE(staff.FarmAreas[0]->GetEntity().ActiveSelf());
    EXPECT_FALSE(staff.FarmAreas[1]->GetEntity().ActiveSelf()) << "a closed line's area grows nothing";

    ASSERT_TRUE(Hire(*staff.WaiterPads[0], "line 1's waiter pad"));
    EXPECT_DOUBLE_EQ(PlayerData::Money(), 1000 - 300);
    ASSERT_TRUE(Hire(*staff.AutoChefPad, "the automatic chef's pad"));
    EXPECT_FLOAT_EQ(PlayerData::Diamond(), 20 - 10);
    EXPECT_TRUE(PlayerData::CurrentLevelUpdateData().WaiterHired(1));
    EXPECT_TRUE(PlayerData::CurrentLevelUpdateData().AutoChefHired());
    WaiterController& waiter = *staff.Waiters[0];
    AutoChefController& autoChef = *staff.AutoChef;
    ASSERT_TRUE(session->bot.WaitFor(
        [&] { return waiter.GetEntity().ActiveSelf() && autoChef.GetEntity().ActiveSelf(); }, 1,
        "the staff"));
    EXPECT_TRUE(waiter.OnBlender());
    EXPECT_EQ(autoChef.DestinationArea(), staff.FarmAreas[0]) << "only line 1 is open";
    ASSERT_TRUE(session->bot.Idle(12));
    ASSERT_NO_FATAL_FAILURE(session->Shot("staff_at_work"));

    // The chef stands at the desk; nobody touches the joystick from here on.
    ASSERT_TRUE(session->bot.WalkTo(AreaOf(*session->objects.Desk), 0.3f, "the cash desk"));
    ASSERT_TRUE(
        session->bot.WaitFor([&] { return session->objects.Desk->ChefInside(); }, 1, "the desk's area"));
    CountDeliveries(waiter);
    const BlenderController& machine = *session->objects.Lines[0].Machine;
    CollectMoneyController& pile = *session->objects.MoneyPile;
    int paidBefore = pile.Amount();
    for (int minute = 1; minute <= 4; ++minute) {
        const int deliveredBefore = deliveries;
        ASSERT_TRUE(session->bot.Idle(60));
        EXPECT_TRUE(session->objects.Desk->ChefInside()) << "the chef never moved";
        EXPECT_GE(deliveries - deliveredBefore, 5) << "minute " << minute << ": products to the shelf";
        EXPECT_GT(pile.Amount(), paidBefore) << "minute " << minute << ": guests paid";
        paidBefore = pile.Amount();
    }
    EXPECT_EQ(session->objects.Lines[0].Shelf->ProductionID(), machine.ProductionID());
    EXPECT_EQ(UnexpectedErrors(), 0);

    // The game again from the saved record: both staff back, without paying again.
    const std::string record = session->Prefs().GetString(Constant::Pre_PlayerData);
    ASSERT_FALSE(record.empty());
    session.reset();
    NewRun();
    session = std::make_unique<Session>(record);
    const double money = PlayerData::Money();
    ASSERT_TRUE(session->Enter());
    StaffRig::Built& again = session->Staff();
    ASSERT_TRUE(session->bot.WaitFor(
        [&] {
            return again.Waiters[0]->GetEntity().ActiveSelf() && again.AutoChef->GetEntity().ActiveSelf();
        },
        1, "the staff after the restart"));
    EXPECT_FALSE(again.WaiterPads[0]->IsOffered()) << "a hired pad stays hidden";
    EXPECT_FALSE(again.AutoChefPad->IsOffered());
    EXPECT_FALSE(again.Waiters[1]->GetEntity().ActiveSelf()) << "line 2's waiter was never hired";
    deliveries = 0;
    carried = false;
    CountDeliveries(*again.Waiters[0]);
    ASSERT_TRUE(session->bot.Idle(60));
    EXPECT_GE(deliveries, 3) << "the restored staff work";
    EXPECT_DOUBLE_EQ(PlayerData::Money(), money);
    EXPECT_EQ(UnexpectedErrors(), 0);
}

TEST_F(StaffScenarioTest, AStaffNodeMissingFromTheWalkGraphIsAContentErrorNamingTheField) {
    session = std::make_unique<Session>("");
    GameplayLayout layout;
    ASSERT_TRUE(GameplayLayout::Load(GameplayLayout::DefaultFile(), layout).ok);
    layout.Staff_.Lines_[1].MachineNode_ = "Nowhere";
    MapGraph graph;
    ASSERT_TRUE(MapGraph::Load(MapGraph::DefaultFile(), graph).ok);
    game::BuildGameplayLevel(session->world.Get(), session->world->ActiveScene(), layout, graph);
    EXPECT_TRUE(
        log.Contains("gameplay.json: field _Staff._Lines[1]._MachineNode: \"Nowhere\" is not a node"));
}

}  // namespace
}  // namespace quill::test
