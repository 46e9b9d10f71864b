// content/scenes/gameplay.json: where every part of the level stands. Read and checked only;
// GameplaySceneFuzz.cpp builds the level from the layouts that load.

#include <cstddef>
#include <cstdint>

#include "game/scenes/GameplayLayout.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (quill::fuzz::SilenceLog(), true);
    (void)ready;
    quill::GameplayLayout layout;
    (void)quill::GameplayLayout::Load(quill::fuzz::WriteScratchFile("gameplay.json", data, size), layout);
    return 0;
}
