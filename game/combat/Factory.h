#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Timer.h"

namespace engine {
class Collider;
class Entity;
}  // namespace engine

namespace quill {

/// The bag scheme's drop-off point: while the chef (a body tagged "Player") stands in its trigger
/// area, the bag's items hop out of the chef into it, one at once and then one every 0.15 s.
class Factory : public engine::Component {
  public:
    static constexpr float kHandOverPeriod = 0.15f;

    /// The repeating hand-over while the chef is inside; bound to the factory's lifetime.
    const engine::Timer& pickItemDispose() const { return pickItemDispose_; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    /// The bag's next item hops from the chef into the factory and leaves the bag on landing.
    void HandOver();

    engine::Timer pickItemDispose_;
    engine::WeakRef<engine::Entity> chef_;
};

}  // namespace quill
