#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Animator;
class UiGroup;
}  // namespace engine

namespace quill {

/// Lets an animator move a user-interface node: every frame, after the animator has advanced, the
/// node takes the animator's pose relative to its rest look — scale (x, y) times its rest scale,
/// the offset channels (in layout units: one unit of the clip is `OffsetUnits`) added to its rest
/// anchored position, alpha on the node's group (added when missing). While the alpha is 0 the
/// node lets pointers through.
///
/// Put it on the same entity as the animator, after it, so it runs after the animator in the frame;
/// give the animator no transform visual (`SetVisual(nullptr)`). The rest look is taken by `Bind`.
class UiAnimatorLink : public engine::Component {
  public:
    /// Layout units one offset unit of a clip stands for.
    static constexpr float kDefaultOffsetUnits = 100.0f;

    /// Follows `animator` (on this entity, not owned) onto `node` (not owned; a node destroyed
    /// before this link is noticed through its handle).
    void Bind(engine::Animator& animator, engine::UiRect& node, float offsetUnits = kDefaultOffsetUnits);

    engine::UiRect* Node() const { return node_.Get(); }

    void LateUpdate() override;

  private:
    engine::Animator* animator_ = nullptr;
    engine::UiRect::Handle node_;
    engine::UiGroup* group_ = nullptr;
    engine::Vec2 restScale_ = engine::Vec2::One();
    engine::Vec2 restPosition_;
    float offsetUnits_ = kDefaultOffsetUnits;
};

}  // namespace quill
