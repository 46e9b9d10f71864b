// missions.json: the star tasks' milestone lists, checked against the shipped level's upgrade
// tables, and the panels' words. A file that loads has every task asked for its hint at every
// star count, and once for a track level past its last milestone.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/progression/MissionContent.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quill::CoreContent content = [] {
        quill::fuzz::SilenceLog();
        quill::CoreContent loaded;
        if (!quill::CoreContent::Load(quill::ContentDir(), loaded)) std::abort();
        return loaded;
    }();
    quill::MissionContent missions;
    const auto file = quill::fuzz::WriteScratchFile("missions.json", data, size);
    if (!quill::MissionContent::Load(file, content.levels.front(), missions)) return 0;
    for (const quill::FactoryMissionDescribe* task :
         {&missions.PaymentMission_, &missions.JellyMachineMission_, &missions.CaramelMachineMission_,
          &missions.IceCreamMission_}) {
        for (int stars = 0; stars <= 5; ++stars) {
            (void)task->GetDecription(stars);
            task->CheckMission(10000, stars, stars, [](bool, bool, int) {});
        }
    }
    return 0;
}
