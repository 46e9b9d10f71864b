#pragma once

#include <string_view>
#include <vector>

#include "game/core/ContentRange.h"
#include "game/core/GameEnum.h"

namespace quill {

/// A reward carried by an upgrade row. The tables keep it; no game logic pays it out yet.
struct RewardModel {
    GameEnum::ResourceType ResourceType_ = GameEnum::ResourceType::Money;
    int Amount_ = 0;
    /// The values of `ResourceType`.
    static constexpr engine::JsonRange kResourceType =
        engine::JsonRange::Between(0, static_cast<double>(GameEnum::ResourceType::SkillPoint));

    GameEnum::ResourceType ResourceType() const { return ResourceType_; }
    int Amount() const { return Amount_; }

    /// The rewards of an authored bonus text "amount_resourceType" ("50_1" is 50 diamonds); none
    /// for "". A text that is not two decimal integers gives none and logs an error.
    static std::vector<RewardModel> FromBonus(std::string_view bonus);

    template <class V>
    void Fields(V& v) {
        v("_ResourceType", ResourceType_, kResourceType);
        v("_Amount", Amount_, ContentRange::kAmount);
    }
};

}  // namespace quill
