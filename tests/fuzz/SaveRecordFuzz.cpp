// The stored player record: a text under "PlayerData" in the preference store, read by the data
// manager at start-up. The input is that text. The real hub loads it (the mapper, the record
// check, the fallback to a new player), then every upgrade property the game reads from the
// loaded record is asked once, and a record that was loaded must write out and read back to the
// same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/Json.h"
#include "game/core/Constant.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/HubBuilder.h"
#include "game/core/PlayerData.h"
#include "game/core/PreferenceService.h"
#include "game/core/RunState.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tests/fuzz/support/UpgradeProbe.h"

namespace {

using namespace quill;

/// One hub for the whole run, on the world's in-memory preference store; each input is loaded
/// by calling the start-up load again.
struct Hub {
    Hub() {
        fuzz::SilenceLog();
        game::ResetRunState();
        engine::Random::Shared().Seed(1);
        CoreContent content;
        if (!CoreContent::Load(ContentDir(), content)) std::abort();  // the shipped content must load
        HubBuilder::Build(world, std::move(content));
    }
    engine::World world;
};

/// What the game reads from the record of the current level, for every line and the desk.
void AskEverything() {
    const LevelConfig& level = DataManager::CurrentLeveConfig();
    const LevelUpgradeData& record = PlayerData::CurrentLevelUpdateData();
    for (int line = 1; line < static_cast<int>(level.ListFunctionalAreaConfig_.size()); ++line)
        fuzz::ProbeMachine(level.Machine(line), record);
    fuzz::ProbeDesk(level.PayOffConfig_, record);
    (void)DataManager::GetAverageMoneyUpgrade();
}

/// The loaded record is saved as the mapper writes it; that text must read back to itself.
void CheckRoundTrip() {
    const std::string written = PlayerData::SerializePlayerData();
    PlayerData back;
    if (!DataManager::DeserializePlayerData(written, back)) std::abort();
    if (engine::Json::Write(back) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Hub* hub = new Hub;  // kept to the end of the process, as the game's hub is
    // A fresh store for each start: damaged records are kept aside under keys of their own, and
    // millions of them would pile up in one store.
    hub->world.Service<PreferenceService>().Install(engine::Preferences::InMemory());
    engine::Preferences& prefs = PreferenceService::Of(hub->world);
    prefs.SetString(Constant::Pre_PlayerData, std::string(fuzz::AsText(data, size)));
    GM::DataManager().LoadLocalData();
    AskEverything();
    // A stored text that was used stays under its key; a damaged one is moved away, and the new
    // player's record that replaces it is not stored before the tutorial ends.
    if (size > 0 && prefs.Has(Constant::Pre_PlayerData)) CheckRoundTrip();
    return 0;
}
