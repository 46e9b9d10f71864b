// player_stats.json: the chef's base stats.

#include <cstddef>
#include <cstdint>

#include "game/combat/PlayerStatDatabase.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static's initialiser runs once per process, so the log is silenced at the first input; the
    // comma expression supplies the value to store.
    static const bool ready = (quill::fuzz::SilenceLog(), true);
    (void)ready;
    quill::PlayerStatDatabase stats;
    (void)quill::PlayerStatDatabase::Load(quill::fuzz::WriteScratchFile("player_stats.json", data, size),
                                          stats);
    return 0;
}
