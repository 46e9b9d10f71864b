// game.json: the tuning times and colours of the game core.

#include <cstddef>
#include <cstdint>

#include "game/core/CoreContent.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (quill::fuzz::SilenceLog(), true);
    (void)ready;
    quill::GameConfig config;
    (void)quill::CoreContent::LoadGameConfig(quill::fuzz::WriteScratchFile("game.json", data, size), config);
    return 0;
}
