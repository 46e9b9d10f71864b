// A cash-desk file (config/paydesks/*.json): the desk's process-time and staff tracks, then every
// upgrade property for records at the tracks' first rows, their end and beyond.

#include <cstddef>
#include <cstdint>

#include "game/core/CoreContent.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tests/fuzz/support/UpgradeProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (quill::fuzz::SilenceLog(), true);
    (void)ready;
    quill::PayOffConfig desk;
    if (!quill::CoreContent::LoadPayOff(quill::fuzz::WriteScratchFile("paydesk.json", data, size), desk))
        return 0;
    for (const size_t rows : {desk.ListProcessUpgrade_.size(), desk.ListStaffUpgrade_.size()}) {
        for (const quill::LevelUpgradeData& record : quill::fuzz::ProbeRecords(static_cast<int>(rows), 4))
            quill::fuzz::ProbeDesk(desk, record);
    }
    return 0;
}
