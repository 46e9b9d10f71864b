#include "app/App.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>

#include "app/ContentLookup.h"
#include "app/CrashReporter.h"
#include "app/FramePacer.h"
#include "app/Sandboxes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/GamepadHaptics.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/FrameReport.h"
#include "engine/core/Lockstep.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEventPump.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/FrameStatsOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/core/BundleConfig.h"
#include "game/core/ContentDir.h"
#include "game/core/ContentFault.h"
#include "game/core/LogAnalytics.h"
#include "game/core/PreferenceService.h"
#include "game/diagnostics/ContentIdentity.h"
#include "game/scenes/GameScenes.h"

namespace quill::app {

namespace {
// A phone held upright, at half the resolution of a common one.
// A stall (a dragged window, a debugger) must not turn into a burst of simulation.
constexpr double kLongestWindowFrame = 0.25;

std::string ScreenshotName() {
    static int count = 0;
    return (engine::DataFolder::Path() / ("screenshot-" + std::to_string(++count) + ".png")).string();
}
}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    // The bot reads the world, and entities may still reach the devices while they go, so the
    // bot ends first, then the world.
    bot_.reset();
    world_.reset();
    device_.reset();
    engine::Lockstep::Set(false);
    if (SDL_WasInit(0)) SDL_Quit();
}

int App::Prepare() {
    if (!options_.dataDir.empty()) engine::DataFolder::SetOverride(options_.dataDir);
    if (options_.crashReports) {
        CrashReporter::ReportPrevious(engine::DataFolder::Path());
        CrashReporter::Install(engine::DataFolder::Path(), CrashReporter::BuildName());
    }
    const bool session = !options_.record.empty() || !options_.replay.empty() || !options_.report.empty();
    if (!options_.sandbox.empty() && session) {
        engine::Log::Error("quill: --record, --replay and --report play the game, not a sandbox");
        return 2;
    }
    if (!options_.replay.empty()) {
        if (const int status = session_.LoadReplay(options_); status != 0) return status;
    }
    if (options_.sandbox.empty()) {
        const ContentLookup content =
            ContentLookup::Find(options_.contentDir, ContentLookup::ExecutableDir(), QUILL_CONTENT_DIR);
        if (content.dir.empty()) {
            engine::Log::Error(content.error);
            return kContentErrorStatus;
        }
        SetContentDir(content.dir);
        engine::Log::Info("quill: content from " + content.dir.string());
        if (session_.IsReplaying() || !options_.record.empty()) {
            contentId_ = ContentIdentity::Of(content.dir);
            if (const int status = session_.CheckContent(contentId_); status != 0) return status;
        }
    }
    BundleConfig::SetCommandLineUrl(options_.bundleUrl);
    // On the simulated clock, and in a session that is recorded, a background result lands on the
    // same frame every run.
    engine::Lockstep::Set(options_.headless || !options_.record.empty());
    // Seeded every run, so a second game in the same process draws the same numbers as the first.
    engine::Random::Shared().Seed(options_.seed.value_or(kDefaultSeed));
    world_ = std::make_unique<engine::World>();
    world_->Service<engine::Input>();

    if (!options_.sandbox.empty()) {
        RegisterSandboxes(*world_);
        if (!world_->HasScene(SandboxSceneName(options_.sandbox))) {
            engine::Log::Error("quill: no sandbox called '" + options_.sandbox +
                               "' (there are: " + SandboxList() + ")");
            return 2;
        }
        world_->LoadScene(SandboxSceneName(options_.sandbox));
        return 0;
    }
    // The player's progress lives in the preference store in the data folder, and so does the
    // record of analytics events. A replay plays on the store it was recorded with, in memory:
    // the player's own is not touched.
    if (session_.IsReplaying()) {
        world_->Service<PreferenceService>().Install(session_.ReplayPreferences());
    } else {
        LogAnalytics::SetRunFile(engine::DataFolder::Path() / "analytics.jsonl");
        world_->Service<PreferenceService>().Install(engine::Preferences::OpenDefault());
    }
    if (!options_.report.empty()) report_ = std::make_unique<RunReport>();
    game::RegisterGameScenes(*world_);
    world_->LoadScene(game::kStartSceneName);
    if (options_.check) checker_ = std::make_unique<InvariantChecker>(*world_);
    // A replay already holds the bot's input as it was recorded: a second bot would double it.
    if (options_.autoplay && !session_.IsReplaying()) {
        bot_ = std::make_unique<AutoplayBot>(*world_, options_.seed ? *options_.seed : kDefaultSeed);
        engine::Log::Info("quill: the autoplay bot plays");
    }
    return 0;
}

int App::Run() {
    if (const int status = Prepare(); status != 0) return status;
    const int status = options_.headless ? RunHeadless() : RunWindowed();
    if (options_.fps) ReportFrameStats();
    return status;
}

void App::StartFrameStats() {
    world_->GetFrameStats().SetRecording(options_.fps);
    world_->Service<engine::FrameStatsOverlay>().SetShown(options_.fps);
}

void App::ReportFrameStats() const {
    const engine::FrameReport report(world_->GetFrameStats().Recorded());
    std::fputs(report.Text().c_str(), stdout);
    std::fflush(stdout);
}

int App::CheckInvariants() {
    if (!checker_) return 0;
    const std::string broken = checker_->CheckEachSecond();
    if (broken.empty()) return 0;
    engine::Log::Error("quill: " + broken);
    return kInvariantStatus;
}

bool App::ReachedTimeLimit() const {
    if (session_.IsReplaying()) return session_.ReplayDone();
    const double limit =
        options_.seconds ? *options_.seconds : (options_.headless ? kDefaultHeadlessSeconds : -1);
    return limit >= 0 && world_->GetTime().GameTime() >= limit - 1e-9;
}

int App::RunHeadless() {
    const engine::Vec2 size(static_cast<float>(options_.width), static_cast<float>(options_.height));
    if (!options_.screenshot.empty()) {
        // Pixels are needed only for the screenshot: the software renderer draws them offscreen.
        engine::SdlRenderOptions o;
        o.target = engine::SdlRenderOptions::Target::Offscreen;
        o.width = options_.width;
        o.height = options_.height;
        device_ = engine::SdlRenderDevice::Create(o);
    }
    if (!device_) device_ = std::make_unique<engine::HeadlessRenderDevice>(size);
    auto& render = world_->Service<engine::RenderSystem>();
    render.SetDevice(device_.get());
    SetScreen(size);
    StartFrameStats();
    if (const int status = StartSession(); status != 0) return status;

    auto& input = world_->Service<engine::Input>();
    // The loading scene is built at the end of the first frame, so a zero-second run still ticks once.
    do {
        const bool last = session_.IsReplaying()
                              ? session_.ReplayFramesLeft() == 1
                              : world_->GetTime().GameTime() + kHeadlessFrame >=
                                    (options_.seconds ? *options_.seconds : kDefaultHeadlessSeconds);
        if (!options_.screenshot.empty() && last) render.RequestScreenshot(options_.screenshot);
        TickFrame(kHeadlessFrame);
        input.EndFrame();
        // Without its content there is nothing to play: the error line is out, the run has failed.
        if (ContentFault::Any()) return kContentErrorStatus;
        // The recording ends where the break is, so its replay meets the same one.
        if (const int status = CheckInvariants()) {
            FinishRun();
            return status;
        }
    } while (!ReachedTimeLimit());
    return FinishRun();
}

int App::StartSession() {
    if (options_.record.empty()) return 0;
    return session_.StartRecording(options_.record, options_.seed.value_or(kDefaultSeed), screen_, contentId_,
                                   PreferenceService::Of(*world_));
}

void App::SetScreen(engine::Vec2 size) {
    screen_ = size;
    world_->Service<engine::UiSystem>().SetScreenSize(size);
    if (auto* headless = dynamic_cast<engine::HeadlessRenderDevice*>(device_.get()))
        headless->SetOutputSize(size);
}

void App::TickFrame(float dt) {
    if (feeder_) feeder_(*world_);
    if (bot_) bot_->BeforeFrame();
    engine::Vec2 screen = screen_;
    dt = session_.BeforeTick(world_->Service<engine::Input>(), dt, screen);
    if (screen != screen_) SetScreen(screen);
    world_->Tick(dt);
    if (report_) report_->Observe(*world_);
}

int App::FinishRun() {
    const bool reported = !report_ || WriteReport();
    const int status = session_.Finish(*world_, options_.headless);
    if (status != 0) return status;
    return reported ? 0 : 1;
}

bool App::WriteReport() {
    report_->Finish(*world_);
    for (const std::string& line : report_->Summary()) engine::Log::Info("quill: " + line);
    std::ofstream out(options_.report, std::ios::binary | std::ios::trunc);
    out << report_->ToJson();
    out.flush();
    if (!out) {
        engine::Log::Error("quill: cannot write the report to " + options_.report);
        return false;
    }
    engine::Log::Info("quill: report written to " + options_.report);
    return true;
}

SDL_Window* App::OpenWindow() {
    engine::SdlRenderOptions o;
    o.width = options_.width;
    o.height = options_.height;
    o.title = "Quill";
    auto sdl = engine::SdlRenderDevice::Create(o);
    if (sdl && !sdl->DrawsOnCpu()) {
        SDL_Window* window = sdl->Window();
        device_ = std::move(sdl);
        return window;
    }
    // No accelerated renderer here: our own CPU renderer draws a busy floor far faster than SDL's
    // software one, and than OpenGL rasterized in software, which also holds frames to its
    // simulated 60 Hz.
    sdl.reset();
    engine::RasterRenderOptions r;
    r.target = engine::RasterRenderOptions::Target::Window;
    r.width = options_.width;
    r.height = options_.height;
    r.title = "Quill";
    auto raster = engine::RasterRenderDevice::Create(r);
    if (!raster) return nullptr;
    engine::Log::Info("quill: drawing with the CPU renderer");
    SDL_Window* window = raster->Window();
    device_ = std::move(raster);
    return window;
}

void App::ApplyScreenSleepSetting() const {
    if (world_->GetTime().SleepTimeout() == engine::Time::kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

int App::RunWindowed() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("quill: cannot start the video system: ") + SDL_GetError());
        return 1;
    }
    SDL_Window* sdlWindow = OpenWindow();
    if (!sdlWindow) return 1;

    auto& render = world_->Service<engine::RenderSystem>();
    render.SetDevice(device_.get());
    // The sprite atlas is painted and uploaded before the first frame, not in the middle of the
    // loading screen, whose first frame would otherwise carry it.
    render.Atlas().Texture(*device_);
    SetScreen(device_->OutputSize());
    StartFrameStats();
    if (const int status = StartSession(); status != 0) return status;
    auto& audio = world_->Service<engine::AudioSystem>();
    audio.SetDevice(std::make_unique<engine::MixerAudioDevice>());
    audio.SetHaptics(std::make_unique<engine::GamepadHaptics>());

    auto& input = world_->Service<engine::Input>();
    engine::SdlEventPump pump;
    FramePacer pacer;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    bool paused = false;
    for (;;) {
        const engine::Vec2 size = device_->OutputSize();
        const engine::WindowEvents events =
            pump.Pump(input, static_cast<int>(size.x), static_cast<int>(size.y));
        if (events.quitRequested) break;
        if (events.resized) SetScreen(device_->OutputSize());
        if (events.focusLost || events.focusGained) {
            paused = events.focusLost;
            if (paused) {
                audio.Device().PauseAll();
            } else {
                audio.Device().ResumeAll();
            }
        }
        if (input.WasPressed(engine::Key::F11)) {
            const bool full = SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(sdlWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        if (input.WasPressed(engine::Key::F12)) render.RequestScreenshot(ScreenshotName());
        if (input.WasPressed(engine::Key::F3)) world_->Service<engine::FrameStatsOverlay>().Toggle();

        const uint64_t now = SDL_GetPerformanceCounter();
        double frame = static_cast<double>(now - last) / frequency;
        last = now;
        if (frame > kLongestWindowFrame) frame = kLongestWindowFrame;
        const bool lastFrame = options_.seconds && world_->GetTime().GameTime() + frame >= *options_.seconds;
        if (lastFrame && !options_.screenshot.empty()) render.RequestScreenshot(options_.screenshot);
        // A paused game keeps drawing but its clocks stand still.
        TickFrame(paused ? 0.0f : static_cast<float>(frame));
        input.EndFrame();
        if (const int status = CheckInvariants()) {
            FinishRun();
            return status;
        }
        if (ReachedTimeLimit()) break;

        ApplyScreenSleepSetting();
        pacer.Wait(world_->GetTime().TargetFrameRate());
    }
    return FinishRun();
}

}  // namespace quill::app
