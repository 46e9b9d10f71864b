// levels.json: the list of level files. The input replaces levels.json in a copy of the shipped
// configuration folder, and the whole configuration is loaded, so the level, machine and cash-desk
// files it names are the shipped ones (or whatever else the input names).

#include <cstddef>
#include <cstdint>

#include "game/core/CoreContent.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tests/fuzz/support/UpgradeProbe.h"

namespace {

bool Setup() {
    quill::fuzz::SilenceLog();
    quill::fuzz::CopyContent("config");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Setup();
    (void)ready;
    quill::fuzz::WriteScratchFile("config/levels.json", data, size);
    quill::CoreContent content;
    if (!quill::CoreContent::Load(quill::fuzz::ScratchDir(), content)) return 0;
    for (const quill::LevelConfig& level : content.levels) {
        (void)level.NextLevel(content.levels);
        const quill::LevelUpgradeData record = quill::fuzz::ProbeRecords(1, 4).front();
        for (int line = 1; line < static_cast<int>(level.ListFunctionalAreaConfig_.size()); ++line)
            quill::fuzz::ProbeMachine(level.Machine(line), record);
    }
    return 0;
}
