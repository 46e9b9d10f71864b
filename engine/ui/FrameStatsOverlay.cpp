/*
 * Draws two lines of frame timings on a panel through a callback registered with the render
 * system. Each visible draw first renews the text if the world's statistics have a new readout,
 * then measures it to size the panel. The callback holds this object's address, so the destructor
 * has to unregister it.
 */
#include "engine/ui/FrameStatsOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr float kReferenceHeight = 960;
const Color kPanel{0, 0, 0, 0.6f};
const Color kText{1, 1, 1, 1};
const Color kSlowText{1, 0.45f, 0.35f, 1};
}  // namespace

FrameStatsOverlay::FrameStatsOverlay(World& world) : world_(world) {
    // The interface's overlay is added first, so this one draws after it, on top.
    world_.Service<UiSystem>();
    overlay_ = world_.Service<RenderSystem>().AddOverlay([this](RenderDevice& device) { Draw(device); });
    // Until the first half second has passed there is nothing to show.
    lines_[0] = "-- fps";
    lines_[1] = "logic --  physics --  render -- ms";
}

FrameStatsOverlay::~FrameStatsOverlay() {
    if (auto* render = world_.FindService<RenderSystem>()) render->RemoveOverlay(overlay_);
}

void FrameStatsOverlay::Refresh() {
    const FrameStats& stats = world_.GetFrameStats();
    // Formatting is skipped until the serial moves on, which also leaves the placeholder lines
    // standing while it is still 0.
    if (stats.ReadoutSerial() == serial_) return;
    serial_ = stats.ReadoutSerial();
    const FrameReadout& r = stats.Readout();
    char text[96];
    std::snprintf(text, sizeof text, "%.0f fps  %.1f ms  worst %.1f ms", r.fps, r.frame * 1000,
                  r.worst * 1000);
    lines_[0] = text;
    std::snprintf(text, sizeof text, "logic %.2f  physics %.2f  render %.2f ms", r.logic * 1000,
                  r.physics * 1000, r.render * 1000);
    lines_[1] = text;
}

void FrameStatsOverlay::Draw(RenderDevice& device) {
    // Nothing is renewed while hidden; the first draw after showing catches up.
    if (!shown_) return;
    Refresh();
    const Vec2 screen = device.OutputSize();
    TextStyle style;
    // A 1920-pixel-high screen gives 30. At 480 the scaled 7.5 rounds to 8 and is raised to the
    // minimum of 10.
    style.size = std::max(10.0f, std::round(kTextSize * screen.y / kReferenceHeight));
    const float pad = std::round(style.size * 0.4f);
    const Vec2 first = device.MeasureText(lines_[0], style);
    const Vec2 second = device.MeasureText(lines_[1], style);
    const float width = std::max(first.x, second.x) + 2 * pad;
    const float height = first.y + second.y + 2 * pad;
    // Here y grows downwards, so the panel ends at the screen's bottom edge.
    const Vec2 corner{0, screen.y - height};
    device.FillRect({corner.x, corner.y, width, height}, kPanel);
    // Below the game's target rate the rate turns red.
    const int target = world_.GetTime().TargetFrameRate();
    const FrameReadout& r = world_.GetFrameStats().Readout();
    // Half a frame of tolerance: with a target of 60, 59.6 stays white and 59.4 turns red. No
    // target, or no rate yet, counts as normal.
    style.color = target > 0 && r.fps > 0 && r.fps + 0.5 < target ? kSlowText : kText;
    device.DrawText(lines_[0], {corner.x + pad, corner.y + pad}, style);
    style.color = kText;
    device.DrawText(lines_[1], {corner.x + pad, corner.y + pad + first.y}, style);
}

}  // namespace engine
