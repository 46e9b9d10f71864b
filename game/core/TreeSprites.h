#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quill {

/// A tree's pictures by remaining hit points.
struct TreeSprites {
    std::vector<std::string> ListTreeSprite_;  ///< Sprite ids, entry = hit points.

    /// Entry min(hp, last); past the list the last picture stands. Empty when the list is.
    std::string_view GetSprite(int hp) const;

    template <class V>
    void Fields(V& v) {
        v("_ListTreeSprite", ListTreeSprite_);
    }
};

}  // namespace quill
