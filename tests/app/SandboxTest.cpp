#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Sandboxes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SdlTextCache.h"
#include "engine/ui/Ui.h"
#include "tests/support/GoldenImage.h"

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
        world_.Service<engine::Input>();
        world_.Service<engine::RenderSystem>().SetDevice(&device);
        world_.Service<engine::UiSystem>().SetScreenSize(kWindow);
        RegisterSandboxes(world_);
        loaded_ = world_.LoadScene(SandboxSceneName(sandbox));
    }

    bool Loaded() const { return loaded_; }
    engine::World& World() { return world_; }
    void TickSeconds(double seconds) { TickFrames(static_cast<int>(seconds / kFrame + 0.5)); }
    void TickFrames(int frames) {
        for (; frames > 0; --frames) {
            world_.Tick(kFrame);
            world_.Service<engine::Input>().EndFrame();
        }
    }
    /// A mouse event at `position` (screen pixels), handled in the next frame.
    void Pointer(engine::PointerEvent::Phase phase, engine::Vec2 position) {
        world_.Service<engine::Input>().PushPointer({0, phase, position});
        TickFrames(1);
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
                         ::testing::Values("sprites", "text", "physics", "ui", "anim", "audio", "particles"));

// The command-line check of the physics sandbox: `quill --sandbox physics --headless --seconds 3`.
TEST(PhysicsSandbox, AHeadlessRunOfThreeSecondsLogsEntersExitsAndCollisions) {
    engine::CapturingLogSink log;
    AppOptions options;
    options.headless = true;
    options.seconds = 3.0;
    options.sandbox = "physics";
    EXPECT_EQ(App(options).Run(), 0);
    EXPECT_GE(log.Count(engine::LogLevel::Info, "enter pad"), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Info, "exit pad"), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Info, "collision fence"), 1);
    EXPECT_EQ(Problems(log), "");
}

TEST(AudioSandbox, PlaysTheEffectsInTurnOverTheLoopingGameTune) {
    engine::HeadlessRenderDevice device(kWindow);
    SandboxRun run("audio", device);
    run.TickSeconds(2.0);  // room for four clips, 0.6 s apart
    engine::SilentAudioDevice* silent = run.World().Service<engine::AudioSystem>().Silent();
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->MusicClip(), "music_game");
    std::vector<std::string> effects;
    for (const engine::PlayedSound& sound : silent->Played()) {
        if (!sound.music) effects.push_back(sound.clip);
    }
    const std::vector<std::string>& names = engine::ClipSynth::Names();
    EXPECT_EQ(effects, std::vector<std::string>(names.begin(), names.begin() + 4));
}

engine::UiRect& UiNode(engine::World& world, const char* path) {
    auto* canvas = world.FindFirst<engine::UiCanvasComponent>();
    EXPECT_TRUE(canvas);
    engine::UiRect* node = canvas ? canvas->Canvas().Root().Find(path) : nullptr;
    EXPECT_TRUE(node) << path;
    return *node;
}

std::string LabelText(engine::World& world, const char* path) {
    return UiNode(world, path).Get<engine::UiLabel>()->Text();
}

TEST(UiSandbox, AnswersTapsHoldsAndDragsOfThePointer) {
    engine::HeadlessRenderDevice device(kWindow);
    SandboxRun run("ui", device);
    run.TickFrames(2);
    using Phase = engine::PointerEvent::Phase;
    engine::World& world = run.World();

    const engine::Vec2 tap = UiNode(world, "Tap").ScreenRect().Center();
    run.Pointer(Phase::Down, tap);
    run.Pointer(Phase::Up, tap);
    EXPECT_EQ(LabelText(world, "TapCount"), "taps: 1");

    // Held for a second: the first hold action after 0.3 s, then one every 0.1 s.
    const engine::Vec2 hold = UiNode(world, "Hold").ScreenRect().Center();
    run.Pointer(Phase::Down, hold);
    run.TickSeconds(1.0);
    EXPECT_NE(LabelText(world, "HoldCount").find("(down)"), std::string::npos);
    run.Pointer(Phase::Up, hold);
    EXPECT_EQ(LabelText(world, "HoldCount"), "held: 8");

    // The knob follows the drag but stays on the base (screen y points down, the stick's y up), and
    // springs back on release.
    engine::UiRect& knob = UiNode(world, "Joystick/Knob");
    const engine::Vec2 centre = UiNode(world, "Joystick").ScreenRect().Center();
    run.Pointer(Phase::Down, centre);
    run.Pointer(Phase::Drag, centre + engine::Vec2(30, 0));
    EXPECT_GT(knob.AnchoredPosition().x, 0.0f);
    EXPECT_LT(knob.AnchoredPosition().x, 110.0f);
    run.Pointer(Phase::Drag, centre + engine::Vec2(0, 400));
    EXPECT_NEAR(knob.AnchoredPosition().y, -110.0f, 0.01f);
    EXPECT_EQ(LabelText(world, "StickValue"), "stick: 0.00, -1.00");
    run.Pointer(Phase::Up, centre + engine::Vec2(0, 400));
    EXPECT_EQ(knob.AnchoredPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(LabelText(world, "StickValue"), "stick: 0.00, 0.00");
}

// --- Golden screenshots -------------------------------------------------------------------------
// Drawn by SDL's software renderer offscreen at the window's size and compared pixel for pixel with
// tests/app/golden/*.png (see tests/support/GoldenImage.h).

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path() / "golden" / name;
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
        if (engine::SdlTextCache::FindFontFile(true).empty())
            GTEST_SKIP() << "no DejaVu font on this machine";
    }

    std::unique_ptr<engine::SdlRenderDevice> device_;
};

TEST_P(SandboxGolden, MatchesTheGoldenScreenshotAfterOneSecond) {
    const std::string name = GetParam();
    SandboxRun run(name, *device_);
    // A second of frames: every animation is at a fixed point of its loop, mid-motion.
    run.TickFrames(70);
    test::ExpectMatchesGolden(device_->ReadPixels(), GoldenPath(name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Sandboxes, SandboxGolden, ::testing::Values("sprites", "text"));

}  // namespace
}  // namespace quill::app
