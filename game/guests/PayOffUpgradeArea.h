#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class UiRect;
}  // namespace engine

namespace quill {

class ChefController;
class PayOffController;

/// The trigger area beside the cash desk where the chef opens the desk's upgrade panel (the
/// level controller's `DeskPanel`). Entering shows the panel and brings the two upgrade effects
/// here; at tutorial step 7 it also moves the tutorial on and points at the hire-cashier button.
/// Leaving closes the panel if it is shown. The pointer shows only on that tutorial visit: leaving
/// the area or hiring the first cashier hides it.
///
/// The area's entity carries a static trigger collider; it reacts to bodies tagged "Player".
class PayOffUpgradeArea : public engine::Component {
  public:
    /// The tutorial step at which entering the area points at the hire-cashier button.
    static constexpr int kTutorialStep = 7;

    // --- Scene (not owned; any may be null) -----------------------------------------------
    /// The desk this area upgrades.
    PayOffController* PayOffController_ = nullptr;
    /// The tutorial pointer group (at least three children; children 0 and 2 are placed on the
    /// button).
    engine::UiRect* ObjTutorial_ = nullptr;
    /// The hire-cashier button of the desk panel.
    engine::UiRect* BtnUpCashierAmount_ = nullptr;

    /// The chef while inside, else nullptr.
    ChefController* CurrentChef() const { return CurrentChef_.Get(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

  private:
    void PointAtHireButton();
    void HidePointer();

    engine::WeakRef<ChefController> CurrentChef_;
};

}  // namespace quill
