#pragma once

#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "app/SessionRecording.h"
#include "engine/core/Vec2.h"
#include "engine/core/World.h"
#include "game/diagnostics/InvariantChecker.h"
#include "game/diagnostics/RunReport.h"

struct SDL_Window;

namespace engine {
class RenderDevice;
}

namespace quill {
class AutoplayBot;
}

namespace quill::app {

/// One run of the game or of a sandbox: builds the world, opens the devices (a window, the sound
/// device and the gamepad, or their headless twins) and drives the frame.
class App {
  public:
    /// Frame time of a headless run: the game's target frame rate.
    static constexpr float kHeadlessFrame = 1.0f / 70.0f;
    /// Game seconds a headless run lasts when no --seconds is given.
    static constexpr double kDefaultHeadlessSeconds = 10.0;
    /// Exit status of a headless run that met a content error (2 is a bad command line).
    static constexpr int kContentErrorStatus = 3;
    /// Exit status of a run with --check that broke an invariant.
    static constexpr int kInvariantStatus = InvariantChecker::kExitStatus;
    /// The shared random source's seed when no --seed is given.
    static constexpr uint64_t kDefaultSeed = 0x5EED;

    explicit App(AppOptions options);
    ~App();

    /// Runs to the end; the process exit code.
    int Run();
    engine::World& GetWorld() { return *world_; }
    /// Called before every tick, after the frame before has ended: where a test or a bot pushes
    /// its input, as a person's arrives from the event pump. A recording captures it.
    void SetInputFeeder(std::function<void(engine::World&)> feeder) { feeder_ = std::move(feeder); }

  private:
    /// 0 when ready to run; otherwise the exit status (2: a bad sandbox, 3: no content).
    int Prepare();
    int RunHeadless();
    int RunWindowed();
    /// Opens the window with SDL's accelerated renderer, or with our CPU renderer where the
    /// machine has none; the window, or nullptr when neither could be made.
    SDL_Window* OpenWindow();
    bool ReachedTimeLimit() const;
    /// With --check, after each frame: the run's invariants, once per game second. 0 while they
    /// hold; at the first broken one its error line goes out and the exit status is returned.
    int CheckInvariants();
    void ApplyScreenSleepSetting() const;
    /// Records every frame's costs for the report and shows the readout when --fps asks.
    void StartFrameStats();
    /// Prints the recorded frames' figures (FrameReport) to standard output.
    void ReportFrameStats() const;
    /// Once the devices are up: starts a --record file with the session's start. 0 or a status.
    int StartSession();
    /// One frame: a replay's or a recording's input step, the world's tick, the report's look.
    void TickFrame(float dt);
    /// The screen size the interface lays out for (a replay changes it as the recording did).
    void SetScreen(engine::Vec2 size);
    /// At the end of a run: the report, the state digest, the recording's end. The exit status.
    int FinishRun();
    bool WriteReport();

    AppOptions options_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::RenderDevice> device_;
    std::unique_ptr<InvariantChecker> checker_;
    std::function<void(engine::World&)> feeder_;
    SessionRecording session_;
    std::unique_ptr<RunReport> report_;
    /// The player-like bot of --autoplay; it pushes its input before each tick.
    std::unique_ptr<AutoplayBot> bot_;
    engine::Vec2 screen_;
    uint64_t contentId_ = 0;
};

}  // namespace quill::app
