// A machine file (config/machines/*.json): a line's recipe and its two upgrade tracks. Loaded as
// entry 0 of a level (whose id is not matched to a line), and when that loads, once more as the
// entry of the line its id names (1 to 3) and of line 1; then every upgrade property is asked for
// records at the track's first rows, its end and beyond.

#include <cstddef>
#include <cstdint>

#include "game/core/CoreContent.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tests/fuzz/support/UpgradeProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (quill::fuzz::SilenceLog(), true);
    (void)ready;
    const auto file = quill::fuzz::WriteScratchFile("machine.json", data, size);
    quill::FunctionalAreaConfig machine;
    if (!quill::CoreContent::LoadMachine(file, 0, machine)) return 0;
    const int ownLine =
        machine.ID_.size() == 1 && machine.ID_[0] >= '1' && machine.ID_[0] <= '3' ? machine.ID_[0] - '0' : 1;
    for (int lineId : {ownLine, 1}) (void)quill::CoreContent::LoadMachine(file, lineId, machine);
    const int rows = static_cast<int>(machine.ListIncomeUpgrade_.size());
    for (const quill::LevelUpgradeData& record : quill::fuzz::ProbeRecords(rows, 4))
        quill::fuzz::ProbeMachine(machine, record);
    return 0;
}
