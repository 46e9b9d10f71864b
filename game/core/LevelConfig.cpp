/*
 * Looks up a level's machine by line and its following level by stored index.
 */
#include "game/core/LevelConfig.h"

#include <cassert>

#include "game/core/DataManager.h"
#include "game/core/GM.h"

namespace quill {

const FunctionalAreaConfig& LevelConfig::Machine(int lineId) const {
    assert(lineId >= 1 && lineId < static_cast<int>(ListFunctionalAreaConfig_.size()));
    return ListFunctionalAreaConfig_[lineId];
}

const LevelConfig* LevelConfig::NextLevel(const std::vector<LevelConfig>& levels) const {
    // With three levels, 2 gives the last one, while 3 and -1 give nullptr.
    if (NextLevel_ < 0 || NextLevel_ >= static_cast<int>(levels.size())) return nullptr;
    return &levels[NextLevel_];
}

const LevelConfig* LevelConfig::NextLevel() const {
    return NextLevel(GM::DataManager().ListLevelConfigData());
}

}  // namespace quill
