#pragma once

#include <string>

#include "game/core/GameEnum.h"

namespace quill {

/// One change to a `Stat`: a flat amount added to the base, or a percentage applied after the
/// flat sum. `Source` names who added it ("buffSpeed", "buffSpeed_OnJump", "buffDamage", or
/// "SkillNote" followed by a skill id), so every modifier of one source can be cleared at once.
struct StatModifier {
    float Value = 0;
    StatModifierType Type = StatModifierType::Flat;
    std::string Source;

    bool operator==(const StatModifier&) const = default;
};

}  // namespace quill
