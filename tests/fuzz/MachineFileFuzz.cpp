// A machine file (config/machines/*.json): a line's recipe and its two upgrade tracks. Loaded as
// entry 0 of a level (whose id is not matched to a line, and which the game never reads), and when
// that loads, once more as the machine of line 1 and of the line its id names. A machine that
// loads as a line's has every upgrade property asked for records at its tracks' first rows, their
// end and beyond.

#include <cstddef>
#include <cstdint>

#include "game/core/CoreContent.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tests/fuzz/support/UpgradeProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (quill::fuzz::SilenceLog(), true);
    (void)ready;
    const auto file = quill::fuzz::WriteScratchFile("machine.json", data, size);
    quill::FunctionalAreaConfig unread;
    if (!quill::CoreContent::LoadMachine(file, 0, unread)) return 0;
    const char digit = unread.ID_.empty() ? '1' : unread.ID_.back();
    const int ownLine = digit >= '1' && digit <= '3' ? digit - '0' : 1;
    for (int lineId : {1, ownLine}) {
        quill::FunctionalAreaConfig machine;
        if (!quill::CoreContent::LoadMachine(file, lineId, machine)) continue;
        for (const size_t rows : {machine.ListIncomeUpgrade_.size(), machine.ListProductUpgrade_.size()}) {
            for (const quill::LevelUpgradeData& record : quill::fuzz::ProbeRecords(static_cast<int>(rows), 4))
                quill::fuzz::ProbeMachine(machine, record);
        }
        if (lineId == ownLine) break;
    }
    return 0;
}
