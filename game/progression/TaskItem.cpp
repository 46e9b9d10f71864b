/*
 * Draws one task row from its milestone and star counts.
 */
#include "game/progression/TaskItem.h"

#include <string>

#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

namespace quill {

void TaskItem::SetData(int taskCount, int starCount) const {
    if (MileStoneCount_) MileStoneCount_->SetText(std::to_string(taskCount) + "/5");
    if (StarGroup_) {
        for (size_t i = 0; i < StarGroup_->ChildCount(); ++i) {
            engine::UiRect& slot = StarGroup_->Child(i);
            // A slot without a child has no lit star to switch.
            if (slot.ChildCount() > 0) slot.Child(0).SetActive(static_cast<int>(i) < starCount);
        }
    }
    // Count 3 with 2 stars shows claim; 3 with 3 shows find; 5 stars hide both.
    const bool complete = starCount < kStars && starCount < taskCount;
    if (BtnComplete_) BtnComplete_->SetActive(complete);
    if (BtnFind_) BtnFind_->SetActive(!complete && starCount < kStars);
}

}  // namespace quill
