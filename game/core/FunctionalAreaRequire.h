#pragma once

#include <string>

#include "game/core/ContentRange.h"

namespace quill {

/// What a cycle-time or staff row asks for beside its price. Carried by the tables; not checked
/// by the game.
struct FunctionalAreaRequire {
    std::string CardID_;
    int RequiredLevel_ = 0;

    const std::string& CardID() const { return CardID_; }
    int RequiredLevel() const { return RequiredLevel_; }

    template <class V>
    void Fields(V& v) {
        v("_CardID", CardID_);
        v("_RequiredLevel", RequiredLevel_, ContentRange::kLevel);
    }
};

}  // namespace quill
