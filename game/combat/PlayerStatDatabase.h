#pragma once

#include <filesystem>

#include "engine/storage/Json.h"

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
    /// Reads `file` into `out`. Every one of the six keys must be present; none may be negative,
    /// and `bagCapacity` and `moveSpeed` must be above 0. On failure `out` is unchanged and the
    /// error names the file and the field.
    static engine::JsonResult Load(const std::filesystem::path& file, PlayerStatDatabase& out);

    template <class V>
    void Fields(V& v) {
        v("hp", hp);
        v("atk", atk);
        v("critRate", critRate);
        v("critDmg", critDmg);
        v("bagCapacity", bagCapacity);
        v("moveSpeed", moveSpeed);
    }
};

}  // namespace quill
