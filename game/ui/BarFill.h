#pragma once

namespace quill {

/// Something that shows a fraction 0..1 as a fill: a world sprite stretched from its left end
/// (`SpriteBarFill`), or a UI image's fill amount. A value bar drives one or two of them.
class BarFill {
  public:
    virtual ~BarFill() = default;
    /// `amount` is clamped to [0, 1] by the caller.
    virtual void SetFill(float amount) = 0;
    virtual float Fill() const = 0;
};

}  // namespace quill
