/*
 * Paces the handover from machine to chef; the timer is reset before the stock is checked, so
 * finding the machine empty costs a full interval before the next try.
 */
#include "game/factory/TriggerTakeProducts.h"

#include "engine/core/Time.h"
#include "game/core/GameConfig.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ChefController.h"

namespace quill {

void TriggerTakeProducts::StayAreaSequence() {
    ChefController* chef = CurrentChef();
    if (!chef || !MainBlender_) return;
    TimeCount_ += engine::Time::kFixedDeltaTime;
    if (TimeCount_ < GameConfig::ProductionMotionTime() / 3) return;
    TimeCount_ = 0;
    if (MainBlender_->ProductionAmount() <= 0) return;
    chef->ReceiveProduct(*MainBlender_, {});
}

}  // namespace quill
