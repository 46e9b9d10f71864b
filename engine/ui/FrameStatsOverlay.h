#pragma once

#include <cstdint>
#include <string>

#include "engine/core/WorldSystem.h"

namespace engine {

class RenderDevice;
class World;

/// The frame-rate readout (`world.Service<FrameStatsOverlay>()`): frames per second and what the
/// logic, physics and render stages cost per frame, from the world's FrameStats, drawn in the
/// bottom-left corner above everything else. It is drawn only, never hit: taps go to the
/// interface beneath as if it were not there. Hidden until shown.
class FrameStatsOverlay : public WorldSystem {
  public:
    /// Text size in screen pixels on a 960-pixel-high screen; it follows the screen's height.
    static constexpr float kTextSize = 15;

    explicit FrameStatsOverlay(World& world);
    ~FrameStatsOverlay() override;

    void SetShown(bool shown) { shown_ = shown; }
    bool Shown() const { return shown_; }
    void Toggle() { shown_ = !shown_; }

    /// The two lines as drawn; renewed with the readout (twice a second).
    const std::string& FirstLine() const { return lines_[0]; }
    const std::string& SecondLine() const { return lines_[1]; }

  private:
    void Draw(RenderDevice& device);
    void Refresh();

    World& world_;
    int overlay_ = 0;
    bool shown_ = false;
    uint64_t serial_ = 0;
    std::string lines_[2];
};

}  // namespace engine
