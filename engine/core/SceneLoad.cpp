/*
 * Turns a background load's stage counts and flags into the one progress number callers poll.
 */
#include "engine/core/SceneLoad.h"

namespace engine {

float SceneLoad::Progress() const {
    if (done_ && !abandoned_) return 1.0f;
    if (stageCount_ <= 0) return kReadyProgress;
    // With 2 of 4 stages done this gives 0.9 * 2 / 4 = 0.45.
    return kReadyProgress * static_cast<float>(stagesDone_) / static_cast<float>(stageCount_);
}

}  // namespace engine
