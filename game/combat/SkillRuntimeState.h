#pragma once

#include "game/combat/SkillNode.h"
#include "game/core/GameEnum.h"

namespace quill {

/// A skill of the tree and where the player stands with it.
struct SkillRuntimeState {
    SkillNode skill;
    SkillState state = SkillState::Locked;
};

}  // namespace quill
