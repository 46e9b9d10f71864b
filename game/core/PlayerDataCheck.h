#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quill {

class LevelConfig;
struct PlayerData;

/// Checks a player's record against what the game can produce with the configured levels.
///
/// Two kinds of fault. A record whose shape does not fit (its level is not configured, it holds
/// no record for that level) cannot be played at all: `Unplayable` says why. A value the game can
/// never reach (negative money, a star count past 3, an upgrade level past the end of a track
/// that has since been shortened, a number that is not finite) is brought to the nearest sound
/// value by `Repair`, which says what it changed, so that a player keeps everything else.
class PlayerDataCheck {
  public:
    /// Why `record` cannot be played with `levels`, or "" when it can.
    static std::string Unplayable(const PlayerData& record, const std::vector<LevelConfig>& levels);

    /// Brings every value of a playable `record` that the game cannot produce into its range: a
    /// number that is not finite to the nearest finite one (NaN to 0), negative money, diamonds
    /// and gold to 0, stars into 0..3, the star level into 1..`MaxLevelStar`, the current level's
    /// upgrade levels into their tracks (past the end: the last row) and its task stars into
    /// 0..5. Pads the current level's per-machine lists when the level has gained machines (not a
    /// fault). Returns one line per change, naming the field, the value found and the value set.
    static std::vector<std::string> Repair(PlayerData& record, const std::vector<LevelConfig>& levels);

    /// Sets every number of `record` that is not finite to the nearest finite one (NaN to 0), so
    /// that the record can be written and read back. One line per change, as `Repair`.
    static std::vector<std::string> ClampNonFinite(PlayerData& record);

    /// The highest star level `levelCount` levels offer: a new player's, plus one for every four
    /// task stars of every level.
    static int MaxLevelStar(std::size_t levelCount);

    /// `value` within the finite doubles (infinities to the largest finite value of their sign);
    /// NaN gives `ifNaN`.
    static double Finite(double value, double ifNaN);
    /// `value` within the finite floats, as `Finite`.
    static float FiniteFloat(double value, float ifNaN);
};

}  // namespace quill
