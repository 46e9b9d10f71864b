#pragma once

#include "game/factory/FunctionalTriggerZone.h"

namespace quill {

/// The product pad: while the chef stands on it, the machine hands over one finished product
/// every `ProductionMotionTime` / 3 seconds (the first on the first physics step).
class TriggerTakeProducts : public FunctionalTriggerZone {
  public:
    void StayAreaSequence() override;
};

}  // namespace quill
