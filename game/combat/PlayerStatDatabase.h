#pragma once

#include <filesystem>

#include "engine/storage/Json.h"
#include "game/core/ContentRange.h"

namespace quill {

/// The chef's base stats, a content asset (content/config/player_stats.json). The defaults are
/// the values the game falls back on when the file cannot be read. Hit points and attack are
/// plain numbers; `critRate` is a percentage chance, `critDmg` a percentage of the attack,
/// `bagCapacity` items, `moveSpeed` world units per second.
struct PlayerStatDatabase {
    float hp = 100;
    float atk = 10;
    float critRate = 5;
    float critDmg = 150;
    float bagCapacity = 20;
    float moveSpeed = 3;

    /// The shipped file: `ContentDir()` / config / player_stats.json.
    static std::filesystem::path DefaultFile();
    /// Reads `file` into `out`. Every one of the six keys must be present and within its range:
    /// hit points and attack 0 to 10^9, `critRate` 0 to 100, `critDmg` 0 to 10000, `bagCapacity`
    /// above 0 up to what a stack holds (1000), `moveSpeed` above 0 up to 100. On failure `out` is
    /// unchanged and the error names the file and the field.
    static engine::JsonResult Load(const std::filesystem::path& file, PlayerStatDatabase& out);

    static constexpr engine::JsonRange kPoints = engine::JsonRange::Between(0, 1e9);
    static constexpr engine::JsonRange kPercentChance = engine::JsonRange::Between(0, 100);
    static constexpr engine::JsonRange kPercentOfAttack = engine::JsonRange::Between(0, 10000);
    static constexpr engine::JsonRange kBagCapacity = engine::JsonRange::Above(0, ContentRange::kMaxStack);
    static constexpr engine::JsonRange kMoveSpeed = engine::JsonRange::Above(0, 100);

    template <class V>
    void Fields(V& v) {
        v("hp", hp, kPoints);
        v("atk", atk, kPoints);
        v("critRate", critRate, kPercentChance);
        v("critDmg", critDmg, kPercentOfAttack);
        v("bagCapacity", bagCapacity, kBagCapacity);
        v("moveSpeed", moveSpeed, kMoveSpeed);
    }
};

}  // namespace quill
