/*
 * Copies an animator's pose onto a user-interface node once a frame. Bind stores the rest look and
 * LateUpdate works from it each time, not from the last frame's result, so scale and offset do not
 * build up.
 */
#include "game/ui/UiAnimatorLink.h"

#include "engine/anim/Animator.h"
#include "engine/ui/UiGroup.h"

namespace quill {

void UiAnimatorLink::Bind(engine::Animator& animator, engine::UiRect& node, float offsetUnits) {
    animator_ = &animator;
    node_ = node.GetHandle();
    group_ = node.Get<engine::UiGroup>();
    if (!group_) group_ = &node.Add<engine::UiGroup>();
    // Bind while the node looks as it should at rest; a pose already applied would become the new
    // rest.
    restScale_ = node.LocalScale();
    restPosition_ = node.AnchoredPosition();
    offsetUnits_ = offsetUnits;
}

void UiAnimatorLink::LateUpdate() {
    engine::UiRect* node = node_.Get();
    if (!node || !animator_ || !animator_->Controller()) return;
    using engine::AnimChannel;
    const engine::AnimPose& pose = animator_->Pose();
    const auto at = [&pose](AnimChannel channel) { return pose[static_cast<size_t>(channel)]; };
    node->SetLocalScale(
        engine::Vec2(restScale_.x * at(AnimChannel::ScaleX), restScale_.y * at(AnimChannel::ScaleY)));
    // With 100 units, an offset channel of 0.5 moves the node 50 units from rest.
    node->SetAnchoredPosition(
        restPosition_ + engine::Vec2(at(AnimChannel::OffsetX), at(AnimChannel::OffsetY)) * offsetUnits_);
    const float alpha = at(AnimChannel::Alpha);
    group_->SetAlpha(alpha);
    // A node faded out entirely takes no presses: a hidden HUD edge must not catch a thumb.
    group_->SetBlocksRaycasts(alpha > 0);
}

}  // namespace quill
