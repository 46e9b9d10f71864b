#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/core/GameEnum.h"

namespace quill {

/// One change to a `Stat`: a flat amount added to the base, or a percentage applied after the
/// flat sum. `Source` names who added it ("buffSpeed", "buffSpeed_OnJump", "buffDamage", or
/// "SkillNote" followed by a skill id), so every modifier of one source can be cleared at once.
///
/// Each modifier made has an identity of its own, kept by its copies: a stat removes the modifier
/// it was given, never another one that merely has the same value, type and source (two buffs of
/// 50 % from different owners stay two modifiers).
class StatModifier {
  public:
    StatModifier() : Id_(NextId()) {}
    StatModifier(float value, StatModifierType type, std::string source)
        : Value(value), Type(type), Source(std::move(source)), Id_(NextId()) {}

    float Value = 0;
    StatModifierType Type = StatModifierType::Flat;
    std::string Source;

    /// The identity shared by this modifier and its copies; no other modifier has it.
    uint64_t Id() const { return Id_; }

  private:
    static uint64_t NextId();

    uint64_t Id_;
};

}  // namespace quill
