// The game's own bot plays a new player's game from the first scene on, through the loading screen
// into the level, only through the input a person uses: it finishes the tutorial, farms, blends,
// stocks and serves, and spends on unlocks, upgrades, staff and stars until all three lines are
// open and every upgrade track and every star task has moved. The record it leaves in the
// preference store loads back as it was.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/LevelView.h"
#include "game/core/Constant.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/PlayerData.h"
#include "game/core/PreferenceService.h"
#include "game/diagnostics/InvariantChecker.h"
#include "game/factory/BlenderController.h"
#include "game/factory/FactoryRunState.h"
#include "game/factory/ProductZoneController.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace quill::test {
namespace {

constexpr engine::Vec2 kScreen{540, 960};
/// The bot's seed and the game's.
constexpr uint64_t kBotSeed = 7;
constexpr uint64_t kGameSeed = 20270104;
/// Game seconds the bot may take for the whole road (the third line opens after about half an
/// hour of play).
constexpr double kGameSeconds = 3600;

class AutoplayScenarioTest : public ::testing::Test {
  protected:
    AutoplayScenarioTest() {
        game::ResetFactoryRunState();
        engine::Random::Shared().Seed(kGameSeed);
        world->Service<engine::UiSystem>().SetScreenSize(kScreen);
        game::RegisterGameScenes(world.Get());
        world->LoadScene(game::kStartSceneName);
        bot = std::make_unique<AutoplayBot>(world.Get(), kBotSeed);
        checker = std::make_unique<InvariantChecker>(world.Get());
    }
    ~AutoplayScenarioTest() override {
        bot.reset();
        game::ResetFactoryRunState();
    }

    double GameSeconds() { return world->GetTime().GameTime(); }

    /// The app's frame loop, with the bot's input fed in front of each frame and the run's
    /// invariants checked once a game second, until `done` holds or `seconds` of game time have
    /// passed (false then), or an invariant breaks (false, with the first broken one in
    /// `broken`). The one run loop of the test.
    template <typename Done>
    bool Play(double seconds, Done done) {
        engine::Input& input = world->Service<engine::Input>();
        const double end = GameSeconds() + seconds;
        while (!done()) {
            if (GameSeconds() >= end) return false;
            bot->BeforeFrame();
            world.Tick();
            input.EndFrame();
            broken = checker->CheckEachSecond();
            if (!broken.empty()) return false;
        }
        return true;
    }

    /// The level is up (the hub with the player's record is there once it is).
    static bool InLevel() { return ProductZoneController::Ins() != nullptr; }
    bool LinesOpen() {
        LevelView view;
        if (!LevelView::Find(world.Get(), view)) return false;
        for (const LevelView::Line& line : view.Lines)
            if (!line.Machine || !line.Machine->OnActive()) return false;
        return true;
    }
    /// Every upgrade track has been bought at least once.
    static bool EveryTrackBought() {
        const LevelUpgradeData& r = PlayerData::CurrentLevelUpdateData();
        bool income = false;
        bool cycle = false;
        for (int level : r.BlenderLevelIncome_) income = income || level > 0;
        for (int level : r.BlenderLevelDuration_) cycle = cycle || level > 0;
        return income && cycle && r.PayOffDurationLevel_ > 0 && r.PayOffStaffLevel_ > 0;
    }
    static bool EveryTaskStarred() {
        const LevelUpgradeData& r = PlayerData::CurrentLevelUpdateData();
        return r.PayOffTaskStar_ > 0 && r.Blender1TaskStar_ > 0 && r.Blender2TaskStar_ > 0 &&
               r.Blender3TaskStar_ > 0;
    }

    /// Error lines other than the notes the combat manager writes for each special drop and the
    /// chef's "Player Dead" (a chef worn down in a farm fights on); the first few are named.
    int UnexpectedErrors() const {
        int n = 0;
        for (const auto& line : log.Lines()) {
            if (line.level != engine::LogLevel::Error || line.message.find("Drop ") != std::string::npos ||
                line.message == "Player Dead")
                continue;
            if (n++ < 3) ADD_FAILURE() << line.message;
        }
        return n;
    }

    engine::CapturingLogSink log;
    TestWorld world;
    std::unique_ptr<AutoplayBot> bot;
    std::unique_ptr<InvariantChecker> checker;
    std::string broken;
};

TEST_F(AutoplayScenarioTest, FromANewRecordTheBotOpensEveryLineBuysEveryTrackAndClaimsEveryTask) {
    ASSERT_TRUE(Play(600, [] { return InLevel() && PlayerData::OnTutorial() == 1; }))
        << "the tutorial ends; " << bot->Doing() << broken;
    const double tutorialEnd = GameSeconds();
    const bool done =
        Play(kGameSeconds, [this] { return LinesOpen() && EveryTrackBought() && EveryTaskStarred(); });
    std::cout << "tutorial over at " << tutorialEnd << " s, the road done at " << GameSeconds() << " s; "
              << bot->Failures() << " errands given up, longest wait " << bot->Progress().LongestQuiet()
              << " s\n";
    EXPECT_EQ(broken, "") << "the run's invariants hold every game second";
    EXPECT_TRUE(LinesOpen()) << "all three lines open";
    EXPECT_TRUE(EveryTrackBought()) << "machine income, cycle time, serving time and a cashier";
    EXPECT_TRUE(EveryTaskStarred()) << "a star claimed on every task";
    ASSERT_TRUE(done);
    EXPECT_GE(bot->Progress().Stars(), 4);
    EXPECT_EQ(UnexpectedErrors(), 0);

    // The record as saved: read back into a fresh record, it is the same record.
    PlayerData::SavePlayerData();
    const std::string saved = world->Service<PreferenceService>().Prefs().GetString(Constant::Pre_PlayerData);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved, PlayerData::SerializePlayerData()) << "the store holds the live record";
    PlayerData loaded;
    ASSERT_TRUE(engine::Json::Read(saved, loaded).ok);
    EXPECT_EQ(engine::Json::Write(loaded), saved);
    EXPECT_EQ(loaded.OnTutorial_, 1);
}

}  // namespace
}  // namespace quill::test
