// sprites.json: the sprite ids of the engine's atlas the game core draws with.

#include <cstddef>
#include <cstdint>

#include "game/core/CoreContent.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (quill::fuzz::SilenceLog(), true);
    (void)ready;
    quill::SpriteConfig config;
    (void)quill::CoreContent::LoadSpriteConfig(quill::fuzz::WriteScratchFile("sprites.json", data, size),
                                               config);
    return 0;
}
