/*
 * Keeps weak references to opened popups, newest at the back. Closing is only requested here: the
 * popup calls Forget once its screen is off, so an entry stays during the hide animation. Entries
 * of destroyed popups are skipped by the readers and swept out by the next Forget.
 */
#include "game/ui/PopupManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/ui/PopupBase.h"

namespace quill {

PopupManager& PopupManager::Ensure(engine::World& world, engine::Scene& scene) {
    if (PopupManager* live = world.FindFirst<PopupManager>()) return *live;
    return world.CreateEntity("PopupManager", &scene).AddComponent<PopupManager>();
}

void PopupManager::Open(PopupBase& popup) {
    const bool onStack = std::find(stack_.begin(), stack_.end(), &popup) != stack_.end();
    if (!onStack) stack_.emplace_back(&popup);
    // Set before opening, so a popup that closes itself from OnOpen can still find the manager and
    // leave the stack.
    popup.manager_ = this;
    popup.Open();
}

bool PopupManager::CloseTop() {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        PopupBase* popup = it->Get();
        // A second back press during a hide animation therefore reaches the popup beneath.
        if (!popup || popup->IsClosing()) continue;
        popup->Close();
        return true;
    }
    return false;
}

void PopupManager::CloseAll() {
    // Closing may take a popup off the stack at once (one without an animator).
    const std::vector<engine::WeakRef<PopupBase>> open = stack_;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (PopupBase* popup = it->Get()) popup->Close();
    }
}

// Counts live popups only, so it can be smaller than the stack's size.
int PopupManager::Count() const {
    return static_cast<int>(std::count_if(
        stack_.begin(), stack_.end(), [](const engine::WeakRef<PopupBase>& popup) { return popup.Get(); }));
}

PopupBase* PopupManager::Top() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (PopupBase* popup = it->Get()) return popup;
    }
    return nullptr;
}

void PopupManager::Forget(const PopupBase& popup) {
    stack_.erase(std::remove_if(stack_.begin(), stack_.end(),
                                [&popup](const engine::WeakRef<PopupBase>& entry) {
                                    return !entry.Get() || entry.Get() == &popup;
                                }),
                 stack_.end());
}

}  // namespace quill
