#include "game/factory/TriggerUpgradeFunctionality.h"

namespace quill {

void TriggerUpgradeFunctionality::OnEnterArea() {}
void TriggerUpgradeFunctionality::OnExitArea() {}

}  // namespace quill
