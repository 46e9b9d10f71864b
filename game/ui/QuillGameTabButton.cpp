/*
 * Turns the focus of a tab into a blend value, 0 unfocused and 1 focused, which Apply maps to the
 * node's scale and image colour. Clicks, Focus, Unfocus and FocusOnStart meet in SetFocused, which
 * clears the peers, records the state and starts the effect if the state changed. StartEffect puts
 * FocusStep on the UI frame list and StopEffect takes it off; changing_ records whether the tab is
 * in that list, so the two must change together.
 */
#include "game/ui/QuillGameTabButton.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "game/core/UIManager.h"
#include "game/ui/QuillGameButton.h"

namespace quill {

QuillGameTabButton& QuillGameTabButton::AddTo(engine::Entity& entity, engine::UiRect& node,
                                              std::function<void()> onClick) {
    auto& tab = entity.AddComponent<QuillGameTabButton>();
    tab.Bind(node);
    if (onClick) tab.Button()->AddOnClick(std::move(onClick));
    return tab;
}

void QuillGameTabButton::Group(std::initializer_list<QuillGameTabButton*> tabs) {
    for (QuillGameTabButton* tab : tabs) {
        for (QuillGameTabButton* other : tabs) {
            if (other != tab) tab->peers_.emplace_back(other);
        }
    }
}

void QuillGameTabButton::Bind(engine::UiRect& node) {
    if (node_.Get() == &node) return;
    node_ = node.GetHandle();
    restScale_ = node.LocalScale();
    button_ = &node.Add<QuillGameButton>();
    // The focus is taken before the click actions added later run.
    const engine::WeakRef<QuillGameTabButton> self(this);
    button_->AddOnClick([self] {
        if (QuillGameTabButton* live = self.Get()) live->Focus();
    });
    Apply(0);
}

QuillGameButton* QuillGameTabButton::Button() const {
    return node_.Get() ? button_ : nullptr;
}

void QuillGameTabButton::SetColours(engine::Color focused, engine::Color unfocused) {
    focusedColour_ = focused;
    unfocusedColour_ = unfocused;
    if (!changing_) Apply(focused_ ? 1.0f : 0.0f);
}

void QuillGameTabButton::Focus() {
    SetFocused(true, true);
}

void QuillGameTabButton::Unfocus() {
    SetFocused(false, false);
}

void QuillGameTabButton::FocusOnStart() {
    SetFocused(true, false);
}

void QuillGameTabButton::SetFocused(bool focused, bool runAction) {
    if (focused) {
        for (const engine::WeakRef<QuillGameTabButton>& peer : peers_) {
            // Unfocus passes false, which skips this loop, so peers that list each other do not
            // recurse.
            if (QuillGameTabButton* live = peer.Get()) live->Unfocus();
        }
    }
    const bool changed = focused != focused_;
    focused_ = focused;
    if (changed) StartEffect();
    // Not tied to `changed`: clicking the tab that already has the focus runs the action again.
    if (focused && runAction && onFocus_) onFocus_();
}

void QuillGameTabButton::StartEffect() {
    // From wherever the look is now, so a tab tapped mid-effect turns back smoothly.
    const float now = changing_ ? from_ + (to_ - from_) * std::min(1.0f, elapsed_ / kFocusSeconds) : to_;
    // Turned back halfway from 0 to 1 (0.075 s of 0.15), the effect starts at 0.5 and takes a full
    // 0.15 s to reach 0.
    from_ = now;
    to_ = focused_ ? 1.0f : 0.0f;
    elapsed_ = 0;
    if (!IsActiveAndEnabled()) {
        // Not running: no frames to step it, so it takes its look at once.
        Apply(to_);
        return;
    }
    // A tab turned round mid-effect is already in the list and must not be added twice.
    if (!changing_) UIManager::UIFrameAction_.Add(*this, &QuillGameTabButton::FocusStep);
    changing_ = true;
}

void QuillGameTabButton::FocusStep() {
    elapsed_ += GetTime().UnscaledDeltaTime();
    const float t = std::min(1.0f, elapsed_ / kFocusSeconds);
    Apply(from_ + (to_ - from_) * t);
    if (t >= 1.0f) StopEffect();
}

void QuillGameTabButton::Apply(float t) const {
    engine::UiRect* node = node_.Get();
    if (!node) return;
    // Multiplies the rest scale, not the current one, so steps do not add up: t 0.5 gives 1.05, t
    // 1 gives 1.1.
    node->SetLocalScale(restScale_ * (1.0f + (kFocusedScale - 1.0f) * t));
    if (auto* image = node->Get<engine::UiImage>())
        image->SetColour(engine::Color::Lerp(unfocusedColour_, focusedColour_, t));
}

void QuillGameTabButton::OnDisable() {
    if (!changing_) return;
    // Jumps to the end look, since leaving the list partway would freeze the tab between two
    // looks.
    Apply(to_);
    StopEffect();
}

void QuillGameTabButton::StopEffect() {
    changing_ = false;
    UIManager::UIFrameAction_.Remove(*this, &QuillGameTabButton::FocusStep);
}

}  // namespace quill
