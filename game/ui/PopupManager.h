#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/SingletonComponent.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace quill {

class PopupBase;

/// Keeps the popups that are open, the latest on top: opens a popup onto the stack, closes the
/// top one (a back press), and tells whether any popup is open (so the game can hold its own
/// input). A popup leaves the stack when it has closed, however it was closed. Reached
/// class-wide as `PopupManager::Instance()`; one per scene, made by `Ensure`.
class PopupManager : public SingletonComponent<PopupManager> {
  public:
    /// The live manager of the world, or a new one on an entity "PopupManager" of `scene`.
    static PopupManager& Ensure(engine::World& world, engine::Scene& scene);

    /// Opens `popup` on top of the stack (a popup already open stays where it is).
    void Open(PopupBase& popup);
    /// Closes the topmost popup that is not closing already; false when there is none.
    bool CloseTop();
    /// Closes every open popup.
    void CloseAll();
    /// Whether a popup opened here is open (closing included).
    bool IsAnyOpen() const { return Count() > 0; }
    /// Popups on the stack.
    int Count() const;
    /// The latest popup opened and not yet closed, or nullptr.
    PopupBase* Top() const;

  private:
    friend class PopupBase;
    /// Takes a closed popup off the stack.
    void Forget(const PopupBase& popup);

    std::vector<engine::WeakRef<PopupBase>> stack_;
};

}  // namespace quill
