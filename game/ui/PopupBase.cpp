/*
 * Builds a popup's node tree and runs its open and close cycle. Open sets `open_`; Close adds
 * `closing_`, then either waits for the hide clip's end event or goes straight to Deactivate.
 * Deactivate clears both flags, takes the popup off its manager's stack and runs the close hooks.
 * Bind has to supply the screen before Open has any effect.
 */
#include "game/ui/PopupBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "game/ui/PopupManager.h"
#include "game/ui/QuillGameButton.h"
#include "game/ui/UiAnimatorLink.h"

namespace quill {

PopupBase::Frame PopupBase::BuildFrame(engine::World& world, engine::Scene& scene, const std::string& name,
                                       int sortOrder, engine::Vec2 boardSize,
                                       std::shared_ptr<const engine::AnimatorController> controller) {
    Frame frame;
    frame.Entity = &world.CreateEntity(name, &scene);
    frame.Canvas = &frame.Entity->AddComponent<engine::UiCanvasComponent>(kReference, 0.5f);
    frame.Canvas->Canvas().SetKeepReferenceWidth(true);
    frame.Canvas->SetSortOrder(sortOrder);
    engine::UiRect& root = frame.Canvas->Canvas().Root();
    // The backdrop covers the whole screen, notches included; the board keeps to the safe area.
    engine::UiRect& screen = root.AddChild("Screen");
    screen.SetStretch();
    frame.Screen = &screen;
    engine::UiRect& backdrop = screen.AddChild("Backdrop");
    backdrop.SetStretch();
    backdrop.Add<engine::UiImage>("White_Square").SetColour(engine::Color(0, 0, 0, 0.55f));
    frame.Backdrop = &backdrop;
    engine::UiRect& safe = screen.AddChild("SafeArea");
    safe.SetStretch();
    safe.SetFitToSafeArea(true);
    engine::UiRect& board = safe.AddChild("Board");
    board.SetSizeDelta(boardSize);
    frame.Board = &board;
    if (controller) {
        auto& animator = frame.Entity->AddComponent<engine::Animator>(std::move(controller));
        animator.SetVisual(nullptr);
        // Popups open over a paused game too.
        animator.SetUnscaledTime(true);
        frame.Entity->AddComponent<UiAnimatorLink>().Bind(animator, board);
        frame.Animator = &animator;
    }
    screen.SetActive(false);
    return frame;
}

void PopupBase::Bind(engine::UiRect& screen, engine::Animator* animator) {
    screen_ = screen.GetHandle();
    animator_ = animator;
}

QuillGameButton& PopupBase::AddCloseButton(engine::UiRect& node) {
    const engine::WeakRef<PopupBase> self(this);
    return QuillGameButton::AddTo(
        node,
        [self] {
            if (PopupBase* live = self.Get()) live->Close();
        },
        GameEnum::UISoundType::CloseButton);
}

void PopupBase::Open() {
    engine::UiRect* screen = screen_.Get();
    // An open popup is left alone unless it is closing. Reopening then clears `closing_`, so an
    // end event still arriving from the interrupted hide clip is ignored.
    if (!screen || (open_ && !closing_)) return;
    open_ = true;
    closing_ = false;
    screen->SetActive(true);
    if (animator_) animator_->Play(kShowState);
    OnOpen();
}

void PopupBase::Close() {
    if (!open_ || closing_) return;
    closing_ = true;
    // Waiting needs an animator that can deliver the end event. With none, a disabled one or one
    // lacking the "Hide" state, the popup would stay stuck in closing, so it is switched off at
    // once.
    if (animator_ && animator_->IsActiveAndEnabled() && animator_->HasState(kHideState)) {
        animator_->Play(kHideState);
    } else {
        Deactivate();
    }
}

void PopupBase::OnAnimationEvent(std::string_view event) {
    if (event == kEndOfHide && closing_) Deactivate();
}

void PopupBase::OnDisable() {
    // Finishes only a pending close, whose end event may no longer come; a popup disabled while
    // plainly open keeps `open_` set.
    if (closing_) Deactivate();
}

void PopupBase::Deactivate() {
    // Flags, screen and stack entry are all dealt with before the hooks run, so IsOpen is already
    // false inside OnClose and `onClosed_`, and a hook that opens the popup through the manager
    // again gets a new stack entry.
    open_ = false;
    closing_ = false;
    if (engine::UiRect* screen = screen_.Get()) screen->SetActive(false);
    // Null for a popup opened directly rather than through a manager.
    if (PopupManager* manager = manager_.Get()) manager->Forget(*this);
    manager_.Reset();
    OnClose();
    if (onClosed_) onClosed_();
}

}  // namespace quill
