/*
 * Turns star and milestone counts into the upgrade levels they ask for, both for the comparison
 * and for the hint line.
 */
#include "game/progression/FactoryMissionDescribe.h"

#include <algorithm>

namespace quill {

// Needs a filled list, which both callers test first; with five entries, index 5 gives entry 4.
int FactoryMissionDescribe::LevelAt(int index) const {
    const int last = static_cast<int>(ListLevel_.size()) - 1;
    return ListLevel_[static_cast<size_t>(std::clamp(index, 0, last))];
}

void FactoryMissionDescribe::CheckMission(int currentLevel, int taskCount, int starCount,
                                          const UpTaskAction& upTask) const {
    const int n = static_cast<int>(ListLevel_.size());
    if (n == 0) {
        upTask(false, false, 0);
        return;
    }
    upTask(currentLevel >= LevelAt(starCount), currentLevel >= LevelAt(taskCount), n);
}

std::string FactoryMissionDescribe::GetDecription(int starCount) const {
    if (ListLevel_.empty()) return StrHead_;
    return StrHead_ + " " + std::to_string(LevelAt(starCount));
}

}  // namespace quill
