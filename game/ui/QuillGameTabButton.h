#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Entity;
}

namespace quill {

class QuillGameButton;

/// A tab of a tab bar (the map tab, the panels' tabs): a press button whose node grows a little
/// and takes the focused colour when it gains the focus, and goes back when it loses it. Tabs put
/// in one group share the focus: focusing one unfocuses the others.
///
/// The change of look is a short effect on real time; while it runs the tab stands in
/// `UIManager::UIFrameAction_`, which steps it every frame, and it leaves the list when the effect
/// ends or the component goes away. Put the component on the entity whose canvas holds the node.
class QuillGameTabButton : public engine::Component {
  public:
    /// Seconds of real time the change of look takes.
    static constexpr float kFocusSeconds = 0.15f;
    /// Scale of a focused tab relative to its rest scale.
    static constexpr float kFocusedScale = 1.1f;

    /// A tab on `entity` working `node` (an image node of that entity's canvas); `onClick` runs
    /// after the tab has taken the focus on each click.
    static QuillGameTabButton& AddTo(engine::Entity& entity, engine::UiRect& node,
                                     std::function<void()> onClick = {});
    /// Tabs that share the focus (each stays a member until it is destroyed).
    static void Group(std::initializer_list<QuillGameTabButton*> tabs);

    /// Puts the press button on `node` (once); the node's scale now is its rest scale.
    void Bind(engine::UiRect& node);
    engine::UiRect* Node() const { return node_.Get(); }
    QuillGameButton* Button() const;

    /// Colours of the node's image with and without the focus.
    void SetColours(engine::Color focused, engine::Color unfocused);
    /// Runs when the tab gains the focus by a click or `Focus` (not by `FocusOnStart`).
    void SetOnFocus(std::function<void()> action) { onFocus_ = std::move(action); }

    /// Takes the focus from the other tabs of its group, with the effect; runs the focus action.
    void Focus();
    /// Loses the focus, with the effect.
    void Unfocus();
    /// The start-up focus: the focused look through the effect, the group's others unfocused, no
    /// focus action.
    void FocusOnStart();
    bool IsFocused() const { return focused_; }
    /// True while the change of look runs.
    bool IsChanging() const { return changing_; }

    /// One frame of the effect, run by `UIManager::UIFrameAction_`.
    void FocusStep();

    void OnDisable() override;

  private:
    void SetFocused(bool focused, bool runAction);
    void StartEffect();
    void Apply(float t) const;
    void StopEffect();

    engine::UiRect::Handle node_;
    QuillGameButton* button_ = nullptr;
    std::vector<engine::WeakRef<QuillGameTabButton>> peers_;
    std::function<void()> onFocus_;
    engine::Color focusedColour_ = engine::Color::FromBytes(0xFD, 0xAF, 0x2F);
    engine::Color unfocusedColour_ = engine::Color(0.10f, 0.07f, 0.16f, 0.75f);
    engine::Vec2 restScale_ = engine::Vec2::One();
    bool focused_ = false;
    bool changing_ = false;
    /// The look the effect starts from and goes to (0 unfocused, 1 focused), and how far it is.
    float from_ = 0;
    float to_ = 0;
    float elapsed_ = 0;
};

}  // namespace quill
