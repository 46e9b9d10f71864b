#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Haptics.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class SilentAudioDevice;
class World;

/// The world's sound service (`world.Service<AudioSystem>()`): the output device, the haptics
/// and the clip library by name. It starts on a silent device and recording haptics, the
/// headless twins; the app installs the real ones with `SetDevice` / `SetHaptics`.
/// The library knows every synthesized clip of `ClipSynth` by its name and makes it on first use
/// (a tune takes a noticeable moment), besides the clips added or loaded from files.
/// Each frame it advances the device by the frame's real time (sound does not follow time scale).
class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioDevice& Device() { return *device_; }
    /// Opens `device` and uses it from now on; the old one is closed (its voices end). If it
    /// cannot open, that is logged and a silent device takes its place.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    /// The device if it is the silent one (tests read what played from it), else nullptr.
    SilentAudioDevice* Silent();

    Haptics& GetHaptics() { return *haptics_; }
    /// Replaces the haptics; the new one takes over the on/off switch.
    void SetHaptics(std::unique_ptr<Haptics> haptics);

    /// Adds or replaces the clip under its own name.
    void AddClip(AudioClip clip);
    /// Loads a WAV file as `name`; false (logged by the loader) when it gives no sound, and the
    /// library is left unchanged.
    bool LoadClip(const std::string& name, const std::string& path);
    /// The clip of `name`: an added one, else a synthesized one, else an empty clip (a warning
    /// is logged the first time a name is missed). The reference stays valid until the clip of
    /// that name is replaced.
    const AudioClip& Clip(std::string_view name);
    /// Added or synthesizable.
    bool HasClip(std::string_view name) const;
    /// Starts making every synthesized clip on a worker thread, e.g. behind a loading screen: a
    /// tune takes tens of milliseconds, several frames' worth. The clips join the library at the
    /// first frame after they are all made; one asked for before that waits for them. A clip
    /// added meanwhile stays as added. Only the first call does anything.
    void SynthesizeAll();

    /// Plays the clip of `name` once on the effects bus.
    AudioVoice PlayOneShot(std::string_view name, float volume = 1.0f, float pan = 0.0f);
    /// Loops the clip of `name` as the device's music track.
    void PlayMusic(std::string_view name, float volume = 1.0f);
    void StopMusic();

    /// Frame stage 4: takes in the synthesized clips once they are made, and advances the device.
    void FrameUpdate() override;

  private:
    using ClipBatch = std::vector<std::pair<std::string, AudioClip>>;
    /// Adds the background batch's clips that the library lacks; with `wait`, waits for the batch.
    void TakeSynthesized(bool wait);

    World& world_;
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<Haptics> haptics_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::set<std::string, std::less<>> missed_;
    /// The batch SynthesizeAll is making; invalid when none is under way.
    std::future<ClipBatch> synthesizing_;
    bool synthesisStarted_ = false;
};

}  // namespace engine
