/*
 * Handles the task rows: one path claims stars, the other flies the camera to an upgrade spot and
 * back. A claim writes to the level record through pointers from Fields, saves it and redraws the
 * rows. Finding sets two static locks, on camera following and on the joystick, which this panel
 * releases once TriggerDeFocus has flown the camera home. Touchable_ joins the two flights: a tap
 * does nothing until it turns true, a moment after arrival.
 */
#include "game/progression/TaskPanelController.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/sequence/TweenManager.h"
#include "engine/ui/UiRect.h"
#include "game/combat/CameraFollow2D.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/PlayerData.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {

/// The milestone count and stars of task `task` in the level record.
struct TaskFields {
    // Points into the live record, so Complete changes the record by writing through it.
    int* count;
    int* stars;
};

// Numbers other than 0 to 2 fall to the third line, so callers must stay within 0 to 3.
TaskFields Fields(LevelUpgradeData& r, int task) {
    switch (task) {
        case 0:
            return {&r.PayOffTaskCount_, &r.PayOffTaskStar_};
        case 1:
            return {&r.Blender1TaskCount_, &r.Blender1TaskStar_};
        case 2:
            return {&r.Blender2TaskCount_, &r.Blender2TaskStar_};
        default:
            return {&r.Blender3TaskCount_, &r.Blender3TaskStar_};
    }
}

}  // namespace

void TaskPanelController::OnCreate() {
    // The order is the action numbering: entry 5, for example, claims for task 2.
    ListAction_ = {
        [this] { PaymentCashierSpeedFind(); }, [this] { PaymentCashierSpeedComplete(); },
        [this] { JellyCashierSpeedFind(); },   [this] { JellyCashierSpeedComplete(); },
        [this] { PuddingCashierSpeedFind(); }, [this] { PuddingCashierSpeedComplete(); },
        [this] { IceCashierSpeedFind(); },     [this] { IceCashierSpeedComplete(); },
    };
}

void TaskPanelController::PaymentCashierSpeedFind() {
    StartFocusCamera(FocusPayUpgrade_);
}
void TaskPanelController::PaymentCashierSpeedComplete() {
    Complete(0);
}
void TaskPanelController::JellyCashierSpeedFind() {
    StartFocusCamera(FocusJellyCake_);
}
void TaskPanelController::JellyCashierSpeedComplete() {
    Complete(1);
}
void TaskPanelController::PuddingCashierSpeedFind() {
    StartFocusCamera(FocusCaramelCake_);
}
void TaskPanelController::PuddingCashierSpeedComplete() {
    Complete(2);
}
void TaskPanelController::IceCashierSpeedFind() {
    StartFocusCamera(FocusIceCream_);
}
void TaskPanelController::IceCashierSpeedComplete() {
    Complete(3);
}

void TaskPanelController::SetData() {
    LevelUpgradeData& r = PlayerData::CurrentLevelUpdateData();
    // Stops at the shorter of the two, so a view with fewer rows still works.
    for (int task = 0; task < LevelUpgradeData::kTasksPerLevel && task < static_cast<int>(ListItem_.size());
         ++task) {
        const TaskFields f = Fields(r, task);
        ListItem_[static_cast<size_t>(task)].SetData(*f.count, *f.stars);
    }
}

// With 3 milestones and 2 stars a call gives the third star; another call finds 3 against 3 and
// gives nothing.
void TaskPanelController::Complete(int task) {
    const TaskFields f = Fields(PlayerData::CurrentLevelUpdateData(), task);
    // A star is claimed only for a milestone reached: the claim button shows only then.
    if (*f.stars <= LevelUpgradeData::kMaxTaskStars - 1 && *f.stars < *f.count) {
        *f.stars += 1;
        PlayerData::CollectStar();
        if (task < static_cast<int>(ListItem_.size()) && ListItem_[static_cast<size_t>(task)].BtnComplete_)
            StartStarFrom(*ListItem_[static_cast<size_t>(task)].BtnComplete_);
        // Follows CollectStar, so the save comes after both steps of the claim.
        PlayerData::SavePlayerData();
    }
    SetData();
    CheckMission();
}

void TaskPanelController::StartStarFrom(const engine::UiRect& button) {
    // The flying star is only for show: without a product zone or a camera the claim still stands.
    if (!ProductZoneController::Ins()) return;
    engine::World& world = GetWorld();
    const engine::Camera2D* camera = Camera_ ? Camera_->GetComponent<engine::Camera2D>() : nullptr;
    if (!camera) camera = world.FindFirst<engine::Camera2D>();
    if (!camera) return;
    // The star is a floor object: it starts at the world point under the button.
    if (!starStart_)
        starStart_ =
            engine::WeakRef<engine::Entity>(world.CreateEntity("TaskStarStart", &GetEntity().GetScene()));
    const engine::Vec2 at = camera->ScreenToWorld(button.ScreenPosition());
    // One entity is kept and moved for each claim, so it has to be placed before CreateStar uses
    // it.
    starStart_.Get()->GetTransform().SetPosition(engine::Vec3(at.x, at.y, 0));
    ProductZoneController::CreateStar(*starStart_.Get());
}

void TaskPanelController::StartFocusCamera(engine::Vec3 focus) {
    DoClose();
    // Cleared before the flight, since an earlier focus may have left it true.
    Touchable_ = false;
    CameraFollow2D::OnLock_ = true;
    VitualJoystick::DoLockJotStick_ = true;
    MoveCamera(focus, [this] {
        if (FocusBg_) FocusBg_->SetActive(true);
        // The link ties the delayed call to this component, whose member it writes.
        engine::Tweens(GetWorld()).DelayedCall(kTouchDelay, [this] { Touchable_ = true; }).SetLink(*this);
    });
}

void TaskPanelController::TriggerDeFocus() {
    if (!Touchable_) return;
    if (FocusBg_) FocusBg_->SetActive(false);
    ChefController* chef = ProductZoneController::Ins() ? ProductZoneController::ChefController() : nullptr;
    // Without a chef the camera goes to the default position, and the locks are still released on
    // arrival.
    const engine::Vec3 home = chef ? chef->GetTransform().Position() : engine::Vec3();
    MoveCamera(home, [] {
        CameraFollow2D::OnLock_ = false;
        VitualJoystick::DoLockJotStick_ = false;
    });
}

void TaskPanelController::MoveCamera(engine::Vec3 to, std::function<void()> arrived) {
    // Without a camera the arrival step runs at once, so the locks do not stay set on the way
    // home.
    if (!Camera_) {
        arrived();
        return;
    }
    const engine::Vec3 from = Camera_->GetTransform().Position();
    Camera_->AddComponent<ProductMotionController>().StartMotion(
        from, engine::Vec3(to.x, to.y, from.z), GameConfig::ProductionMotionTime() * kFocusMoveFactor,
        std::move(arrived));
}

}  // namespace quill
