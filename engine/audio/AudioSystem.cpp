/*
 * Joins the clip library to the output device: a call by name goes through Clip, which finds or
 * makes the clip, and on to device_. SynthesizeAll fills the library ahead of time from a worker,
 * which only builds its own batch. The batch enters clips_ on the calling thread through
 * TakeSynthesized, from FrameUpdate or from a Clip call that cannot wait. So clips_ needs no lock.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cassert>
#include <chrono>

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

AudioSystem::~AudioSystem() {
    // A batch under way ends first: its clips are dropped with the library.
    if (synthesizing_.valid()) synthesizing_.wait();
    device_->Close();
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    assert(device);
    // The old device closes before the new one opens, so the two are not open together.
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
    // The on/off state is copied while the old haptics still exist; the next line destroys them.
    haptics->SetEnabled(haptics_->IsEnabled());
    haptics_ = std::move(haptics);
}

void AudioSystem::AddClip(AudioClip clip) {
    // The name is copied out first, since the clip itself is moved into the map in the same call.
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
        if (synthesizing_.valid()) {
            // Waiting for the batch avoids making the same clip twice. The batch covers all names
            // of ClipSynth, so the second lookup finds it.
            TakeSynthesized(true);
            found = clips_.find(name);
            if (found != clips_.end()) return found->second;
        }
        // The clip is made at the rate of the current device and kept; a later SetDevice does not
        // remake it.
        return clips_.emplace(std::string(name), ClipSynth(device_->SampleRate()).Make(name)).first->second;
    }
    // The insert succeeds only for a name not seen before, which limits the warning to once per
    // name.
    if (missed_.insert(std::string(name)).second) Log::Warning(Format("Audio: no clip named '{0}'", name));
    return kNoClip;
}

bool AudioSystem::HasClip(std::string_view name) const { return clips_.count(name) != 0 || IsSynthesized(name); }

void AudioSystem::SynthesizeAll() {
    // The flag stays set after the batch is taken, when synthesizing_ is invalid again and could
    // not tell a second call from the first.
    if (synthesisStarted_) return;
    synthesisStarted_ = true;
    // The synthesizer reads nothing shared but constant tables, and every clip carries its own
    // seed, so the clips are the same bytes as when made on the main thread.
    const int rate = device_->SampleRate();
    auto make = [rate] {
        ClipBatch batch;
        for (const std::string& name : ClipSynth::Names())
            batch.emplace_back(name, ClipSynth(rate).Make(name));
        return batch;
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A browser page without threads makes them at once, behind the screen that asked for them.
    synthesizing_ = std::async(std::launch::deferred, make);
    TakeSynthesized(true);
#else
    synthesizing_ = std::async(std::launch::async, make);
#endif
}

void AudioSystem::TakeSynthesized(bool wait) {
    if (!synthesizing_.valid()) return;
    // A wait of zero seconds only polls. A deferred future never reports ready here, so the branch
    // without threads has to pass true.
    if (!wait && synthesizing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Taking the result makes synthesizing_ invalid, so a batch is merged once. The emplace leaves
    // a name already in the library alone, which lets an added clip win.
    for (auto& [name, clip] : synthesizing_.get()) clips_.emplace(std::move(name), std::move(clip));
}

AudioVoice AudioSystem::PlayOneShot(std::string_view name, float volume, float pan) {
    return device_->PlayOneShot(Clip(name), volume, pan);
}

void AudioSystem::PlayMusic(std::string_view name, float volume) { device_->PlayMusic(Clip(name), volume); }

void AudioSystem::StopMusic() { device_->StopMusic(); }

void AudioSystem::FrameUpdate() {
    TakeSynthesized(false);
    device_->Update(world_.GetTime().UnscaledDeltaTime());
}

}  // namespace engine
