#pragma once

#include "game/factory/FunctionalTriggerZone.h"

namespace quill {

/// The ingredient pad: while the chef stands on it, one ingredient of the machine's line leaves
/// the chef every `ProductionMotionTime` / 3 seconds (the first on the first physics step) and
/// flies into the machine, which counts it on arrival.
class TriggerGiveIngredients : public FunctionalTriggerZone {
  public:
    void StayAreaSequence() override;
};

}  // namespace quill
