#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quill {

/// The skill tree's saved JSON (preference "SkillTreeSaveData"): the skill points to spend, the
/// unlocked skills and the monsters killed toward the next point.
struct SkillSaveData {
    int skillPoint = 0;
    /// Ids in the order unlocked, each once. Ids the tree no longer has are kept.
    std::vector<std::string> ls_skillNoteUnlocked;
    /// Monsters killed since the last skill point was earned.
    int enemyKilled = 0;

    /// Adds `skillId` unless it is listed already.
    void AddSkillUnlock(std::string_view skillId);
    bool skillIsUnlocked(std::string_view skillId) const;

    template <class V>
    void Fields(V& v) {
        v("skillPoint", skillPoint);
        v("ls_skillNoteUnlocked", ls_skillNoteUnlocked);
        v("enemyKilled", enemyKilled);
    }
};

}  // namespace quill
