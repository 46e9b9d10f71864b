/*
 * Draws a whole sprite directly, and a partial fill as a shape computed in y-up space.
 */
#include "engine/ui/UiImage.h"

#include "engine/ui/UiDrawContext.h"

namespace engine {

Rect UiImage::FitAspect(const Rect& box, float aspect) {
    if (aspect <= 0.0f || box.width <= 0.0f || box.height <= 0.0f) return box;
    // A box wider than the aspect keeps its height: 200 by 100 at aspect 1 becomes 100 by 100,
    // moved right by 50.
    if (box.width / box.height > aspect) {
        const float width = box.height * aspect;
        return {box.x + (box.width - width) * 0.5f, box.y, width, box.height};
    }
    const float height = box.width / aspect;
    return {box.x, box.y + (box.height - height) * 0.5f, box.width, height};
}

void UiImage::Draw(UiDrawContext& context, const UiDrawArgs& args) const {
    const Color colour = colour_.WithAlpha(colour_.a * args.alpha);
    if (colour.a <= 0.0f) return;
    Rect rect = args.screenRect;
    if (preserveAspect_ && !sprite_.empty()) rect = FitAspect(rect, context.Measurer().SpriteAspect(sprite_));
    if (method_ == FillMethod::None || fillAmount_ >= 1.0f) {
        context.DrawSprite(sprite_, rect, colour);
        return;
    }
    // The fill is worked out y up; mirror the screen rectangle into that space and back.
    const Rect yUp{rect.x, -(rect.y + rect.height), rect.width, rect.height};
    // A screen rectangle from y 10 to 30 is passed as -30 to -10, so negating each point's y lands
    // it back on 10 to 30.
    FillShape shape = Shape(yUp);
    if (shape.Empty()) return;
    for (Vec2& point : shape.points) point.y = -point.y;
    context.DrawFilledSprite(sprite_, shape, colour);
}

}  // namespace engine
