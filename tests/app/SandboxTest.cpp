#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Sandboxes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SdlTextCache.h"
#include "engine/ui/UiSystem.h"

// The sandboxes run as `quill --sandbox NAME` runs them headless: the scene loaded by name, a
// render device on the render service, the UI sized to the 540 x 960 window, 1/70 s frames.

namespace quill::app {
namespace {

constexpr float kFrame = 1.0f / 70.0f;
const engine::Vec2 kWindow{540, 960};

/// A world running one sandbox on `device` (not owned).
class SandboxRun {
public:
    SandboxRun(const std::string& sandbox, engine::RenderDevice& device) {
        world_.Service<engine::RenderSystem>().SetDevice(&device);
        world_.Service<engine::UiSystem>().SetScreenSize(kWindow);
        RegisterSandboxes(world_);
        loaded_ = world_.LoadScene(SandboxSceneName(sandbox));
    }

    bool Loaded() const { return loaded_; }
    engine::World& World() { return world_; }
    void TickSeconds(double seconds) {
        for (int frames = static_cast<int>(seconds / kFrame + 0.5); frames > 0; --frames) world_.Tick(kFrame);
    }
    void TickFrames(int frames) {
        for (; frames > 0; --frames) world_.Tick(kFrame);
    }

private:
    engine::World world_;
    bool loaded_ = false;
};

std::string Problems(const engine::CapturingLogSink& log) {
    std::string out;
    for (const auto& line : log.Lines()) {
        if (line.level >= engine::LogLevel::Warning) out += "\n  " + line.message;
    }
    return out;
}

class EverySandbox : public ::testing::TestWithParam<const char*> {};

TEST_P(EverySandbox, RunsTwoSecondsAndDrawsWithoutComplaints) {
    engine::CapturingLogSink log;
    engine::HeadlessRenderDevice device(kWindow);
    SandboxRun run(GetParam(), device);
    ASSERT_TRUE(run.Loaded());
    run.TickSeconds(2.0);
    EXPECT_EQ(Problems(log), "");
    EXPECT_GT(device.FrameCounts().sprites + device.FrameCounts().texts, 0) << "the last frame drew nothing";
}

INSTANTIATE_TEST_SUITE_P(Sandboxes, EverySandbox,
                         ::testing::Values("sprites", "text", "physics", "ui", "anim", "audio"));

TEST(PhysicsSandbox, ReportsEntersExitsAndCollisionsWithinThreeSeconds) {
    engine::CapturingLogSink log;
    engine::HeadlessRenderDevice device(kWindow);
    SandboxRun run("physics", device);
    run.TickSeconds(3.0);
    EXPECT_GE(log.Count(engine::LogLevel::Info, "enter "), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Info, "exit "), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Info, "collision "), 1);
}

// --- Golden screenshots -------------------------------------------------------------------------
// Drawn by SDL's software renderer offscreen at the window's size and compared pixel for pixel with
// tests/app/golden/*.png. After an intended change of the look, run with QUILL_UPDATE_GOLDEN=1 to
// rewrite them, and look at the pictures before committing them.

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path() / "golden" / name;
}

bool UpdatingGoldens() {
    const char* flag = std::getenv("QUILL_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

void ExpectMatchesGolden(const engine::Image& actual, const std::string& name) {
    ASSERT_FALSE(actual.Empty());
    const std::string path = GoldenPath(name).string();
    if (UpdatingGoldens()) {
        ASSERT_TRUE(actual.SavePng(path));
        GTEST_SKIP() << "rewrote " << path;
    }
    const std::optional<engine::Image> golden = engine::Image::LoadPng(path);
    ASSERT_TRUE(golden) << "no golden image " << path << "; run with QUILL_UPDATE_GOLDEN=1 to create it";
    ASSERT_EQ(golden->Width(), actual.Width());
    ASSERT_EQ(golden->Height(), actual.Height());
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (!std::equal(actual.At(x, y), actual.At(x, y) + 4, golden->At(x, y))) ++differing;
        }
    }
    if (differing > 0) {
        const std::string out = ::testing::TempDir() + "actual_" + name;
        actual.SavePng(out);
        ADD_FAILURE() << differing << " pixels differ from " << path << "; this run's image is " << out;
    }
}

class SandboxGolden : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        engine::SdlRenderOptions options;
        options.target = engine::SdlRenderOptions::Target::Offscreen;
        options.width = static_cast<int>(kWindow.x);
        options.height = static_cast<int>(kWindow.y);
        device_ = engine::SdlRenderDevice::Create(options);
        ASSERT_TRUE(device_);
        if (engine::SdlTextCache::FindFontFile(true).empty()) GTEST_SKIP() << "no DejaVu font on this machine";
    }

    std::unique_ptr<engine::SdlRenderDevice> device_;
};

TEST_P(SandboxGolden, MatchesTheGoldenScreenshotAfterOneSecond) {
    const std::string name = GetParam();
    SandboxRun run(name, *device_);
    // A second of frames: every animation is at a fixed point of its loop, mid-motion.
    run.TickFrames(70);
    ExpectMatchesGolden(device_->ReadPixels(), name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sandboxes, SandboxGolden, ::testing::Values("sprites", "text"));

}  // namespace
}  // namespace quill::app
