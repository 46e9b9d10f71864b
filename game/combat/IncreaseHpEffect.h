#pragma once

#include "game/combat/PlayerController.h"
#include "game/combat/SkillEffect.h"

namespace quill {

/// A skill effect on `hp`: the chef's hit points.
class IncreaseHpEffect final : public SkillEffect {
  public:
    Stat& TargetStat(PlayerController& player) const override { return player.hp; }
    const char* StatName() const override { return "hit points"; }
};

}  // namespace quill
