/*
 * Checks the order in which ContentLookup::Find tries its folders, what it says when none will do,
 * and how App::Run ends without content. Tests that run the app change class-wide state, which the
 * fixture's destructor resets for the next test.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/ContentLookup.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/core/ContentDir.h"
#include "game/core/RunState.h"

namespace quill::app {
namespace {

namespace fs = std::filesystem;

/// An installed tree (prefix/bin, prefix/share/quill/content/config) and a build tree's content.
class ContentLookupTest : public ::testing::Test {
  protected:
    ContentLookupTest() {
        // The process id keeps test processes running at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("quill-lookup-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(bin);
        fs::create_directories(installed / "config");
        fs::create_directories(built / "config");
        fs::create_directories(other / "config");
    }
    ~ContentLookupTest() override {
        fs::remove_all(root);
        game::ResetRunState();
        SetContentDir({});
        engine::DataFolder::ResetClassState();
    }

    fs::path root;
    fs::path bin = root / "prefix" / "bin";
    fs::path installed = root / "prefix" / "share" / "quill" / "content";
    fs::path built = root / "src" / "content";
    fs::path other = root / "mine";
};

TEST_F(ContentLookupTest, TheCommandLineThenBesideTheProgramThenTheBuildTree) {
    // All three folders exist here, so the result shows precedence: the given one wins.
    EXPECT_EQ(ContentLookup::Find(other, bin, built).dir, other);
    EXPECT_EQ(ContentLookup::Find({}, bin, built).dir, installed);
    // Taking the installed content away leaves the build tree as the next choice.
    fs::remove_all(installed);
    EXPECT_EQ(ContentLookup::Find({}, bin, built).dir, built);
    // An empty program folder is allowed, and the search goes on to the build tree.
    EXPECT_EQ(ContentLookup::Find({}, {}, built).dir, built);
}

TEST_F(ContentLookupTest, NoContentIsOneLineNamingWhereItLooked) {
    // The installed and built folders still exist, so this shows that a wrong `--content-dir` is
    // an error, not a reason to fall back.
    const ContentLookup given = ContentLookup::Find(root / "nowhere", bin, built);
    EXPECT_TRUE(given.dir.empty());
    EXPECT_NE(given.error.find((root / "nowhere").string()), std::string::npos) << given.error;
    EXPECT_NE(given.error.find("--content-dir"), std::string::npos) << given.error;

    fs::remove_all(installed);
    fs::remove_all(built);
    const ContentLookup none = ContentLookup::Find({}, bin, built);
    EXPECT_TRUE(none.dir.empty());
    // With no folder given, the message names both places tried.
    EXPECT_NE(none.error.find(installed.string()), std::string::npos) << none.error;
    EXPECT_NE(none.error.find(built.string()), std::string::npos) << none.error;
    EXPECT_EQ(none.error.find('\n'), std::string::npos);
}

TEST_F(ContentLookupTest, AMissingContentFolderEndsTheRunWithStatusThree) {
    engine::CapturingLogSink log;
    AppOptions options;
    options.headless = true;
    options.seconds = 0;
    // A data folder under the test's own root keeps the run away from the player's saved data.
    options.dataDir = (root / "data").string();
    options.contentDir = (root / "nowhere").string();
    App app(options);
    EXPECT_EQ(app.Run(), App::kContentErrorStatus);
    // Exactly one error: the failure is logged once, not again at each layer it passes through.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("no game content in"));
}

}  // namespace
}  // namespace quill::app
