#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/combat/StatModifier.h"
#include "game/core/GameEnum.h"

namespace quill {

class PlayerController;
class Stat;

/// What an unlocked skill does: a permanent modifier on one of the chef's stats. Each kind of
/// effect names its stat; `Apply` adds the modifier with the source "SkillNote" + the skill id.
class SkillEffect {
  public:
    virtual ~SkillEffect() = default;

    StatModifierType statModifierType = StatModifierType::Flat;
    float increaseValue = 0;

    /// The six kinds by their content names ("IncreaseBagCapacityEffect", ...); nullptr for an
    /// unknown name.
    static std::unique_ptr<SkillEffect> Create(std::string_view kind);
    /// The content names of the six kinds, for error messages.
    static const char* KindNames();
    /// "SkillNote" followed by `skillId`: the source of the skill's modifier.
    static std::string Source(std::string_view skillId);

    /// Puts the skill's modifier on its stat of `player`. A skill holds one modifier however often
    /// it is applied (at start-up and again when unlocked): the one it had is replaced.
    virtual void Apply(PlayerController& player, const std::string& id) const;

    /// The chef's stat this kind modifies.
    virtual Stat& TargetStat(PlayerController& player) const = 0;
    /// That stat's name for the player ("bag capacity").
    virtual const char* StatName() const = 0;
    /// "+5 bag capacity", "+10% move speed".
    std::string Describe() const;
};

}  // namespace quill
