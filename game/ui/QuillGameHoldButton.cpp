#include "game/ui/QuillGameHoldButton.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/ui/UiHoldButton.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"

namespace quill {

namespace {
/// Frame times are sums of rounded fractions: a due time within this of the clock has come.
constexpr double kDueSlack = 1e-6;
}  // namespace

QuillGameHoldButton& QuillGameHoldButton::AddTo(engine::Entity& entity, engine::UiRect& node,
                                                GameEnum::UISoundType sound) {
    auto& button = entity.AddComponent<QuillGameHoldButton>();
    button.SetSound(sound);
    button.Bind(node);
    return button;
}

void QuillGameHoldButton::Bind(engine::UiRect& node) {
    if (node_.Get() == &node) return;
    node_ = node.GetHandle();
    button_ = &node.Add<engine::UiHoldButton>();
    button_->PressedLook().SetScale(kPressedScale);
    // The element may outlive this component (the canvas can sit on another entity).
    const engine::WeakRef<QuillGameHoldButton> self(this);
    button_->SetOnHoldStart([self] {
        if (QuillGameHoldButton* live = self.Get()) live->Press();
    });
    button_->SetOnRelease([self] {
        if (QuillGameHoldButton* live = self.Get()) live->Release();
    });
}

engine::UiHoldButton* QuillGameHoldButton::Button() const {
    return node_.Get() ? button_ : nullptr;
}

void QuillGameHoldButton::Press() {
    if (held_ || !IsActiveAndEnabled()) return;
    held_ = true;
    holdCount_ = 0;
    heldFor_ = 0;
    nextDue_ = firstDelay_;
    pressFrame_ = GetTime().FrameCount();
    DataManager::HoldingAction_.Add(*this, &QuillGameHoldButton::Holding);
    if (sound_ != GameEnum::UISoundType::None && GM::Ins()) GM::PlaySoundOneShot(sound_);
    if (onHoldStart_) onHoldStart_();
}

void QuillGameHoldButton::Release() {
    if (!held_) return;
    // A press cancelled because this entity is being switched off is no release by the player.
    EndHold(GetEntity().ActiveInHierarchy() && Enabled());
}

void QuillGameHoldButton::Holding() {
    const engine::UiRect* node = node_.Get();
    if (!node || !node->ActiveInHierarchy()) {
        // The canvas ends the press with a cancelled release too; this covers a canvas that is
        // no longer ticked (its entity switched off).
        EndHold(true);
        return;
    }
    if (GetTime().FrameCount() == pressFrame_) return;
    heldFor_ += GetTime().UnscaledDeltaTime();
    while (held_ && heldFor_ + kDueSlack >= nextDue_) {
        nextDue_ += interval_;
        ++holdCount_;
        if (onHold_) onHold_();
    }
}

void QuillGameHoldButton::OnDisable() {
    if (held_) EndHold(false);
}

void QuillGameHoldButton::EndHold(bool released) {
    held_ = false;
    DataManager::HoldingAction_.Remove(*this, &QuillGameHoldButton::Holding);
    if (released && onRelease_) onRelease_();
}

}  // namespace quill
