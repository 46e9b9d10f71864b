// content/enemies/<zone>.json: a monster zone's normal, golden and merchant kinds.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/combat/EnemyContent.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (quill::fuzz::SilenceLog(), true);
    (void)ready;
    quill::EnemyKinds kinds;
    // The length travels with the pointer because the fuzzer's buffer has no terminating zero; the
    // view borrows those bytes and is valid only during this call.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)quill::EnemyContent::ParseZone(text, "jelly.json", kinds);
    return 0;
}
