#pragma once

#include "engine/ui/UiButton.h"
#include "game/core/GameEnum.h"

namespace engine {
class UiRect;
}

namespace quill {

/// The game's press button: a `UiButton` that shrinks while pressed (the press-scale effect) and,
/// on each click, plays its sound effect through the hub (`BasicButton` unless told otherwise;
/// `CloseButton` for the buttons that close a panel) before its click actions run. Presses reach
/// it through the engine's pointer routing like any button; put it on a node with an image.
class QuillGameButton : public engine::UiButton {
  public:
    /// Scale of the node while pressed.
    static constexpr float kPressedScale = 0.9f;

    explicit QuillGameButton(GameEnum::UISoundType sound = GameEnum::UISoundType::BasicButton);

    /// Adds one to `node`, running `action` on each click.
    static QuillGameButton& AddTo(engine::UiRect& node, std::function<void()> action,
                                  GameEnum::UISoundType sound = GameEnum::UISoundType::BasicButton);

    GameEnum::UISoundType Sound() const { return sound_; }
    /// `None` plays nothing.
    void SetSound(GameEnum::UISoundType sound) { sound_ = sound; }

  protected:
    void OnClick(const engine::UiPointerEvent& event) override;

  private:
    GameEnum::UISoundType sound_;
};

}  // namespace quill
