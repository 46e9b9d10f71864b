#include "game/factory/TriggerTakeProducts.h"

namespace quill {

void TriggerTakeProducts::StayAreaSequence() {}

}  // namespace quill
