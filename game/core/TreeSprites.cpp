/*
 * Clamps hit points to the list: with three sprites, -1 gives entry 0 and 7 gives entry 2.
 */
#include "game/core/TreeSprites.h"

namespace quill {

std::string_view TreeSprites::GetSprite(int hp) const {
    if (ListTreeSprite_.empty()) return {};
    const int last = static_cast<int>(ListTreeSprite_.size()) - 1;
    return ListTreeSprite_[hp < 0 ? 0 : hp > last ? last : hp];
}

}  // namespace quill
