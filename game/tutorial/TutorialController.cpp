#include "game/tutorial/TutorialController.h"

#include "engine/core/Entity.h"
#include "game/core/GM.h"

namespace quill {

void TutorialController::NextStep() {
    if (ObjHand_) ObjHand_->SetActive(false);
    GM::DoTracking("LEVEL_COMPLETE", {AnalyticsParam::Int("tutorial_step", CurrentStep_)});
    ++CurrentStep_;
}

}  // namespace quill
