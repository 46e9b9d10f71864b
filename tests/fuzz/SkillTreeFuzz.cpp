// skills.json: the skill nodes, their prerequisites, costs and effects.

#include <cstddef>
#include <cstdint>

#include "game/combat/SkillTreeContent.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (quill::fuzz::SilenceLog(), true);
    (void)ready;
    // A fresh object for each input, so nothing loaded from one can reach the next; the load's
    // result is dropped because a refused file is a normal outcome.
    quill::SkillTreeContent content;
    (void)quill::SkillTreeContent::Load(quill::fuzz::WriteScratchFile("skills.json", data, size), content);
    return 0;
}
