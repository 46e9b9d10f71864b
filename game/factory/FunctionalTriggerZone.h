#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace quill {

class BlenderController;
class ChefController;

/// The common base of the small floor pads around a machine where the chef stands to do one
/// thing (hand over ingredients, take products, open the upgrade panel). The pad's entity carries
/// a trigger collider; only bodies tagged "Player" count. While the chef stands on it the pad's
/// `StayAreaSequence` is in `ProductZoneController::FixLoopAction_`.
class FunctionalTriggerZone : public engine::Component {
  public:
    /// The machine this pad belongs to. Scene.
    BlenderController* MainBlender_ = nullptr;

    /// The chef standing on the pad, or nullptr.
    ChefController* CurrentChef() const { return CurrentChef_.Get(); }
    /// Seconds of game time since the pad last acted.
    float TimeCount() const { return TimeCount_; }

    // Overridable operations, in slot order; all do nothing here.
    virtual void StayAreaSequence() {}
    virtual void OnEnterArea() {}
    virtual void OnExitArea() {}

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    engine::WeakRef<ChefController> CurrentChef_;
    float TimeCount_ = 0;
};

}  // namespace quill
