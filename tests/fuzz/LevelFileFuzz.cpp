// A level file (config/levels/*.json): its machine list, cash desk and next level. The input is
// the level file; the machine and cash-desk files it names are read from a copy of the shipped
// configuration folder.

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
    const auto configDir = quill::fuzz::ScratchDir() / "config";
    const auto file = quill::fuzz::WriteScratchFile("config/levels/fuzz_level.json", data, size);
    quill::LevelConfig level;
    if (!quill::CoreContent::LoadLevelConfig(file, configDir, level)) return 0;
    const int machines = static_cast<int>(level.ListFunctionalAreaConfig_.size());
    for (const quill::LevelUpgradeData& record : quill::fuzz::ProbeRecords(machines, machines)) {
        for (int line = 1; line < machines; ++line) quill::fuzz::ProbeMachine(level.Machine(line), record);
        quill::fuzz::ProbeDesk(level.PayOffConfig_, record);
    }
    return 0;
}
