/*
 * Covers the simulated adverts, the tracking keys, the analytics log and the bundle address
 * settings. Several fixture tests build a hub and then reach its managers through static
 * accessors, while the plain tests work on a single object. Those that need files write them to a
 * fresh folder and remove it at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/UiRect.h"
#include "game/core/AdsManager.h"
#include "game/core/AdsSimulation.h"
#include "game/core/AssetBundleManager.h"
#include "game/core/LogAnalytics.h"
#include "game/core/TrackingNRemoteManager.h"
#include "tests/game/core/CoreFixture.h"

namespace quill::test {
namespace {

namespace fs = std::filesystem;
using Kind = AdsSimulation::Kind;

// Returns an empty folder. The process id keeps test processes that run at the same time apart,
// and leftovers under the same name are deleted first. A second call with the same name in one
// process would wipe the first caller's files, so each test passes its own name.
fs::path FreshFolder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A file that cannot be opened gives an empty list, because the first getline fails. A newline at
// the end of the file adds no empty entry.
std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST_F(CoreFixture, EachAdvertShowsItsOwnCardBrieflyAndSucceedsAtOnce) {
    BuildHub();
    world.Tick();
    int rewarded = 0;
    int inter = 0;
    GM::ShowRewardAds("BONUS_MONEY", [&] { ++rewarded; }, {});
    // No tick has run yet: the reward is granted before ShowRewardAds returns, while the card
    // stays up for a time afterwards.
    EXPECT_EQ(rewarded, 1);
    AdsSimulation* ads = AdsSimulation::Ins();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->IsShowing(Kind::Reward));
    EXPECT_FALSE(ads->IsShowing(Kind::Inter));
    EXPECT_FALSE(ads->IsShowing(Kind::Open));

    // Both adverts start while the reward card is still up. The kinds are tracked separately, so
    // one card does not have to wait for another.
    GM::AdsManager().ShowInterAds("LEVEL", [&] { ++inter; });
    GM::AdsManager().ShowOpenAds();
    EXPECT_EQ(inter, 1);
    EXPECT_TRUE(ads->IsShowing(Kind::Inter));
    EXPECT_TRUE(ads->IsShowing(Kind::Open));

    // The extra 0.1 s goes past the end of the show time, so the check does not depend on the
    // exact frame in which a card disappears.
    world.TickSeconds(AdsSimulation::kShowSeconds + 0.1);
    EXPECT_FALSE(ads->IsShowing(Kind::Reward));
    EXPECT_FALSE(ads->IsShowing(Kind::Inter));
    EXPECT_FALSE(ads->IsShowing(Kind::Open));
}

TEST_F(CoreFixture, AdvertCardsSurviveASceneChangeAndASecondSimulationGoes) {
    // The reference is kept across the scene change, so the object behind it has to outlive the
    // scene in which it was made.
    AdsSimulation& first = AdsSimulation::Of(world.Get());
    world->RegisterScene("Next", [](engine::World&, engine::Scene&) {});
    world->LoadScene("Next");
    world.Tick(2);
    // The addresses are compared, not just the presence of an instance: one newly made by the next
    // scene would fail here. The test stops on a mismatch because the lines below go on using the
    // reference.
    ASSERT_EQ(AdsSimulation::Ins(), &first);

    engine::Entity& other = world->CreateEntity("Another");
    other.AddComponent<AdsSimulation>();
    // The tick gives the newcomer time to remove itself; the static instance and the world's
    // search must then both lead to the first one.
    world.Tick();
    EXPECT_EQ(AdsSimulation::Ins(), &first);
    EXPECT_EQ(world->FindFirst<AdsSimulation>(), &first);

    AdsSimulation::ShowInterAds();
    EXPECT_TRUE(first.IsShowing(Kind::Inter));
}

TEST(TrackingConfigTest, LocationKeys) {
    // No file is loaded here: the default object already carries the six keys.
    const TrackingConfig config;
    // Locations 1 to 6 have a key. The neighbours 0 and 7 and the negative -1 give an empty text
    // instead of an error.
    const std::pair<int, const char*> cases[] = {{1, "SPIN"},
                                                 {2, "X2RESOURCE"},
                                                 {3, "ADDSTAMINA"},
                                                 {4, "GAME_TO_HOME"},
                                                 {5, "HOME_TO_GAME"},
                                                 {6, "SHOP_TO_HOME"},
                                                 {0, ""},
                                                 {7, ""},
                                                 {-1, ""}};
    for (const auto& [location, key] : cases) EXPECT_EQ(config.GetLocationKey(location), key) << location;
    EXPECT_EQ(config.GetLocationKey(TrackingLocationEnum::ShopToHome), "SHOP_TO_HOME");
}

TEST_F(CoreFixture, TheHubCarriesTheShippedLocationKeys) {
    BuildHub();
    EXPECT_EQ(TrackingNRemoteManager::TrackingConfig().GetLocationKey(TrackingLocationEnum::Spin), "SPIN");
    EXPECT_EQ(LoadShippedContent().trackingConfig.GetLocationKey(4), "GAME_TO_HOME");
}

TEST(TrackingConfigTest, AKeyThatIsNotALocationNumberNamesTheFileAndField) {
    const fs::path dir = FreshFolder("quill-tracking");
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // it is loaded.
    std::ofstream(dir / "tracking.json") << R"({"_LocationKeys": {"one": "SPIN"}})";
    TrackingConfig config;
    const engine::JsonResult r = CoreContent::LoadTrackingConfig(dir / "tracking.json", config);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("tracking.json"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("_LocationKeys"), std::string::npos) << r.error;
    EXPECT_EQ(config.GetLocationKey(1), "SPIN");  // left alone
    fs::remove_all(dir);
}

TEST(LogAnalyticsTest, EveryEventGoesToTheLogAndAsOneJsonLineToTheFile) {
    engine::CapturingLogSink log;
    const fs::path dir = FreshFolder("quill-analytics");
    // The folder is fresh, so the file does not exist yet and the first event has to create it.
    LogAnalytics analytics(dir / "analytics.jsonl");
    analytics.LogEvent("LEVEL_START", {});
    // 1500.5 has an exact binary form, so it prints without stray digits in both the log line and
    // the file.
    analytics.LogEvent("MONEY_EARN_MILESTONE",
                       {AnalyticsParam::Int("level", 2), AnalyticsParam::Float("money", 1500.5)});
    analytics.LogEvent("UNLOCK_MACHINE", {AnalyticsParam::Text("machine", "say \"hi\"")});

    // The file is read while the logger is still alive, so the events must have reached the disk
    // without waiting for its destructor. The order of the fields and the escaped quotes are part
    // of the comparison.
    EXPECT_EQ(Lines(dir / "analytics.jsonl"),
              (std::vector<std::string>{
                  R"({"event":"LEVEL_START","params":{}})",
                  R"({"event":"MONEY_EARN_MILESTONE","params":{"level":2,"money":1500.5}})",
                  R"({"event":"UNLOCK_MACHINE","params":{"machine":"say \"hi\""}})",
              }));
    EXPECT_TRUE(log.Contains("Analytics: MONEY_EARN_MILESTONE level=2 money=1500.5"));
    fs::remove_all(dir);
}

TEST(LogAnalyticsTest, AFileThatCannotBeWrittenIsLoggedOnceAndEventsGoOn) {
    engine::CapturingLogSink log;
    const fs::path dir = FreshFolder("quill-analytics-bad");
    LogAnalytics analytics(dir);  // a folder: no file can be opened there
    analytics.LogEvent("LEVEL_START", {});
    analytics.LogEvent("LEVEL_COMPLETE", {});
    // Two events were sent but one error is expected: the failure is reported the first time, and
    // later events still go to the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Analytics: cannot append"), 1);
    EXPECT_TRUE(log.Contains("Analytics: LEVEL_COMPLETE"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace quill::test

namespace quill::test {
namespace {

TEST(BundleConfigTest, TheCommandLineAddressGivesBothAddresses) {
    BundleConfig shipped;
    EXPECT_EQ(shipped.WithUrl("").AssetBundleVerURL_, "");
    // The slash missing after "packs" is added first, then the version file's name is appended to
    // that base.
    const BundleConfig given = shipped.WithUrl("http://127.0.0.1:9/packs");
    EXPECT_EQ(given.BaseAssetBundleURL_, "http://127.0.0.1:9/packs/");
    EXPECT_EQ(given.AssetBundleVerURL_, "http://127.0.0.1:9/packs/version.txt");
    // An address that already ends in a slash does not get a second one.
    EXPECT_EQ(shipped.WithUrl("http://h/p/").BaseAssetBundleURL_, "http://h/p/");
    // The address changes where packs come from, not the local folder they are kept in.
    EXPECT_EQ(given.FolderName_, "AssetBundles");
}

TEST_F(CoreFixture, TheHubTakesTheBundleSettingsOfTheContent) {
    CoreContent content = LoadShippedContent();
    // These values are set before the content is moved into the hub, and they differ from the
    // default folder name, so a manager that kept its own settings would fail the checks.
    content.bundleConfig.FolderName_ = "Packs";
    content.bundleConfig.AssetBundleVerURL_ = "http://127.0.0.1:1/version.txt";
    content.bundleConfig.BaseAssetBundleURL_ = "http://127.0.0.1:1/";
    BuildHub(std::move(content));
    EXPECT_EQ(GM::AssetBundleManager().FolderName_, "Packs");
    EXPECT_EQ(GM::AssetBundleManager().AssetBundleVerURL_, "http://127.0.0.1:1/version.txt");
    EXPECT_EQ(GM::AssetBundleManager().BaseAssetBundleURL_, "http://127.0.0.1:1/");
}

}  // namespace
}  // namespace quill::test
