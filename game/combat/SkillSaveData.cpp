/*
 * Keeps the unlocked ids as a list without repeats, found by linear search, so adding an id twice
 * changes nothing.
 */
#include "game/combat/SkillSaveData.h"

#include <algorithm>

namespace quill {

void SkillSaveData::AddSkillUnlock(std::string_view skillId) {
    if (!skillIsUnlocked(skillId)) ls_skillNoteUnlocked.emplace_back(skillId);
}

bool SkillSaveData::skillIsUnlocked(std::string_view skillId) const {
    return std::find(ls_skillNoteUnlocked.begin(), ls_skillNoteUnlocked.end(), skillId) !=
           ls_skillNoteUnlocked.end();
}

}  // namespace quill
