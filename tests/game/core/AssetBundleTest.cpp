/*
 * Runs asset bundle downloads against real local HTTP servers, from the version read to the opened
 * pack and the stored version. A typical test serves some files, builds a hub, waits for the
 * version read to end, and then ticks the world until the pass calls its finish action. Waits are
 * capped in wall time because the requests use real sockets. The hub is reached through static
 * state, so the tests that loop over cases reset that state before they build another. Later tests
 * cover the way from the loading screen to the gameplay scene and packs that replace shipped
 * configuration.
 */
#include "game/core/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/Constant.h"
#include "game/core/ContentDir.h"
#include "game/core/DataManager.h"
#include "game/core/LoadingController.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace quill {
namespace {

using test::CoreFixture;
using test::LocalHttpServer;
using Clock = std::chrono::steady_clock;

/// Short enough for a test to wait out, for the server that never answers.
const engine::HttpTimeouts kShort{0.3f, 0.4f};
/// For servers that do answer: a loaded machine may take its time, and a request that timed out
/// there would fail for the wrong reason.
const engine::HttpTimeouts kPatient{5.0f, 10.0f};

/// A hub whose game configuration lists `files`, served by a real local server, with its data
/// folder in a fresh temporary folder.
class AssetBundleTest : public CoreFixture {
  protected:
    AssetBundleTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("quill-bundles-" + std::to_string(Clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(folder);
        // Set before a hub exists, so that the downloads land in the temporary folder.
        engine::DataFolder::SetOverride(folder);
        // An empty loading scene keeps the LoadingController out of these tests, which start their
        // passes themselves.
        world->RegisterScene(GM::kLoadingScene, [](engine::World&, engine::Scene&) {});
    }
    ~AssetBundleTest() override {
        // The override goes first, so the data folder does not point at a directory that has just
        // been deleted.
        engine::DataFolder::ResetClassState();
        std::filesystem::remove_all(folder);
    }

    /// A hub whose bundles are any non-empty file: the download tests look at bytes, not packs.
    void Build(std::vector<std::string> files, std::string versionUrl, std::string baseUrl) {
        BuildForPacks(std::move(files), std::move(versionUrl), std::move(baseUrl));
        // Installed after the hub is built, because BuildForPacks is what sets the bundles
        // pointer.
        bundles->SetOpener([](const std::filesystem::path& file, std::string& error) {
            std::error_code ec;
            // With an error code, file_size does not throw on a missing file but returns the
            // largest possible value, which is above 0. The test of ec is therefore needed as
            // well, and it has to come after the call.
            if (std::filesystem::file_size(file, ec) > 0 && !ec) return true;
            error = "empty";
            return false;
        });
    }
    // Keeps the hub's own opener, so packs are really parsed and validated. Build goes through
    // here too and then swaps the opener for a simpler one.
    void BuildForPacks(std::vector<std::string> files, std::string versionUrl, std::string baseUrl) {
        CoreContent content = test::LoadShippedContent();
        // The list has to be in place before the content is moved into the hub; the local object
        // is not used after that.
        content.gameConfig.ListAssetBundleFileName_ = std::move(files);
        HubBuilder::Options options;
        options.bundleVersionUrl = std::move(versionUrl);
        options.bundleBaseUrl = std::move(baseUrl);
        options.httpTimeouts = kPatient;
        HubBuilder::Build(world.Get(), std::move(content), std::move(options));
        bundles = &GM::AssetBundleManager();
        // Records the names of opened bundles in order. A bundle opened in two passes appears
        // twice.
        bundles->SetOnBundleLoaded(
            [this](const std::filesystem::path& file) { loaded.push_back(file.filename()); });
    }
    /// Frames until `done` holds, at most `seconds` of wall time (the requests are real; the cap only
    /// stops a hang, so it is generous for a busy machine).
    template <typename Pred>
    bool TickUntil(Pred done, double seconds = 60) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && Clock::now() < end) world.Tick();
        // Asked once more after the loop, so a condition that came true in the last tick before
        // the deadline still counts. The predicate may run many times and should have no side
        // effects.
        return done();
    }
    /// One pass; true once its finish action ran.
    bool Pass() {
        bool finished = false;
        // The finish action runs in a later frame, not inside this call, so the world has to be
        // ticked for it.
        bundles->GetAssetBundle([&] { finished = true; });
        return TickUntil([&] { return finished; });
    }
    std::filesystem::path Bundle(const std::string& name) { return folder / "AssetBundles" / name; }

    LocalHttpServer server;
    std::filesystem::path folder;
    AssetBundleManager* bundles = nullptr;
    std::vector<std::filesystem::path> loaded;
};

TEST_F(AssetBundleTest, AnEmptyListFinishesOneFrameAfterThePassStarts) {
    Build({}, "", server.Url("/AssetBundle/"));
    bool finished = false;
    bundles->GetAssetBundle([&] { finished = true; });
    // Even with nothing to download, the finish action does not run inside the call; it comes with
    // the next tick, so callers can rely on the same order in both cases.
    EXPECT_FALSE(finished);
    world.Tick();
    EXPECT_TRUE(finished);
    EXPECT_EQ(server.TotalHits(), 0);
    // The bundle folder is created although the list is empty.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "AssetBundles"));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Folder created successfully at: "), 1);
}

TEST_F(AssetBundleTest, AFailedFirstDownloadStillLetsTheSecondRunAndTheFinish) {
    // Nothing is served for a.pack, so its download fails, while b.pack, later in the list, is
    // there to be fetched.
    server.Serve("/v.txt", "3");
    server.Serve("/AssetBundle/b.pack", "bee");
    Build({"a.pack", "b.pack"}, server.Url("/v.txt"), server.Url("/AssetBundle/"));
    // The version is read beside the pass, not as a part of it. Waiting here makes sure that
    // version 3 is known when the pass decides whether to store it.
    ASSERT_TRUE(TickUntil([&] { return !bundles->IsReadingVersion(); }));
    EXPECT_EQ(bundles->ServerAssetVersion_, 3);
    ASSERT_TRUE(Pass());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to download asset bundle: "), 1);
    // One hit means that the failed download is not tried again within the pass.
    EXPECT_EQ(server.Hits("/AssetBundle/a.pack"), 1);
    std::ifstream in(Bundle("b.pack"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "bee");
    EXPECT_EQ(loaded, std::vector<std::filesystem::path>{"b.pack"});
    // A failed download leaves no file under the bundle's name that a later pass could take for a
    // good one.
    EXPECT_FALSE(std::filesystem::exists(Bundle("a.pack")));
    // Not every bundle is current, so the version is not stored.
    EXPECT_EQ(DataManager::CurrentAssetVersion(), -1);
}

TEST_F(AssetBundleTest, ACompletePassStoresTheVersionAndTheNextPassSendsNoRequest) {
    // The space and the newline around the digit are deliberate: the reader must trim them and
    // arrive at 5.
    server.Serve("/v.txt", " 5\n");
    server.Serve("/AssetBundle/a.pack", "aye");
    Build({"a.pack"}, server.Url("/v.txt"), server.Url("/AssetBundle/"));
    ASSERT_TRUE(TickUntil([&] { return !bundles->IsReadingVersion(); }));
    ASSERT_TRUE(Pass());
    EXPECT_EQ(DataManager::CurrentAssetVersion(), 5);
    EXPECT_EQ(Prefs().GetInt(Constant::Pre_AssetBundleVersion, -1), 5);
    // Counted after the first pass, so an equal total below proves that the second one sent
    // nothing.
    const int sent = server.TotalHits();
    ASSERT_TRUE(Pass());
    EXPECT_EQ(server.TotalHits(), sent);
    // The second pass still opens the bundle from the local copy, which makes two entries for one
    // download.
    EXPECT_EQ(loaded.size(), 2u);
    // The temporary file beside the bundle must be gone once the download is complete.
    EXPECT_FALSE(std::filesystem::exists(Bundle("a.pack.tmp")));
}

TEST_F(AssetBundleTest, APackThatDoesNotOpenIsLoggedAndIgnored) {
    server.Serve("/v.txt", "2");
    server.Serve("/AssetBundle/a.pack", "broken");
    Build({"a.pack"}, server.Url("/v.txt"), server.Url("/AssetBundle/"));
    // Replaces the opener from Build, which would accept these bytes because the file is not
    // empty.
    bundles->SetOpener([](const std::filesystem::path&, std::string& error) {
        error = "manifest: missing";
        return false;
    });
    ASSERT_TRUE(TickUntil([&] { return !bundles->IsReadingVersion(); }));
    ASSERT_TRUE(Pass());
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "manifest: missing"), 1);
    // The download itself worked, but a pack that does not open does not count as current, so
    // version 2 is not stored and a later pass can try again.
    EXPECT_EQ(DataManager::CurrentAssetVersion(), -1);
}

TEST_F(AssetBundleTest, NoAddressSkipsThePassWithOneLine) {
    Build({"a.pack"}, "", "");
    // The skipped pass still calls its finish action; a loading screen that waits for it would
    // otherwise hang.
    ASSERT_TRUE(Pass());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "no bundle address"), 1);
    EXPECT_TRUE(loaded.empty());
}

/// The whole start: hub, loading screen, bundle pass, gameplay. Every kind of trouble with the
/// server still reaches the gameplay scene, in about the timeout plus the loading screen's time.
TEST_F(AssetBundleTest, EveryServerFaultStillReachesTheGameplayScene) {
    test::SilentServer silent;
    server.Serve("/garbage.txt", "version seven");
    server.Serve("/v.txt", "1");
    server.ServeTruncated("/AssetBundle/short.pack", "abc", 100);
    struct Case {
        const char* name;
        std::string versionUrl;
        std::string baseUrl;
        const char* file;
        const char* error;
    };
    const Case cases[] = {
        {"never answers", silent.Url("/v.txt"), silent.Url("/AssetBundle/"), "a.pack", "timed out"},
        {"404", server.Url("/v.txt"), server.Url("/AssetBundle/"), "missing.pack", "404"},
        {"truncated", server.Url("/v.txt"), server.Url("/AssetBundle/"), "short.pack", "Failed to download"},
        {"garbage version", server.Url("/garbage.txt"), server.Url("/AssetBundle/"), "missing.pack",
         "not a decimal integer"},
        {"down", test::DownServerUrl("/v.txt"), test::DownServerUrl("/AssetBundle/"), "a.pack",
         "Failed to get version"},
    };
    for (const Case& c : cases) {
        // The game's run state outlives a world, so it is reset before the next case builds its
        // hub.
        game::ResetRunState();
        test::TestWorld fresh;
        // A sink for this case alone, so errors from earlier cases are not counted again.
        engine::CapturingLogSink lines;
        // Unlike the fixture's empty scene, this one holds the real LoadingController, which runs
        // the pass and moves on to gameplay without help from the test.
        fresh->RegisterScene(GM::kLoadingScene, [](engine::World& w, engine::Scene& scene) {
            w.CreateEntity("Loading", &scene).AddComponent<LoadingController>();
        });
        bool reached = false;
        fresh->RegisterScene(LoadingController::kGameplayScene,
                             [&](engine::World&, engine::Scene&) { reached = true; });
        CoreContent content = test::LoadShippedContent();
        content.gameConfig.ListAssetBundleFileName_ = {c.file};
        HubBuilder::Options options;
        options.bundleVersionUrl = c.versionUrl;
        options.bundleBaseUrl = c.baseUrl;
        // The short timeouts go to the silent server alone, where running into them is the point.
        // The other cases must fail for their own reason, even on a slow machine.
        options.httpTimeouts = c.versionUrl == silent.Url("/v.txt") ? kShort : kPatient;
        HubBuilder::Build(fresh.Get(), std::move(content), std::move(options));
        // The requests end on the sockets' own timeouts (wall time, checked by the HTTP client's
        // tests); the cap only stops a hang, and is generous so a busy machine never trips it.
        const auto start = Clock::now();
        while (!reached && Clock::now() - start < std::chrono::seconds(60)) fresh.Tick();
        // The version is read beside the pass: a pass that fails fast may reach the level first.
        while (GM::AssetBundleManager().IsReadingVersion() && Clock::now() - start < std::chrono::seconds(60))
            fresh.Tick();
        EXPECT_TRUE(reached) << c.name;
        // Collected for the failure message; the check itself uses the sink's count.
        std::string errors;
        for (const auto& line : lines.Lines())
            if (line.level == engine::LogLevel::Error) errors += line.message + "\n";
        EXPECT_GE(lines.Count(engine::LogLevel::Error, c.error), 1) << c.name << "; errors:\n" << errors;
        // The cases "404" and "truncated" read a good version file and expect 1. The silent,
        // garbage and down cases get no usable number, and the version stays at 0.
        EXPECT_EQ(GM::AssetBundleManager().ServerAssetVersion_, c.versionUrl == server.Url("/v.txt") ? 1 : 0)
            << c.name;
    }
}

/// A content pack holding the shipped jelly blender with its first unlock price `from` replaced
/// by `to`, and with `extra` inside its "_Files" object.
std::string JellyPack(const std::string& from, const std::string& to, const std::string& extra = "") {
    std::ifstream in(ContentDir() / "config" / "machines" / "jelly_blender.json");
    std::string text(std::istreambuf_iterator<char>(in), {});
    const size_t at = text.find(from);
    // Replaces the first match only. An empty `from` is found at position 0 and replaced by an
    // empty `to`, which leaves the shipped text as it is; the manifest case below uses this.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    const std::string name = "config/machines/jelly_blender.json";
    // The file's text is stored as a JSON string inside the pack, so Json::Write has to escape its
    // quotes and newlines. `extra` is pasted in right after that entry and must bring its own
    // leading comma.
    return R"({"_Manifest": {"_Name": "retune", "_Files": [")" + name + R"("]}, "_Files": {")" + name +
           "\": " + engine::Json::Write(text) + extra + "}}";
}

double FirstJellyPrice() {
    // Area 1 of the level is the jelly blender, and row 0 of its income list holds the unlock
    // price. The value comes through DataManager, so it shows the configuration in use now and not
    // the file on disk.
    return DataManager::CurrentLeveConfig().ListFunctionalAreaConfig_[1].ListIncomeUpgrade_[0].Price_;
}

TEST_F(AssetBundleTest, AValidPackReplacesTheShippedFilesForWhatIsBuiltAfter) {
    server.Serve("/v.txt", "4");
    server.Serve("/AssetBundle/prices.pack", JellyPack("\"_Price\": 150", "\"_Price\": 99"));
    BuildForPacks({"prices.pack"}, server.Url("/v.txt"), server.Url("/AssetBundle/"));
    // Checked before the pass, so that the 99 below can only come from the pack.
    EXPECT_EQ(FirstJellyPrice(), 150);
    ASSERT_TRUE(TickUntil([&] { return !bundles->IsReadingVersion(); }));
    ASSERT_TRUE(Pass());
    EXPECT_EQ(FirstJellyPrice(), 99);
    EXPECT_EQ(loaded, std::vector<std::filesystem::path>{"prices.pack"});
    EXPECT_EQ(DataManager::CurrentAssetVersion(), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AssetBundleTest, APackThatFailsValidationIsLoggedAndIgnored) {
    struct Case {
        const char* name;
        std::string pack;
        const char* error;
    };
    // The first three packs are broken in syntax, range and type. The last three break the
    // manifest's rules: a packed file has to be listed, its path has to be a .json file under
    // config/, and the list must not be empty.
    const Case cases[] = {
        {"not json", "{\"_Manifest\": ", "bad.pack"},
        {"a price out of range", JellyPack("\"_Price\": 150", "\"_Price\": -5"), "_Price"},
        {"a wrong type", JellyPack("\"_Income\": 5", "\"_Income\": \"5\""), "_Income"},
        {"a file not in the manifest", JellyPack("", "", R"(, "config/game.json": "{}")"),
         "not in the manifest"},
        {"a file outside config",
         R"({"_Manifest": {"_Files": ["../x.json"]}, "_Files": {"../x.json": "{}"}})",
         "not a .json file under config/"},
        {"an empty manifest", R"({"_Manifest": {"_Files": []}, "_Files": {}})", "_Manifest._Files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ResetRunState();
        test::TestWorld fresh;
        fresh->RegisterScene(GM::kLoadingScene, [](engine::World&, engine::Scene&) {});
        engine::CapturingLogSink lines;
        // The cases share one file name; what the server returns for it changes from round to
        // round.
        server.Serve("/AssetBundle/bad.pack", c.pack);
        CoreContent content = test::LoadShippedContent();
        content.gameConfig.ListAssetBundleFileName_ = {"bad.pack"};
        HubBuilder::Options options;
        options.bundleBaseUrl = server.Url("/AssetBundle/");
        options.httpTimeouts = kPatient;
        HubBuilder::Build(fresh.Get(), std::move(content), std::move(options));
        bool finished = false;
        GM::AssetBundleManager().GetAssetBundle([&] { finished = true; });
        const auto end = Clock::now() + std::chrono::seconds(60);
        while (!finished && Clock::now() < end) fresh.Tick();
        ASSERT_TRUE(finished);
        // One summary line is expected for the pack, while the reason is matched separately below
        // because it differs from case to case.
        EXPECT_EQ(lines.Count(engine::LogLevel::Error, "Failed to open asset bundle"), 1);
        EXPECT_GE(lines.Count(engine::LogLevel::Error, c.error), 1) << lines.Count(engine::LogLevel::Error);
        // A rejected pack must change nothing: the shipped price of 150 is still in use.
        EXPECT_EQ(FirstJellyPrice(), 150);
        // No unpacked content may stay behind next to the rejected bundle.
        EXPECT_FALSE(std::filesystem::exists(Bundle("bad.pack.content")));
    }
}

}  // namespace
}  // namespace quill
