#pragma once

#include "engine/core/Component.h"
#include "game/ui/BarFill.h"

namespace quill {

/// A bar fill drawn in the world: lives on the node of the fill sprite (a child of the bar, the
/// sprite sized to the full bar) and stretches that node along x from the bar's left end, so a
/// fill of 0.3 shows the left 30 % of the bar. The engine's fill images are UI-only.
class SpriteBarFill : public engine::Component, public BarFill {
  public:
    /// Full width of the fill sprite, world units, and the local x of its centre when full.
    float Width_ = 1;
    float CentreX_ = 0;

    void SetFill(float amount) override;
    float Fill() const override { return fill_; }

  private:
    float fill_ = 1;
};

}  // namespace quill
