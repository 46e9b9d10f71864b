#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/ContentRange.h"

namespace quill {

/// One star task: the head of its hint line and the upgrade level each milestone asks for (the
/// first entry for milestone 1, ...). The task panel counts milestones out of five, so a shipped
/// task has five.
struct FactoryMissionDescribe {
    /// Called with (the next star is earned, a new milestone is reached, the number of milestones).
    using UpTaskAction = std::function<void(bool isShowStar, bool isUpTask, int maxTask)>;

    std::string StrHead_;
    std::vector<int> ListLevel_;

    /// Compares `currentLevel` with the milestone of the next star (entry `starCount`) and of the
    /// next milestone (entry `taskCount`), both held to the last entry, and reports to `upTask`.
    /// A task without milestones reports (false, false, 0).
    void CheckMission(int currentLevel, int taskCount, int starCount, const UpTaskAction& upTask) const;
    /// The head, one blank and the level of the milestone for star `starCount` (held to the last).
    std::string GetDecription(int starCount) const;

    template <class V>
    void Fields(V& v) {
        v("_StrHead", StrHead_);
        v("_ListLevel", ListLevel_, ContentRange::kLevel);
    }

  private:
    int LevelAt(int index) const;
};

}  // namespace quill
