#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"

namespace engine {

namespace {
const AudioClip kNoClip;

bool IsSynthesized(std::string_view name) {
    const std::vector<std::string>& names = ClipSynth::Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

AudioSystem::AudioSystem(World& world)
    : world_(world), device_(std::make_unique<SilentAudioDevice>()), haptics_(std::make_unique<Haptics>()) {
    device_->Open();
}

AudioSystem::~AudioSystem() { device_->Close(); }

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    assert(device);
    device_->Close();
    if (!device->Open()) {
        Log::Error("Audio: the sound device did not open; continuing without sound");
        device = std::make_unique<SilentAudioDevice>();
        device->Open();
    }
    device_ = std::move(device);
}

SilentAudioDevice* AudioSystem::Silent() { return dynamic_cast<SilentAudioDevice*>(device_.get()); }

void AudioSystem::SetHaptics(std::unique_ptr<Haptics> haptics) {
    assert(haptics);
    haptics->SetEnabled(haptics_->IsEnabled());
    haptics_ = std::move(haptics);
}

void AudioSystem::AddClip(AudioClip clip) {
    std::string name = clip.Name();
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

bool AudioSystem::LoadClip(const std::string& name, const std::string& path) {
    AudioClip clip = AudioClip::LoadWav(path, name);
    if (clip.IsEmpty()) return false;
    AddClip(std::move(clip));
    return true;
}

const AudioClip& AudioSystem::Clip(std::string_view name) {
    auto found = clips_.find(name);
    if (found != clips_.end()) return found->second;
    if (IsSynthesized(name)) {
        return clips_.emplace(std::string(name), ClipSynth(device_->SampleRate()).Make(name)).first->second;
    }
    if (missed_.insert(std::string(name)).second) Log::Warning(Format("Audio: no clip named '{0}'", name));
    return kNoClip;
}

bool AudioSystem::HasClip(std::string_view name) const { return clips_.count(name) != 0 || IsSynthesized(name); }

void AudioSystem::SynthesizeAll() {
    for (const std::string& name : ClipSynth::Names()) Clip(name);
}

AudioVoice AudioSystem::PlayOneShot(std::string_view name, float volume, float pan) {
    return device_->PlayOneShot(Clip(name), volume, pan);
}

void AudioSystem::PlayMusic(std::string_view name, float volume) { device_->PlayMusic(Clip(name), volume); }

void AudioSystem::StopMusic() { device_->StopMusic(); }

void AudioSystem::FrameUpdate() { device_->Update(world_.GetTime().UnscaledDeltaTime()); }

}  // namespace engine
