#pragma once

#include <filesystem>
#include <vector>

#include "engine/storage/Json.h"
#include "game/combat/SkillNode.h"

namespace quill {

/// The skill tree as content (content/config/skills.json): its skills in screen order and how
/// skill points are earned, one for every `killsPerSkillPoint` monsters killed.
///
///     { "killsPerSkillPoint": 25,
///       "skills": [ { "skillId": "bag_1", "skillName": "Bigger Bag", "cost": 1,
///                     "prerequisites": [], "icon": "", "levelRequired": 0, "maxLevel": 1,
///                     "effect": { "kind": "IncreaseBagCapacityEffect",
///                                 "statModifierType": "Flat", "increaseValue": 5 } } ] }
struct SkillTreeContent {
    static constexpr int kMaxKillsPerSkillPoint = 10000;
    static constexpr int kMaxCost = 1000;
    static constexpr int kMaxLevel = 100;
    static constexpr float kMaxIncrease = 1000;

    int killsPerSkillPoint = 25;
    std::vector<SkillNode> skills;

    /// The shipped file: `ContentDir()` / config / skills.json.
    static std::filesystem::path DefaultFile();
    /// Reads and checks `file` into `out`: the numbers in range, ids present and unique, known
    /// effect kinds and modifier types, prerequisites naming skills of the file, no cycles among
    /// them. On failure `out` is unchanged and the error names the file and the field.
    static engine::JsonResult Load(const std::filesystem::path& file, SkillTreeContent& out);
};

}  // namespace quill
