/*
 * Builds the hub and follows it from start-up to its services: the record is there at once,
 * adverts come one frame later, and the loading scene after a further delay. The tests count
 * frames exactly, since several effects are deferred by a frame. They also cover a second hub
 * giving way to the first, the language preference, and the adverts, tracking, sound and
 * configuration reached through GM's static methods.
 */
#include "game/core/GM.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Entity.h"
#include "game/core/AdsManager.h"
#include "game/core/Constant.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/SceneManager.h"
#include "game/core/SilentAudioService.h"
#include "game/core/SpriteConfig.h"
#include "tests/game/core/CoreFixture.h"

namespace quill {
namespace {

using test::CoreFixture;
using test::TestWorld;

/// The frame whose end brings the loading scene: one frame, then 2.1 s (147 frames at 70 per second).
/// The checks stay a frame clear of it on either side, away from rounding of the clocks.
const int kLoadingFrame = 1 + static_cast<int>(std::lround(GM::kLoadingSceneDelay / TestWorld::kFrame));

// Registers a loading scene that just counts its builds, so a test can tell both that the scene
// was opened and that it was opened once.
class StartUpTest : public CoreFixture {
  protected:
    StartUpTest() {
        world->RegisterScene(GM::kLoadingScene,
                             [this](engine::World&, engine::Scene&) { ++loadingSceneBuilt; });
    }
    bool OnLoadingScene() { return world->ActiveScene().Name() == GM::kLoadingScene; }

    int loadingSceneBuilt = 0;
};

TEST_F(StartUpTest, LoadsTheRecordAtOnceThenAdsThenTheLoadingScene) {
    GM& hub = BuildHub();
    EXPECT_EQ(GM::Ins(), &hub);
    EXPECT_EQ(world->GetTime().TargetFrameRate(), 70);
    EXPECT_EQ(world->GetTime().SleepTimeout(), engine::Time::kNeverSleep);
    EXPECT_TRUE(GM::DataManager().HasRecord());
    EXPECT_FALSE(GM::AdsManager().IsInitialised());

    world.Tick();
    EXPECT_TRUE(GM::AdsManager().IsInitialised());

    // With the tick above this makes kLoadingFrame - 1 = 147 frames, one short of the 148th that
    // brings the scene. The two ticks that follow end at frame 149, one past it.
    world.Tick(kLoadingFrame - 2);
    EXPECT_FALSE(OnLoadingScene());
    world.Tick(2);
    EXPECT_TRUE(OnLoadingScene());
    EXPECT_EQ(loadingSceneBuilt, 1);
    EXPECT_EQ(GM::SceneManager().Requests(), std::vector<std::string>{GM::kLoadingScene});

    // The hub and its services survive the change of scene.
    EXPECT_EQ(GM::Ins(), &hub);
    EXPECT_TRUE(hub.GetEntity().GetScene().IsPersistent());
    // Long enough for a second load to show if the start-up sequence were to run again after the
    // change of scene.
    world.Tick(200);
    EXPECT_EQ(loadingSceneBuilt, 1);
}

TEST_F(StartUpTest, SameTimingWithAStoredRecord) {
    // The date and time become the ID digit by digit: 2023-05-06 07:08:09 gives 20230506070809,
    // which shows below that this record was loaded and not a new one made.
    PlayerData stored = PlayerData::CreateNew(DateTime{2023, 5, 6, 7, 8, 9, 0});
    stored.OnTutorial_ = 1;
    stored.ListLevelUpdateData_.emplace_back();
    Prefs().SetString(Constant::Pre_PlayerData, engine::Json::Write(stored));
    BuildHub();
    EXPECT_EQ(PlayerData::ID(), "20230506070809");
    world.Tick(kLoadingFrame - 1);
    EXPECT_FALSE(OnLoadingScene());
    world.Tick(2);
    EXPECT_TRUE(OnLoadingScene());
}

// The plain fixture registers no loading scene, and three seconds run well past the 2.1 s delay,
// so the request is made and fails. One error naming the scene is expected, and the hub stays.
TEST_F(CoreFixture, UnknownLoadingSceneIsALoggedErrorNotACrash) {
    BuildHub();
    world.TickSeconds(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, GM::kLoadingScene), 1);
    EXPECT_NE(GM::Ins(), nullptr);
}

TEST_F(CoreFixture, SecondHubDestroysItselfAndKeepsTheFirst) {
    GM& first = BuildHub();
    engine::Entity& firstEntity = first.GetEntity();
    // Marks the live record: a reload by the second hub would replace 777 with the loaded amount.
    PlayerData::SetMoney(777);

    GM& second = HubBuilder::Build(world.Get(), test::LoadShippedContent());
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(GM::Ins(), &first);
    // The objects are counted after a frame has passed, so that the second hub's entity is gone
    // from the world and not merely marked as destroyed.
    world.Tick();
    EXPECT_EQ(world->FindAll<GM>().size(), 1u);
    EXPECT_EQ(world->FindAll<DataManager>().size(), 1u);
    EXPECT_TRUE(firstEntity.IsAlive());
    EXPECT_EQ(PlayerData::Money(), 777);  // the first hub's record, not reloaded
}

TEST_F(CoreFixture, LanguagePreference) {
    BuildHub();
    // A fresh store gets 0 at once, and again one frame later.
    EXPECT_EQ(Prefs().GetInt(Constant::Pre_Localization, -1), 0);
    world.Tick();
    EXPECT_EQ(Prefs().GetInt(Constant::Pre_Localization, -1), 0);

    GM::ChangeLanguage(3);
    EXPECT_EQ(GM::GetLocalize(), 0);  // stored one frame later
    world.Tick();
    EXPECT_EQ(GM::GetLocalize(), 3);
    // With false as second argument the value is not stored: two frames later the preference still
    // reads 3.
    GM::SetLocalize(5, false);
    world.Tick(2);
    EXPECT_EQ(GM::GetLocalize(), 3);
    // Unlike ChangeLanguage, this writes at once, with no tick before the read.
    GM::SaveLocalize(2);
    EXPECT_EQ(GM::GetLocalize(), 2);
}

TEST_F(CoreFixture, ServicesThroughTheHub) {
    BuildHub();
    int rewarded = 0;
    // The placeholder adverts reward within the call, so no tick is needed before the count. The
    // event name is SHOW_REWARD_ followed by the placement.
    GM::ShowRewardAds(
        "BONUS_MONEY", [&] { ++rewarded; }, [] { FAIL() << "placeholder adverts do not fail"; });
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(analytics->Count("SHOW_REWARD_BONUS_MONEY"), 1);

    GM::DoTracking("LEVEL_START");
    GM::DoTracking("UNLOCK_MACHINE", {AnalyticsParam::Text("machine", "1")});
    ASSERT_EQ(analytics->Count("UNLOCK_MACHINE"), 1);
    EXPECT_EQ(*analytics->Named("UNLOCK_MACHINE")[0].Find("machine"), AnalyticsParam::Text("machine", "1"));
    EXPECT_TRUE(log.Contains("LEVEL_START"));

    // The cast to a reference throws std::bad_cast if the hub holds another audio service, which
    // fails the test here.
    auto& audio = dynamic_cast<SilentAudioService&>(GM::AudioManager());
    GM::PlaySoundOneShot(GameEnum::UISoundType::CollectSound);
    GM::PlaySoundBackground(GameEnum::SoundBackgroundType::MainGamePlay);
    EXPECT_EQ(audio.OneShots(), std::vector<GameEnum::UISoundType>{GameEnum::UISoundType::CollectSound});
    EXPECT_EQ(audio.Backgrounds().size(), 1u);
    GM::MuteSFX();
    GM::MuteVibration();
    EXPECT_TRUE(GM::IsOneShotMute());
    EXPECT_TRUE(GM::IsVibrationMute());
    // The mutes are separate: silencing effects and vibration leaves the background on.
    EXPECT_FALSE(GM::IsBackGroundMute());
    GM::UnMuteSFX();
    EXPECT_FALSE(GM::IsOneShotMute());

    // Configuration reached class-wide.
    EXPECT_FLOAT_EQ(GameConfig::ProductionMotionTime(), 0.5f);
    EXPECT_EQ(SpriteConfig::GetIngredientSprite(1), "Ingredient_1");
    EXPECT_EQ(SpriteConfig::SprG_Magican(), "Guest_Magican");
}

TEST_F(CoreFixture, UnknownDifficultyColour) {
    BuildHub();
    const GameConfig& config = DataManager::GameConfig();
    EXPECT_EQ(config.GetColorOnDifficulty(GameEnum::Difficulty::Hard), config.ClrDifHard_);
    // A value outside the enumeration falls back to the colour for no difficulty and logs one
    // error with the number.
    EXPECT_EQ(config.GetColorOnDifficulty(static_cast<GameEnum::Difficulty>(7)), config.ClrDifNone_);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown difficulty: 7. Returning white color."), 1);
}

}  // namespace
}  // namespace quill
