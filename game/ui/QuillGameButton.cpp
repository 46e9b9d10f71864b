/*
 * Adds a shrinking pressed look and a click sound to `UiButton`; AddTo puts one on a node and
 * registers the action if there is one.
 */
#include "game/ui/QuillGameButton.h"

#include "engine/ui/UiRect.h"
#include "game/core/GM.h"

namespace quill {

QuillGameButton::QuillGameButton(GameEnum::UISoundType sound) : sound_(sound) {
    PressedLook().SetScale(kPressedScale);
}

QuillGameButton& QuillGameButton::AddTo(engine::UiRect& node, std::function<void()> action,
                                        GameEnum::UISoundType sound) {
    QuillGameButton& button = node.Add<QuillGameButton>(sound);
    if (action) button.AddOnClick(std::move(action));
    return button;
}

void QuillGameButton::OnClick(const engine::UiPointerEvent& event) {
    // Without a hub the click is silent, but the click actions below still run.
    if (IsInteractable() && sound_ != GameEnum::UISoundType::None && GM::Ins()) GM::PlaySoundOneShot(sound_);
    UiButton::OnClick(event);
}

}  // namespace quill
