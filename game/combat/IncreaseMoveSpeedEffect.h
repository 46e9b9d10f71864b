#pragma once

#include "game/combat/PlayerController.h"
#include "game/combat/SkillEffect.h"

namespace quill {

/// A skill effect on `moveSpeed`: the chef's walking speed.
class IncreaseMoveSpeedEffect final : public SkillEffect {
  public:
    Stat& TargetStat(PlayerController& player) const override { return player.moveSpeed; }
    const char* StatName() const override { return "move speed"; }
};

}  // namespace quill
