#pragma once

#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace quill {

/// The variants of one sound: clip names of the engine's audio library, one of which plays each
/// time the sound is asked for.
struct GroupAudioClip {
    std::vector<std::string> AudioClipList_;

    bool IsEmpty() const { return AudioClipList_.empty(); }
    /// The clip to play: a uniformly random one from `random` when `index` is -1, else clip
    /// `index` clamped to the list (below 0 reads as 0). Empty text for an empty group.
    const std::string& Pick(int index, engine::Random& random) const;

    template <class V>
    void Fields(V& v) {
        v("_AudioClipList", AudioClipList_);
    }
};

}  // namespace quill
