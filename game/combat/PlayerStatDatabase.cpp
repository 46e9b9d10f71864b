#include "game/combat/PlayerStatDatabase.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "game/core/ContentDir.h"

namespace quill {

namespace {

engine::JsonResult Fail(const std::filesystem::path& file, const char* field, const char* message) {
    return {false, file.string() + ": field " + field + ": " + message};
}

}  // namespace

std::filesystem::path PlayerStatDatabase::DefaultFile() {
    return ContentDir() / "config" / "player_stats.json";
}

engine::JsonResult PlayerStatDatabase::Load(const std::filesystem::path& file, PlayerStatDatabase& out) {
    // Start from NaN so a key that is absent can be told from one that is present: the mapper
    // leaves missing keys as they were, and JSON has no NaN of its own.
    constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();
    PlayerStatDatabase read{kMissing, kMissing, kMissing, kMissing, kMissing, kMissing};
    if (engine::JsonResult result = engine::Json::ReadFile(file, read); !result) return result;

    const std::pair<const char*, float> values[] = {
        {"hp", read.hp},
        {"atk", read.atk},
        {"critRate", read.critRate},
        {"critDmg", read.critDmg},
        {"bagCapacity", read.bagCapacity},
        {"moveSpeed", read.moveSpeed},
    };
    // The ranges were checked as the values were read.
    for (const auto& [field, value] : values) {
        if (std::isnan(value)) return Fail(file, field, "missing");
    }
    out = read;
    return {};
}

}  // namespace quill
