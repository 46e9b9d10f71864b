#pragma once

#include <filesystem>
#include <string_view>

#include "engine/storage/Json.h"
#include "game/combat/EnemyDatabase.h"

namespace quill {

/// Reads the monster zone files:
///
///     { "normal": { kind }, "golden": { kind }, "merchant": { kind } }
///
/// where a kind has every key of `EnemyDatabase` ("enemyBehaviorType" as "Neutral", "Unstable" or
/// "Danger"; "_IngredientID" 1 to 3; "sprite" an atlas sprite id). Checked once, at load: every key
/// present, hp above 0, atk 0 or more, times and speeds above 0 (all finite and bounded), the drop
/// texts well formed with known special kinds whose rates add up to at most 100. An error names the
/// file and the field ("content/enemies/jelly.json: field golden.hp: must be above 0"); on error
/// the output is left alone.
class EnemyContent {
  public:
    /// The shipped file of zone `zoneId` (1 jelly, 2 caramel, 3 ice cream); empty for another id.
    static std::filesystem::path DefaultZoneFile(int zoneId);
    static engine::JsonResult LoadZone(const std::filesystem::path& file, EnemyKinds& out);
    /// The same from text; `sourceName` stands for the file in errors. The entry point of fuzzing.
    static engine::JsonResult ParseZone(std::string_view text, std::string_view sourceName, EnemyKinds& out);
    /// Checks one kind read some other way; `field` prefixes the field names in the error.
    static engine::JsonResult CheckKind(std::string_view sourceName, std::string_view field,
                                        const EnemyDatabase& kind);
};

}  // namespace quill
