#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/UiElement.h"

#include <algorithm>
#include <string>

namespace engine {

/// A sprite from the atlas drawn over its node's rectangle, tinted, optionally showing only a
/// fill amount. No sprite draws a plain rectangle of the colour.
class UiImage : public UiElement {
public:
    UiImage() = default;
    explicit UiImage(std::string sprite) : sprite_(std::move(sprite)) {}

    /// The atlas sprite's name; empty for a plain rectangle.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Color Colour() const { return colour_; }
    void SetColour(Color colour) { colour_ = colour; }

    FillMethod Method() const { return method_; }
    FillOrigin Origin() const { return origin_; }
    bool Clockwise() const { return clockwise_; }
    void SetFillMethod(FillMethod method, FillOrigin origin = FillOrigin::Left, bool clockwise = true) {
        method_ = method;
        origin_ = origin;
        clockwise_ = clockwise;
    }
    /// 0..1 (clamped); only shows with a fill method other than None.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

    /// Whether the image stops pointers over its rectangle (even when fully transparent).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// Draws the sprite at its own aspect ratio, centred in the rectangle, instead of stretched.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    /// The fill of this image over `rect` (y up); see FillGeometry.
    FillShape Shape(const Rect& rect) const {
        return FillGeometry::Compute(rect, method_, origin_, fillAmount_, clockwise_);
    }
    /// The largest rectangle of width/height `aspect` centred in `box`.
    static Rect FitAspect(const Rect& box, float aspect);

protected:
    bool IsRaycastTarget() const override { return raycastTarget_; }
    void Draw(UiDrawContext& context, const UiDrawArgs& args) const override;

private:
    std::string sprite_;
    Color colour_ = Color::White();
    FillMethod method_ = FillMethod::None;
    FillOrigin origin_ = FillOrigin::Left;
    bool clockwise_ = true;
    float fillAmount_ = 1.0f;
    bool raycastTarget_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
