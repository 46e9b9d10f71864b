#include "game/factory/TriggerGiveIngredients.h"

namespace quill {

void TriggerGiveIngredients::StayAreaSequence() {}

}  // namespace quill
