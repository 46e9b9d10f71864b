#pragma once

#include "game/combat/PlayerController.h"
#include "game/combat/SkillEffect.h"

namespace quill {

/// A skill effect on `critDmg`: the share of the attack a critical hit deals.
class IncreaseCritDmgEffect final : public SkillEffect {
  public:
    Stat& TargetStat(PlayerController& player) const override { return player.critDmg; }
    const char* StatName() const override { return "critical damage"; }
};

}  // namespace quill
