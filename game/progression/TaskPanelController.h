#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec3.h"
#include "game/progression/TaskItem.h"
#include "game/progression/UpgradePanelController.h"

namespace engine {
class Entity;
class UiRect;
}  // namespace engine

namespace quill {

/// The task panel: one row per star task (0 the cash desk, 1 to 3 the lines), each with its
/// milestones out of five, its stars, and a claim or a find button. Claiming gives one star (four
/// make a star level) and flies a star to the HUD; finding closes the panel and flies the camera
/// to where that task's upgrade is bought, until the player taps the full-screen focus area.
///
/// Actions: 2k finds task k, 2k + 1 claims its star (k = 0 desk, 1 jelly, 2 caramel, 3 ice cream).
class TaskPanelController : public UpgradePanelController {
  public:
    /// Seconds after the camera arrives before a tap brings it back.
    static constexpr float kTouchDelay = 0.6f;
    /// The camera's flight takes this many times `ProductionMotionTime`.
    static constexpr float kFocusMoveFactor = 8;

    // --- Scene ----------------------------------------------------------------------------------
    /// The game camera (not owned).
    engine::Entity* Camera_ = nullptr;
    /// Rows 0 cash desk, 1 line 1, 2 line 2, 3 line 3.
    std::vector<TaskItem> ListItem_;
    /// Where the camera goes for each task (x and y; the camera keeps its depth).
    engine::Vec3 FocusPayUpgrade_;
    engine::Vec3 FocusJellyCake_;
    engine::Vec3 FocusCaramelCake_;
    engine::Vec3 FocusIceCream_;
    /// The full-screen tap area shown while the camera is away; on a canvas that stays up while
    /// the panel is hidden (not owned).
    engine::UiRect* FocusBg_ = nullptr;

    /// A tap on the focus area may bring the camera back.
    bool Touchable() const { return Touchable_; }

    void SetData() override;

    /// The rows' buttons, actions 0 to 7: find and claim for the desk, then lines 1, 2 and 3.
    void PaymentCashierSpeedFind();
    void PaymentCashierSpeedComplete();
    void JellyCashierSpeedFind();
    void JellyCashierSpeedComplete();
    void PuddingCashierSpeedFind();
    void PuddingCashierSpeedComplete();
    void IceCashierSpeedFind();
    void IceCashierSpeedComplete();

    /// Claims the next star of task `task` (0..3) when one is earned.
    void Complete(int task);
    /// Closes the panel and flies the camera to `focus`.
    void StartFocusCamera(engine::Vec3 focus);
    /// Bound to the focus area: brings the camera back to the chef once touchable.
    void TriggerDeFocus();

  protected:
    void OnCreate() override;

  private:
    void MoveCamera(engine::Vec3 to, std::function<void()> arrived);
    void StartStarFrom(const engine::UiRect& button);

    bool Touchable_ = false;
    engine::WeakRef<engine::Entity> starStart_;
};

}  // namespace quill
