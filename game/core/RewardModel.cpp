/*
 * Turns a bonus text into at most one reward, and logs a text that does not fit.
 */
#include "game/core/RewardModel.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"

namespace quill {

namespace {

bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so ptr must reach the end: "50x" is
    // refused.
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::vector<RewardModel> RewardModel::FromBonus(std::string_view bonus) {
    if (bonus.empty()) return {};
    // Only the first '_' splits: "50_1_2" leaves "1_2", which fails as an integer.
    const size_t split = bonus.find('_');
    int amount = 0;
    int type = 0;
    if (split == std::string_view::npos || !ParseInt(bonus.substr(0, split), amount) ||
        !ParseInt(bonus.substr(split + 1), type)) {
        engine::Log::Error("Bonus text '" + std::string(bonus) +
                           "' is not amount_resourceType; no reward added");
        return {};
    }
    return {RewardModel{static_cast<GameEnum::ResourceType>(type), amount}};
}

}  // namespace quill
