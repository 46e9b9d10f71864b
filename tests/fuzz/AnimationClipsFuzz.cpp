// An animation file (content/anim/*.json): one controller's clips, states and transitions. A
// controller that loads has every state's clip sampled across its length and past both ends, as
// an animator does.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/anim/AnimationLibrary.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (quill::fuzz::SilenceLog(), true);
    (void)ready;
    engine::AnimationLibrary library;
    if (!library.LoadFile(quill::fuzz::WriteScratchFile("anim/fuzz.json", data, size).string())) return 0;
    const std::shared_ptr<const engine::AnimatorController> controller = library.Controller("fuzz");
    for (int s = 0; s < controller->StateCount(); ++s) {
        const engine::AnimatorState& state = controller->State(s);
        (void)state.Length();
        const float length = state.clip->Length();
        for (float t : {-1.0f, 0.0f, 0.25f * length, 0.5f * length, length, 2 * length})
            (void)state.clip->SamplePose(t);
    }
    return 0;
}
