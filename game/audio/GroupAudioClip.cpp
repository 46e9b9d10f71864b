/*
 * Chooses which clip name of a group to play and returns it by reference, without copying.
 */
#include "game/audio/GroupAudioClip.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace quill {

const std::string& GroupAudioClip::Pick(int index, engine::Random& random) const {
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    if (AudioClipList_.empty()) return kNone;
    const int last = static_cast<int>(AudioClipList_.size()) - 1;
    // Only -1 draws at random; with three clips, index 7 gives clip 2 and -5 gives clip 0.
    const int chosen = index == -1 ? random.Range(0, last + 1) : std::clamp(index, 0, last);
    return AudioClipList_[static_cast<size_t>(chosen)];
}

}  // namespace quill
