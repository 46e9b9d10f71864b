#pragma once

#include "game/combat/PlayerController.h"
#include "game/combat/SkillEffect.h"

namespace quill {

/// A skill effect on `critRate`: the chance of a critical hit.
class IncreaseCritRateEffect final : public SkillEffect {
  public:
    Stat& TargetStat(PlayerController& player) const override { return player.critRate; }
    const char* StatName() const override { return "critical chance"; }
};

}  // namespace quill
