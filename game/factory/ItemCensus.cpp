/*
 * Empties the three books and advances the generation, so flights launched earlier are ignored on
 * landing.
 */
#include "game/factory/ItemCensus.h"

namespace quill {

void ItemCensus::Restart() {
    Created_ = {};
    Consumed_ = {};
    InFlight_ = {};
    ++Generation_;
}

const char* ItemCensus::KindName(ItemKind kind) {
    return kind == ItemKind::Ingredient ? "ingredients" : "products";
}

}  // namespace quill
