#pragma once

#include "game/core/ContentRange.h"
#include "game/core/FunctionalAreaRequire.h"

namespace quill {

/// Row of the cash desk's staff track: row i is staff level i.
struct PayOffStaff {
    int Level_ = 0;
    /// Diamonds to reach this row; -1 = cannot be bought.
    double Price_ = 0;
    /// Cashiers working at this row.
    int StaffCount_ = 0;
    /// Cashiers a desk may have.
    static constexpr engine::JsonRange kStaffCount = engine::JsonRange::Between(0, 100);
    FunctionalAreaRequire Require_;

    const FunctionalAreaRequire& Require() const { return Require_; }

    template <class V>
    void Fields(V& v) {
        v("_Level", Level_, ContentRange::kLevel);
        v("_Price", Price_, ContentRange::kDiamondPrice);
        v("_StaffCount", StaffCount_, kStaffCount);
        v("_Require", Require_);
    }
};

}  // namespace quill
