#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/combat/SkillEffect.h"

namespace quill {

/// One skill of the skill tree, as the content describes it (content/config/skills.json).
struct SkillNode {
    std::string skillId;
    /// Kept with the content; no rule reads it yet (every skill has one level).
    int levelRequired = 0;
    std::string skillName;
    /// Sprite name of its picture; may be empty.
    std::string icon;
    /// Skill points the player spends to unlock it.
    int cost = 0;
    /// Kept with the content; a skill is unlocked once and has no further levels yet.
    int maxLevel = 1;
    /// Ids of the skills that must be unlocked first. An id that names no skill of the tree keeps
    /// this one locked for good.
    std::vector<std::string> prerequisites;
    /// Never null in a loaded tree; shared by the copies of the node.
    std::shared_ptr<const SkillEffect> effect;
};

}  // namespace quill
