#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"

namespace engine {
class CanvasRenderDevice;
class WebInputPump;
}  // namespace engine

namespace quill::app {

/// The game in a browser page: the same world, scenes and content as the desktop `App`, with the
/// engine's web backends (canvas, Web Audio, page input, fetch, a data folder kept in IndexedDB),
/// driven by the browser's animation frames. The fixed physics steps come from the world as on
/// the desktop: each frame feeds the real time since the last one.
class WebApp {
  public:
    /// Where the page's file system holds the content and the player's data.
    static constexpr const char* kContentDir = "/content";
    static constexpr const char* kDataDir = "/data";
    /// A stall (a tab in the background, a debugger) must not turn into a burst of simulation.
    static constexpr double kLongestFrame = 0.25;

    /// Shows the frame-rate readout from the start (F3 toggles it, as on the desktop).
    static inline bool showFrameStats = false;

    WebApp();
    ~WebApp();

    /// Builds the world and the devices and starts the frame loop; false when the page lacks
    /// the canvas. Call once the data folder is mounted.
    bool Start();
    /// One animation frame.
    void Frame();

    engine::World& GetWorld() { return *world_; }
    /// A one-line JSON of what a test page reads: scene, frames, frame rate and frame cost, frame
    /// size, chef.
    std::string StateJson();
    /// Frames per second of real time over the last second.
    double FramesPerSecond() const { return fps_; }

  private:
    void UpdateFrameRate(double now);

    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::CanvasRenderDevice> device_;
    std::unique_ptr<engine::WebInputPump> pump_;
    double last_ = 0;
    double lastFlush_ = 0;
    double fpsSince_ = 0;
    int fpsFrames_ = 0;
    double fps_ = 0;
    /// Milliseconds of the page's thread one frame took (simulation, painting, showing), averaged
    /// over the last second: what is left of a frame's budget, where the frame rate is capped.
    double frameMs_ = 0;
    double workSeconds_ = 0;
    long long frames_ = 0;
    bool paused_ = false;
};

}  // namespace quill::app
