#pragma once

#include <vector>

#include "game/core/FunctionalAreaConfig.h"
#include "game/core/PayOffConfig.h"

namespace quill {

/// One level's economy: its three machines and its cash desk. Loaded from content and read only.
class LevelConfig {
  public:
    /// Entries a level's machine list has at least: entry 0 unused, then lines 1..3.
    static constexpr int kMachineEntries = 4;

    int Level_ = 0;
    /// Entry k (1, 2, 3) is the machine of line k. Entry 0 is not read, but the list's length is
    /// the length of a new level record's per-machine lists.
    std::vector<FunctionalAreaConfig> ListFunctionalAreaConfig_;
    quill::PayOffConfig PayOffConfig_;
    /// Index of the following level in the data manager's level list; -1 when there is none.
    int NextLevel_ = -1;

    int Level() const { return Level_; }
    const std::vector<FunctionalAreaConfig>& ListFunctionalAreaConfig() const {
        return ListFunctionalAreaConfig_;
    }
    const quill::PayOffConfig& PayOffConfig() const { return PayOffConfig_; }
    /// The machine of line `lineId` (1..3).
    const FunctionalAreaConfig& Machine(int lineId) const;
    /// The following level among `levels`, or nullptr.
    const LevelConfig* NextLevel(const std::vector<LevelConfig>& levels) const;
    /// The following level among the live data manager's levels, or nullptr.
    const LevelConfig* NextLevel() const;
};

}  // namespace quill
