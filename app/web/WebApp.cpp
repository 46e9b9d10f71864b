/*
 * Runs the game inside a browser page. Start builds the world, connects the browser's canvas,
 * audio and input to the world's services and loads the first scene. Frame then carries one
 * animation frame through in a fixed order: measure time, follow the page's size, take in its
 * events, tick the world, update the statistics, flush saves. Frame and StateJson use the device
 * and the world unchecked, so they may run only after Start has returned true.
 */
#include "app/web/WebApp.h"

#include <emscripten.h>

#include <algorithm>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/web/WebAudioDevice.h"
#include "engine/audio/web/WebHaptics.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/input/Input.h"
#include "engine/input/web/WebInputPump.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/web/CanvasRenderDevice.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/web/BrowserFolder.h"
#include "engine/ui/FrameStatsOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/PlayerController.h"
#include "game/core/ContentDir.h"
#include "game/core/LogAnalytics.h"
#include "game/core/PreferenceService.h"
#include "game/scenes/GameScenes.h"

namespace quill::app {

namespace {
/// Seconds of real time between writes of the data folder to the page's storage: a save reaches
/// it within this, and a page closed sooner still flushes (the page asks on hiding).
constexpr double kFlushEvery = 1.0;

// The browser's clock counts milliseconds, while the times kept in this class are in seconds.
double NowSeconds() {
    return emscripten_get_now() / 1000.0;
}

// The JavaScript below is not C++ to the formatter.
// clang-format off
/// One of the page's safe-area insets (0 top, 1 right, 2 bottom, 3 left) in CSS pixels.
EM_JS(double, quill_safe_inset, (int side), {
    const probe = document.getElementById('safe-area-probe');
    if (!probe) return 0;
    const style = getComputedStyle(probe);
    return parseFloat([style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft][side]) || 0;
});
// clang-format on

/// The part of the frame clear of a notch and a home bar, or none when the screen has neither.
std::optional<engine::Rect> SafeArea(engine::Vec2 size, float pixelRatio) {
    // The page reports CSS pixels but the frame is measured in device pixels, hence the scaling:
    // an inset of 47 at a pixel ratio of 3 becomes 141.
    float inset[4];
    bool any = false;
    for (int side = 0; side < 4; ++side) {
        inset[side] = static_cast<float>(quill_safe_inset(side)) * pixelRatio;
        any = any || inset[side] > 0;
    }
    if (!any) return std::nullopt;
    // With a 1170 x 2532 frame and scaled insets of 141 at the top and 102 at the bottom, this
    // gives x 0, y 141, width 1170, height 2289.
    return engine::Rect(inset[3], inset[0], size.x - inset[1] - inset[3], size.y - inset[0] - inset[2]);
}
}  // namespace

// Defined here rather than in the header, where the device and the pump are only forward-declared
// and their unique_ptrs could not be destroyed.
WebApp::WebApp() = default;

WebApp::~WebApp() {
    // The render system holds a raw pointer to the device, so the world goes first. Left to the
    // members' reverse order of declaration, the device would go before it.
    world_.reset();
    device_.reset();
}

bool WebApp::Start() {
    engine::DataFolder::SetOverride(kDataDir);
    SetContentDir(kContentDir);
    LogAnalytics::SetRunFile(engine::DataFolder::Path() / "analytics.jsonl");
    world_ = std::make_unique<engine::World>();
    world_->Service<engine::Input>();
    world_->Service<PreferenceService>().Install(engine::Preferences::OpenDefault());

    device_ = engine::CanvasRenderDevice::Create("#canvas");
    // On this path pump_ is still null, so the caller must drop the object instead of running
    // frames.
    if (!device_) return false;
    world_->Service<engine::RenderSystem>().SetDevice(device_.get());
    world_->Service<engine::UiSystem>().SetScreenSize(device_->OutputSize());
    world_->Service<engine::UiSystem>().SetSafeArea(SafeArea(device_->OutputSize(), device_->PixelRatio()));
    auto& audio = world_->Service<engine::AudioSystem>();
    audio.SetDevice(std::make_unique<engine::WebAudioDevice>());
    audio.SetHaptics(std::make_unique<engine::WebHaptics>());
    pump_ = std::make_unique<engine::WebInputPump>("#canvas");

    world_->Service<engine::FrameStatsOverlay>().SetShown(showFrameStats);
    game::RegisterGameScenes(*world_);
    world_->LoadScene(game::kStartSceneName);
    // Read after the scene has loaded, so that loading time counts neither as the first frame nor
    // in the first frame-rate window.
    last_ = lastFlush_ = fpsSince_ = NowSeconds();
    engine::Log::Info("quill: running in the browser, drawing with the CPU renderer");
    return true;
}

void WebApp::Frame() {
    const double now = NowSeconds();
    // A stall of 3 s advances the game by 0.25 s. Since last_ takes the unclamped time, the
    // remainder is dropped and not caught up later.
    const double frame = std::clamp(now - last_, 0.0, kLongestFrame);
    last_ = now;

    auto& ui = world_->Service<engine::UiSystem>();
    if (device_->FollowPage()) {
        ui.SetScreenSize(device_->OutputSize());
        ui.SetSafeArea(SafeArea(device_->OutputSize(), device_->PixelRatio()));
    }
    auto& input = world_->Service<engine::Input>();
    const engine::PageEvents events = pump_->Pump(input, device_->PixelRatio());
    // If both events arrive in one frame, the loss wins and the game pauses; with neither, paused_
    // keeps its value.
    if (events.focusLost || events.focusGained) {
        paused_ = events.focusLost;
        auto& audio = world_->Service<engine::AudioSystem>().Device();
        if (paused_) {
            audio.PauseAll();
            engine::BrowserFolder::Flush();  // the page may be closed from here on
        } else {
            audio.ResumeAll();
        }
    }
    if (input.WasPressed(engine::Key::F3)) world_->Service<engine::FrameStatsOverlay>().Toggle();
    // A paused game keeps drawing but its clocks stand still.
    world_->Tick(paused_ ? 0.0f : static_cast<float>(frame));
    // Comes after the F3 check and the tick, which need this frame's presses.
    input.EndFrame();
    ++frames_;
    workSeconds_ += NowSeconds() - now;
    UpdateFrameRate(now);
    if (now - lastFlush_ >= kFlushEvery) {
        lastFlush_ = now;
        engine::BrowserFolder::Flush();
    }
}

// Averages over windows of at least one second. With 61 frames and 0.305 s of work in 1.02 s, fps_
// becomes about 59.8 and frameMs_ 5. Frame adds its work before calling, so both sums cover the
// same frames.
void WebApp::UpdateFrameRate(double now) {
    ++fpsFrames_;
    if (now - fpsSince_ < 1.0) return;
    fps_ = fpsFrames_ / (now - fpsSince_);
    frameMs_ = workSeconds_ * 1000.0 / fpsFrames_;
    workSeconds_ = 0;
    fpsFrames_ = 0;
    fpsSince_ = now;
}

// Doubled braces in the format stand for literal ones. The arguments are matched by number, not by
// place: frameMs_ comes last as {8} but is printed right after the frame rate.
std::string WebApp::StateJson() {
    std::string chef = "null";
    if (auto* player = world_->FindFirst<PlayerController>()) {
        const engine::Vec3 p = player->GetTransform().Position();
        chef = engine::Format("[{0},{1}]", p.x, p.y);
    }
    const engine::Vec2 size = device_->OutputSize();
    return engine::Format(
        "{{\"scene\":\"{0}\",\"frames\":{1},\"fps\":{2},\"frameMs\":{8},\"size\":[{3},{4}],\"pixelRatio\":{5}"
        ",\"chef\":{6},"
        "\"persistent\":{7}}}",
        world_->ActiveScene().Name(), frames_, fps_, size.x, size.y, device_->PixelRatio(), chef,
        engine::BrowserFolder::IsPersistent() ? "true" : "false", frameMs_);
}

}  // namespace quill::app
