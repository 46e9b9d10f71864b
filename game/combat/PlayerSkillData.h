#pragma once

#include <map>
#include <string>

#include "game/combat/SkillRuntimeState.h"

namespace quill {

/// The state of every skill of the tree, by skill id.
struct PlayerSkillData {
    std::map<std::string, SkillRuntimeState> skills;
};

}  // namespace quill
