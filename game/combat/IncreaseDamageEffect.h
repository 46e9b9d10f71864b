#pragma once

#include "game/combat/PlayerController.h"
#include "game/combat/SkillEffect.h"

namespace quill {

/// A skill effect on `atk`: the damage of the chef's sword.
class IncreaseDamageEffect final : public SkillEffect {
  public:
    Stat& TargetStat(PlayerController& player) const override { return player.atk; }
    const char* StatName() const override { return "attack"; }
};

}  // namespace quill
