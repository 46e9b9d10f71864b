#pragma once

#include "game/core/ContentRange.h"
#include "game/core/FunctionalAreaRequire.h"

namespace quill {

/// Row of a machine's cycle-time track: row i is cycle-time level i.
struct FunctionalAreaDuration {
    int Level_ = 0;
    /// Diamonds to reach this row; -1 = cannot be bought.
    double Price_ = 0;
    /// Seconds of game time per product cycle.
    float Duration_ = 0;
    FunctionalAreaRequire Require_;

    const FunctionalAreaRequire& Require() const { return Require_; }

    template <class V>
    void Fields(V& v) {
        v("_Level", Level_, ContentRange::kLevel);
        v("_Price", Price_, ContentRange::kDiamondPrice);
        v("_Duration", Duration_, ContentRange::kSeconds);
        v("_Require", Require_);
    }
};

}  // namespace quill
