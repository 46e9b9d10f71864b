#pragma once

#include "game/combat/PlayerController.h"
#include "game/combat/SkillEffect.h"

namespace quill {

/// A skill effect on `bagCapacity`: the most ingredients and products the chef carries.
class IncreaseBagCapacityEffect final : public SkillEffect {
  public:
    Stat& TargetStat(PlayerController& player) const override { return player.bagCapacity; }
    const char* StatName() const override { return "bag capacity"; }
};

}  // namespace quill
