#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Animator;
class AnimatorController;
class Entity;
class Scene;
class UiCanvasComponent;
class World;
}  // namespace engine

namespace quill {

class PopupManager;
class QuillGameButton;

/// The base of the game's popups (the settings dialog, notices): a screen of its own over the
/// game, opened and closed with the "panel" clip through the entity's animator and a
/// `UiAnimatorLink` on the popup's board. `Open` shows the screen and plays "Show"; `Close` plays
/// "Hide" and switches the screen off when the clip's "EndOfHide" event comes, so the popup stays
/// (and keeps blocking the game beneath) until its animation has ended. Without an animator both
/// happen at once.
///
/// `BuildFrame` makes the usual layout (a canvas entity, the dimmed backdrop, the board, the
/// animator); a popup opened through the `PopupManager` is kept on its stack until it is closed.
class PopupBase : public engine::Component {
  public:
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kHideState = "Hide";
    static constexpr const char* kEndOfHide = "EndOfHide";
    /// The layout reference of every popup: a portrait phone screen, matched half by width and
    /// half by height, so a board that fits in 540 x 540 is whole in portrait and in landscape.
    static constexpr engine::Vec2 kReference{540, 960};

    /// What `BuildFrame` made; every pointer belongs to the frame's entity.
    struct Frame {
        engine::Entity* Entity = nullptr;
        engine::UiCanvasComponent* Canvas = nullptr;
        /// The whole popup: switched on while it is open.
        engine::UiRect* Screen = nullptr;
        /// Covers the screen under the board and takes every press off the game beneath.
        engine::UiRect* Backdrop = nullptr;
        /// The popup's board, in the middle of the safe area; the clip moves it.
        engine::UiRect* Board = nullptr;
        /// On the "panel" controller, on real time; nullptr without a controller.
        engine::Animator* Animator = nullptr;
    };
    /// A root entity `name` in `scene` with a canvas at `sortOrder`, a safe-area node holding the
    /// screen (switched off) with its backdrop and a board of `boardSize` layout units, and an
    /// animator on `controller` (may be null) moving the board.
    static Frame BuildFrame(engine::World& world, engine::Scene& scene, const std::string& name,
                            int sortOrder, engine::Vec2 boardSize,
                            std::shared_ptr<const engine::AnimatorController> controller);

    /// The popup shows and hides `screen`, animated by `animator` (on this entity; may be null).
    void Bind(engine::UiRect& screen, engine::Animator* animator);
    engine::UiRect* Screen() const { return screen_.Get(); }
    /// Puts a press button on `node` that plays the close sound and closes this popup.
    QuillGameButton& AddCloseButton(engine::UiRect& node);

    /// Shows the screen and plays "Show". A popup that is closing opens again.
    void Open();
    /// Plays "Hide"; the screen goes at the end of it. Nothing when closed or already closing.
    void Close();
    /// From `Open` until the screen is switched off (closing included).
    bool IsOpen() const { return open_; }
    bool IsClosing() const { return closing_; }
    /// Runs each time the popup has closed (its screen switched off).
    void SetOnClosed(std::function<void()> action) { onClosed_ = std::move(action); }

    void OnAnimationEvent(std::string_view event) override;
    /// A popup switched off while closing has closed.
    void OnDisable() override;

  protected:
    /// Right after the screen is shown (read the state the popup shows here).
    virtual void OnOpen() {}
    /// Right after the screen is switched off.
    virtual void OnClose() {}

  private:
    friend class PopupManager;
    void Deactivate();

    engine::UiRect::Handle screen_;
    engine::Animator* animator_ = nullptr;
    engine::WeakRef<PopupManager> manager_;
    std::function<void()> onClosed_;
    bool open_ = false;
    bool closing_ = false;
};

}  // namespace quill
