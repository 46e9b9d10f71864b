// audio.json: the sound groups, the music list and the haptic patterns. A configuration that
// loads is handed to a live audio manager (on the silent device), which plays every group, every
// music and every pattern once, the way the game's buttons, scenes and hits do.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/World.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/AudioManager.h"
#include "game/audio/VibrationManager.h"
#include "game/core/GameEnum.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using namespace quill;

/// One world and one audio manager for the whole run: each loaded input replaces its lists.
struct Audio {
    Audio() {
        fuzz::SilenceLog();
        AudioConfig shipped;
        if (!AudioConfig::LoadShipped(shipped)) std::abort();
        manager = &AudioManager::Install(world, std::move(shipped));
        vibration = world.FindFirst<VibrationManager>();
        if (vibration == nullptr) std::abort();
    }
    engine::World world;
    AudioManager* manager = nullptr;
    VibrationManager* vibration = nullptr;
};

void PlayAll(Audio& audio, AudioConfig config) {
    const int groups = static_cast<int>(config.SoundOneShotList_.size());
    const int music = static_cast<int>(config.SoundBackgroundList_.size());
    const int patterns = static_cast<int>(config.HapticPatterns_.size());
    audio.manager->SetSoundOneShotList(std::move(config.SoundOneShotList_));
    audio.manager->SetSoundBackgroundList(std::move(config.SoundBackgroundList_));
    audio.vibration->SetPatterns(std::move(config.HapticPatterns_));
    // One past the list too: a sound type the file has no group for plays the last group.
    for (int type = 0; type <= groups; ++type) {
        for (int variant : {-1, 0, 1000})
            audio.manager->PlaySoundOneShot(GameEnum::UISoundType(type), variant);
    }
    for (int type = 0; type < music; ++type)
        audio.manager->PlaySoundBackground(GameEnum::SoundBackgroundType(type));
    for (int pattern = -1; pattern <= patterns; ++pattern) audio.vibration->Haptic(pattern);
    audio.world.Tick(1.0f / 70);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Audio* audio = new Audio;  // kept to the end of the process
    AudioConfig config;
    if (AudioConfig::Load(fuzz::WriteScratchFile("audio.json", data, size), config))
        PlayAll(*audio, std::move(config));
    return 0;
}
