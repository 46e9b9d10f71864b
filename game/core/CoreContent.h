#pragma once

#include <filesystem>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/BundleConfig.h"
#include "game/core/FunctionalAreaConfig.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelConfig.h"
#include "game/core/PayOffConfig.h"
#include "game/core/SpriteConfig.h"
#include "game/core/TrackingConfig.h"

namespace quill {

/// The game core's configuration, read from JSON files under `<content>/config/` and checked
/// once, at load:
///   game.json      the GameConfig (tuning times, colours as "#RRGGBB[AA]");
///   sprites.json   the SpriteConfig (sprite ids of the engine's atlas);
///   levels.json    {"_ListLevelConfigData": ["levels/level_0.json", ...]}: one level file per level;
///   a level file   {"_Level", "_ListFunctionalAreaConfig": ["", "machines/....json", ...],
///                   "_PayOffConfig": "paydesks/....json", "_NextLevel": index or -1};
///   machines/ and paydesks/ hold one machine or cash desk each;
///   tracking.json  the TrackingConfig (advert location keys);
///   bundles.json   the BundleConfig (addresses "http://" or "https://", or empty; a folder name).
/// File references are relative to `<content>/config/`. Entry 0 of a level's machine list is not
/// read; "" there stands for an unused placeholder.
///
/// Every number has a range (`ContentRange`: times, prices, incomes, counts, levels), checked as
/// it is read. Every error names the file and the field ("…/level_0.json: field
/// _ListFunctionalAreaConfig: needs at least 4 entries …", "…/game.json: field _TimeLoadingMin:
/// 1e+30 is out of range (0 to 60)"); on error nothing is returned.
struct CoreContent {
    GameConfig gameConfig;
    SpriteConfig spriteConfig;
    std::vector<LevelConfig> levels;
    TrackingConfig trackingConfig;
    BundleConfig bundleConfig;

    /// Loads everything under `contentDir` into `out` (left alone on error).
    static engine::JsonResult Load(const std::filesystem::path& contentDir, CoreContent& out);

    static engine::JsonResult LoadGameConfig(const std::filesystem::path& file, GameConfig& out);
    static engine::JsonResult LoadSpriteConfig(const std::filesystem::path& file, SpriteConfig& out);
    /// A level file and the machine and cash-desk files it names, relative to `configDir`.
    static engine::JsonResult LoadLevelConfig(const std::filesystem::path& file,
                                              const std::filesystem::path& configDir, LevelConfig& out);
    /// A machine file; `lineId` is the entry it fills in its level (its id must be that number).
    static engine::JsonResult LoadMachine(const std::filesystem::path& file, int lineId,
                                          FunctionalAreaConfig& out);
    static engine::JsonResult LoadTrackingConfig(const std::filesystem::path& file, TrackingConfig& out);
    static engine::JsonResult LoadBundleConfig(const std::filesystem::path& file, BundleConfig& out);
    static engine::JsonResult LoadPayOff(const std::filesystem::path& file, PayOffConfig& out);
};

}  // namespace quill
