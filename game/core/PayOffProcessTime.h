#pragma once

#include <string_view>
#include <vector>

#include "game/core/ContentRange.h"
#include "game/core/RewardModel.h"

namespace quill {

/// Row of the cash desk's process-time track: row i is process level i.
struct PayOffProcessTime {
    int Level_ = 0;
    /// Money to reach this row; -1 = cannot be bought.
    int Price_ = 0;
    /// Seconds of game time the desk takes per guest.
    float Duration_ = 0;
    std::vector<RewardModel> ListReward_;

    PayOffProcessTime() = default;
    /// A row with the rewards of `bonus` ("amount_resourceType", or "" for none).
    PayOffProcessTime(int level, int price, float duration, std::string_view bonus)
        : Level_(level), Price_(price), Duration_(duration), ListReward_(RewardModel::FromBonus(bonus)) {}

    const std::vector<RewardModel>& ListReward() const { return ListReward_; }

    template <class V>
    void Fields(V& v) {
        v("_Level", Level_, ContentRange::kLevel);
        v("_Price", Price_, ContentRange::kMoneyPrice);
        v("_Duration", Duration_, ContentRange::kSeconds);
        v("_ListReward", ListReward_);
    }
};

}  // namespace quill
