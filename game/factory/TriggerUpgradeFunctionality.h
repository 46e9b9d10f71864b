#pragma once

#include "game/factory/FunctionalTriggerZone.h"

namespace quill {

/// The upgrade pad: stepping on it (once the tutorial is over) opens the machine upgrade panel
/// with the machine's configuration; stepping off closes it.
class TriggerUpgradeFunctionality : public FunctionalTriggerZone {
  public:
    void OnEnterArea() override;
    void OnExitArea() override;
};

}  // namespace quill
