#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}

namespace quill {

class ChefController;
class DropObject;

/// The trigger area around the chef that notices drops (bodies tagged "DropObject"). A landed
/// drop that enters is received at once; one still flying is remembered until it leaves, and is
/// received when it lands inside (`CheckDropInside`).
///
/// Lives on a child entity of the chef with a circle trigger, attached to the chef's body; the
/// child is not tagged "Player", so pads and zones react only to the chef's own collider.
class ChefCollectArea : public engine::Component {
  public:
    // --- Scene ---------------------------------------------------------------------------
    /// The chef whose stock receives the drops.
    ChefController* Controller_ = nullptr;

    /// Drops inside the area that were not yet collectable when they entered.
    const std::vector<engine::WeakRef<DropObject>>& ListNearDropItem() const { return ListNearDropItem_; }
    /// A drop that has landed and may be picked up: received if it is inside the area.
    void CheckDropInside(DropObject& obj);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    std::vector<engine::WeakRef<DropObject>> ListNearDropItem_;
};

}  // namespace quill
