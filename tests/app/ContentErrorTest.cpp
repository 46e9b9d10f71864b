#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/ContentDir.h"
#include "game/core/ContentFault.h"
#include "game/factory/FactoryRunState.h"
#include "tests/support/TempPath.h"

// A broken content folder: the run says what is wrong, naming the file and the field, shows it on
// the error screen, and a headless run ends with a failure status rather than idling on a
// loading screen.

namespace quill::app {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    WriteText(file, text);
}

/// A copy of the shipped content in a fresh folder, with a data folder beside it.
class BrokenContent : public ::testing::Test {
  protected:
    void SetUp() override {
        game::ResetFactoryRunState();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        root_ = test::UniqueTempPath("quill-content-" + name, "");
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(QUILL_CONTENT_DIR, root_ / "content", fs::copy_options::recursive);
    }
    void TearDown() override {
        SetContentDir({});
        engine::DataFolder::ResetClassState();
        game::ResetFactoryRunState();
        fs::remove_all(root_);
    }

    fs::path Content() const { return root_ / "content"; }

    /// Runs `quill --headless --seconds 8` (past the loading screen) on the broken copy, with
    /// `--check` when `check`; the exit status.
    int RunHeadless(bool check = false) {
        AppOptions options;
        options.headless = true;
        options.check = check;
        options.seconds = 8.0;
        options.contentDir = Content().string();
        options.dataDir = (root_ / "data").string();
        app_ = std::make_unique<App>(options);
        return app_->Run();
    }

    /// The text of the error screen's message, or "" when the screen is not up. The screen is
    /// built at the end of the frame after the error, which a headless run no longer plays.
    std::string ErrorScreenMessage() {
        app_->GetWorld().Tick(App::kHeadlessFrame);
        auto* canvas = app_->GetWorld().FindFirst<engine::UiCanvasComponent>();
        if (!canvas) return {};
        const engine::UiRect* message = canvas->Canvas().Root().Find("SafeArea/Board/Message");
        if (!message) return {};
        const auto label = message->Get<engine::UiLabel>();
        return label ? label->Text() : std::string();
    }

    fs::path root_;
    std::unique_ptr<App> app_;
};

struct Breakage {
    const char* name;
    std::function<void(const fs::path& content)> apply;
    const char* file;   // named by the error
    const char* field;  // named by the error, or "" for a missing file
};

void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.name;
}

class EveryBreakage : public BrokenContent, public ::testing::WithParamInterface<Breakage> {};

TEST_P(EveryBreakage, EndsTheHeadlessRunWithAFailureAndShowsTheFileAndField) {
    engine::CapturingLogSink log;
    GetParam().apply(Content());
    EXPECT_EQ(RunHeadless(), App::kContentErrorStatus);

    ASSERT_TRUE(ContentFault::Any());
    const std::string& message = ContentFault::Message();
    EXPECT_NE(message.find(GetParam().file), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
    EXPECT_GE(log.Count(engine::LogLevel::Error, "The game's content could not be loaded"), 1);
    EXPECT_EQ(ErrorScreenMessage(), message);
}

INSTANTIATE_TEST_SUITE_P(
    Content, EveryBreakage,
    ::testing::Values(
        Breakage{"GameConfigTime",
                 [](const fs::path& c) {
                     Replace(c / "config" / "game.json", "\"_ProductionMotionTime\"",
                             "\"_ProductionMotionTime\": -1, \"x\"");
                 },
                 "game.json", "_ProductionMotionTime"},
        Breakage{"MissingLevelFile",
                 [](const fs::path& c) { fs::remove(c / "config" / "levels" / "level_0.json"); },
                 "level_0.json", ""},
        Breakage{"LayoutNotJson",
                 [](const fs::path& c) { WriteText(c / "scenes" / "gameplay.json", "{\"_WorldSize\": ["); },
                 "gameplay.json", "line 1"},
        Breakage{"MissingAnimation", [](const fs::path& c) { fs::remove(c / "anim" / "chef.json"); },
                 "chef.json", "missing"},
        Breakage{"MissingNodeGraph",
                 [](const fs::path& c) { fs::remove(c / "scenes" / "gameplay_nodes.json"); },
                 "gameplay_nodes.json", ""}),
    [](const ::testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

TEST_F(BrokenContent, TheShippedContentRunsToItsEndWithoutAFault) {
    EXPECT_EQ(RunHeadless(), 0);
    EXPECT_FALSE(ContentFault::Any());
}

TEST_F(BrokenContent, TheShippedContentRunsToItsEndWithEveryInvariantChecked) {
    engine::CapturingLogSink log;
    EXPECT_EQ(RunHeadless(true), 0);
    EXPECT_FALSE(log.Contains("invariant"));
}

}  // namespace
}  // namespace quill::app
