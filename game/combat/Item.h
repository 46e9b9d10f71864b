#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/sequence/Tween.h"
#include "game/core/GameEnum.h"

namespace engine {
class Entity;
}

namespace quill {

/// What the bag scheme keeps of a drop (`BagManager`): the drop's kind. Lives on the drop's
/// entity; the drop is switched off while it is in the bag and switched on again to be handed over.
class Item : public engine::Component {
  public:
    /// Height and seconds of the hop from the chef to a drop-off point.
    static constexpr float kDropHeight = 2;
    static constexpr float kDropTime = 0.15f;

    ItemType itemType = ItemType::Caramel;

    /// Hops to `target`'s position (one jump of height 2 in 0.15 s, out-quad); on landing the
    /// item's entity is switched off and `onDropComplete` (may be empty) runs.
    void DropToTarget(engine::Entity& target, std::function<void()> onDropComplete);
    /// A hop is under way.
    bool Dropping() const { return dropTween_.IsActive(); }

  private:
    engine::Tween dropTween_;
};

}  // namespace quill
