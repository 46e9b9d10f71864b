#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/AudioManager.h"
#include "game/audio/VibrationManager.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/GM.h"
#include "game/core/HubBuilder.h"
#include "game/core/PreferenceService.h"
#include "game/core/RunState.h"
#include "tests/support/TestWorld.h"

namespace quill::test {

/// The shipped audio content; a load failure fails the test.
inline AudioConfig LoadShippedAudio() {
    AudioConfig config;
    const engine::JsonResult result = AudioConfig::LoadShipped(config);
    EXPECT_TRUE(result.ok) << result.error;
    return config;
}

/// A fresh run on a headless world (silent sound device, recording haptics, in-memory
/// preferences) with the audio manager installed on demand.
class AudioFixture : public ::testing::Test {
  protected:
    AudioFixture() {
        game::ResetRunState();
        VibrationManager::ResetClassState();
        engine::Random::Shared().Seed(99);
    }
    ~AudioFixture() override {
        VibrationManager::ResetClassState();
        game::ResetRunState();
    }

    AudioManager& Install(AudioConfig config) {
        return AudioManager::Install(world.Get(), std::move(config));
    }
    AudioManager& Install() { return Install(LoadShippedAudio()); }

    /// The hub built from the shipped content, with `audio` as its audio service.
    GM& BuildHub(AudioManager& audio) {
        CoreContent content;
        const engine::JsonResult loaded = CoreContent::Load(ContentDir(), content);
        EXPECT_TRUE(loaded.ok) << loaded.error;
        HubBuilder::Options options;
        options.audio = &audio;
        return HubBuilder::Build(world.Get(), std::move(content), std::move(options));
    }

    engine::Preferences& Prefs() { return PreferenceService::Of(world.Get()); }
    engine::AudioSystem& Audio() { return world->Service<engine::AudioSystem>(); }
    engine::SilentAudioDevice& Device() { return *Audio().Silent(); }
    /// The clip of the latest request to the device, or "" when nothing was asked.
    std::string LastPlayed() { return Device().Played().empty() ? "" : Device().Played().back().clip; }

    engine::CapturingLogSink log;
    TestWorld world;
};

}  // namespace quill::test
