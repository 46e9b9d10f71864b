#pragma once

#include <string_view>
#include <vector>

#include "game/core/ContentRange.h"
#include "game/core/RewardModel.h"

namespace quill {

/// Row of a machine's income track: row i is income level i.
struct FunctionalAreaIncome {
    int Level_ = 0;
    /// Money to reach this row; in row 0 the machine's unlock price; -1 = cannot be bought.
    double Price_ = 0;
    /// Money a guest pays per product of this machine.
    double Income_ = 0;
    std::vector<RewardModel> ListReward_;

    FunctionalAreaIncome() = default;
    /// A row with the rewards of `bonus` ("amount_resourceType", or "" for none).
    FunctionalAreaIncome(int level, double price, double income, std::string_view bonus)
        : Level_(level), Price_(price), Income_(income), ListReward_(RewardModel::FromBonus(bonus)) {}

    const std::vector<RewardModel>& ListReward() const { return ListReward_; }

    template <class V>
    void Fields(V& v) {
        v("_Level", Level_, ContentRange::kLevel);
        v("_Price", Price_, ContentRange::kMoneyPrice);
        v("_Income", Income_, ContentRange::kIncome);
        v("_ListReward", ListReward_);
    }
};

}  // namespace quill
