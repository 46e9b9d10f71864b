/*
 * Plays clips through SDL_mixer: a clip is converted to the output format, cached as a mixer chunk
 * and started on a free channel, with channel 0 set apart for music. `channels_` mirrors the
 * mixer's channels by index and holds each voice's own volume, bus and hold mark, from which the
 * heard volume and the pause state are rebuilt when global settings change. A voice handle is
 * honoured only while it matches the record of its channel. `Open` must succeed before anything
 * plays.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

namespace {
constexpr int kMusicChannel = 0;
// At 44100 Hz a buffer of 1024 frames lasts about 23 ms; a smaller one would react sooner but run
// dry more easily.
constexpr int kBufferFrames = 1024;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

/// Balance pan: the far side fades, the near side stays full.
void SetPan(int channel, float pan) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // At pan 0.5 the left side gets 127.5, rounded to 128, and the right is capped at 255; at pan
    // 0 both are 255.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
}

/// Voice handles carry their channel in the low byte and a serial above it.
uint64_t MakeVoiceId(uint64_t serial, int channel) { return (serial << 8) | static_cast<uint64_t>(channel); }
// Serial 5 on channel 3 makes the id (5 << 8) | 3 = 1283, and 1283 & 0xFF gives back 3.
int ChannelOfId(uint64_t id) { return static_cast<int>(id & 0xFF); }
}  // namespace

MixerAudioDevice::MixerAudioDevice(int channels) : voiceChannels_(channels) {
    // Voices use channels 1 to `channels`, and each index has to fit the low byte of a voice id.
    assert(channels > 0 && channels < 255);
}

MixerAudioDevice::~MixerAudioDevice() { Close(); }

bool MixerAudioDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Format("Audio: SDL audio init failed: {0}", SDL_GetError()));
        return false;
    }
    if (Mix_OpenAudio(AudioClip::kDefaultSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Log::Warning(Format("Audio: opening the mixer on '{0}' failed: {1}",
                            SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", Mix_GetError()));
        // Gives back the reference taken above, so that a second attempt can initialize audio
        // again and pick up a changed driver hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool MixerAudioDevice::Open() {
    if (open_) return true;
    if (!TryOpen()) {
        // No usable sound device (a server, a container): play into SDL's dummy output instead.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!TryOpen()) {
            Log::Error("Audio: no audio output, not even the dummy driver; sound is off");
            return false;
        }
    }
    int channelsOut = 2;
    // The device may run at another rate, format or channel count than asked for; `ChunkFor`
    // converts to the values read here.
    Mix_QuerySpec(&rate_, &format_, &channelsOut);
    outputChannels_ = channelsOut;
    // One channel more than the voices, for the music. The reservation keeps the mixer's own
    // free-channel search off channel 0; `FreeChannel` skips it by itself.
    Mix_AllocateChannels(voiceChannels_ + 1);
    Mix_ReserveChannels(1);
    channels_.assign(static_cast<size_t>(voiceChannels_ + 1), Channel{});
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "unknown";
    open_ = true;
    Log::Info(Format("Audio: driver '{0}', {1} Hz, {2} channels out, {3} voices", driver_, rate_, outputChannels_,
                     voiceChannels_));
    if (IsAllPaused()) ApplyPause();
    return true;
}

void MixerAudioDevice::Close() {
    if (!open_) return;
    // Halting comes first because playing channels still read the sample bytes that are freed
    // below.
    Mix_HaltChannel(-1);
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second.chunk);
    chunks_.clear();
    channels_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    driver_.clear();
}

bool MixerAudioDevice::ChunkInUse(const Mix_Chunk* chunk) const {
    for (size_t i = 0; i < channels_.size(); ++i) {
        // A record keeps its chunk pointer after the sound has ended, so the mixer is asked too.
        // It reports a paused channel as playing, which protects held voices.
        if (channels_[i].chunk == chunk && Mix_Playing(static_cast<int>(i))) return true;
    }
    return false;
}

void MixerAudioDevice::DropUnusedChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // An expired key means that no owner of the clip's sample data is left. A chunk that is
        // still sounding stays until a later sweep.
        if (it->first.expired() && !ChunkInUse(it->second.chunk)) {
            for (Channel& c : channels_) {
                if (c.chunk == it->second.chunk) c.chunk = nullptr;
            }
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
    // The cache compares keys by ownership, so clips that share their sample data share one chunk,
    // and a key keeps its place in the map after it expires. Dead entries are swept only on a
    // miss, just before the cache would grow.
    const std::weak_ptr<const void> key = clip.DataHandle();
    auto found = chunks_.find(key);
    if (found != chunks_.end()) return found->second.chunk;
    DropUnusedChunks();

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(), format_,
                          static_cast<Uint8>(outputChannels_), rate_) < 0) {
        Log::Error(Format("Audio: cannot convert clip '{0}': {1}", clip.Name(), SDL_GetError()));
        return nullptr;
    }
    const size_t inBytes = clip.Samples().size() * sizeof(float);
    CachedChunk cached;
    // SDL converts in place, so the buffer must hold the largest intermediate stage: 1000 mono
    // floats are 4000 bytes, and a `len_mult` of 2 makes that 8000.
    cached.bytes.resize(inBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(cached.bytes.data(), clip.Samples().data(), inBytes);
    cvt.buf = cached.bytes.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error(Format("Audio: cannot convert clip '{0}': {1}", clip.Name(), SDL_GetError()));
        return nullptr;
    }
    cached.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk points into `bytes` without copying them, so the vector must have its final size
    // by now.
    cached.chunk = Mix_QuickLoad_RAW(cached.bytes.data(), static_cast<Uint32>(cached.bytes.size()));
    if (!cached.chunk) {
        Log::Error(Format("Audio: cannot make a mixer chunk of clip '{0}': {1}", clip.Name(), Mix_GetError()));
        return nullptr;
    }
    Mix_Chunk* chunk = cached.chunk;
    // Moving the vector hands over its heap storage, so the chunk's pointer stays valid inside the
    // map.
    chunks_.emplace(key, std::move(cached));
    return chunk;
}

int MixerAudioDevice::FreeChannel() const {
    for (int i = kMusicChannel + 1; i < static_cast<int>(channels_.size()); ++i) {
        if (!Mix_Playing(i)) return i;
    }
    return -1;
}

int MixerAudioDevice::ChannelOf(AudioVoice voice) const {
    if (!open_ || !voice) return -1;
    const int channel = ChannelOfId(voice.id);
    // If channel 3 went from serial 5 to serial 9, its record holds 2307, and the old handle 1283
    // is refused instead of acting on the newer sound.
    if (channel >= static_cast<int>(channels_.size()) || channels_[static_cast<size_t>(channel)].voice != voice.id) {
        return -1;
    }
    return Mix_Playing(channel) ? channel : -1;
}

void MixerAudioDevice::StartOn(int channel, Mix_Chunk* chunk, const PlayOptions& options) {
    Channel& c = channels_[static_cast<size_t>(channel)];
    // The fresh serial makes older handles to this channel stale.
    c.voice = MakeVoiceId(NextSerial(), channel);
    c.volume = std::clamp(options.volume, 0.0f, 1.0f);
    c.bus = options.bus;
    c.held = false;
    c.chunk = chunk;
    // Start silent when everything is held, so not a single buffer leaks out before the pause.
    Mix_Volume(channel, IsAllPaused() ? 0 : MixerVolume(HeardVolume(c.bus, c.volume)));
    SetPan(channel, options.pan);
    Mix_PlayChannel(channel, chunk, options.loop ? -1 : 0);
    // The channel can be paused only once it has started. After that the real volume is set, ready
    // for the resume.
    if (IsAllPaused()) {
        Mix_Pause(channel);
        ApplyVolume(channel);
    }
}

AudioVoice MixerAudioDevice::Play(const AudioClip& clip, const PlayOptions& options) {
    if (!open_ || clip.IsEmpty()) return {};
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return {};
    const int channel = FreeChannel();
    // A new sound never takes the channel of a running one, and held voices occupy theirs too.
    if (channel < 0) {
        Log::Debug(Format("Audio: every channel is busy, '{0}' dropped", clip.Name()));
        return {};
    }
    StartOn(channel, chunk, options);
    return AudioVoice{channels_[static_cast<size_t>(channel)].voice};
}

void MixerAudioDevice::Stop(AudioVoice voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioDevice::Pause(AudioVoice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    channels_[static_cast<size_t>(channel)].held = true;
    Mix_Pause(channel);
}

void MixerAudioDevice::Resume(AudioVoice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    channels_[static_cast<size_t>(channel)].held = false;
    // Under a global pause only the hold mark is cleared; restarting the channel is left to
    // `ApplyPause`.
    if (!IsAllPaused()) Mix_Resume(channel);
}

// `ChannelOf` gives -1 for a dead handle, so one comparison rules out both that and the music
// channel.
bool MixerAudioDevice::IsPlaying(AudioVoice voice) const { return ChannelOf(voice) > kMusicChannel; }

bool MixerAudioDevice::IsPaused(AudioVoice voice) const {
    const int channel = ChannelOf(voice);
    return channel > kMusicChannel && channels_[static_cast<size_t>(channel)].held;
}

void MixerAudioDevice::SetVolume(AudioVoice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel <= kMusicChannel) return;
    channels_[static_cast<size_t>(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume(channel);
}

void MixerAudioDevice::PlayMusic(const AudioClip& clip, float volume) {
    if (!open_) return;
    // The old track stops even if the new clip is empty or cannot be converted. Halting before
    // `ChunkFor` also lets its sweep free the old track's chunk.
    Mix_HaltChannel(kMusicChannel);
    if (clip.IsEmpty()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    PlayOptions options;
    options.volume = volume;
    options.loop = true;
    options.bus = AudioBus::Music;
    StartOn(kMusicChannel, chunk, options);
}

void MixerAudioDevice::StopMusic() {
    if (open_) Mix_HaltChannel(kMusicChannel);
}

void MixerAudioDevice::SetMusicVolume(float volume) {
    if (!open_) return;
    // Lasts for the current track only, as `PlayMusic` stores its own volume here.
    channels_[kMusicChannel].volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume(kMusicChannel);
}

bool MixerAudioDevice::IsMusicPlaying() const { return open_ && Mix_Playing(kMusicChannel); }

void MixerAudioDevice::StopAll() {
    if (open_) Mix_HaltChannel(-1);
}

void MixerAudioDevice::ApplyPause() {
    if (!open_) return;
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
        if (IsAllPaused()) {
            Mix_Pause(i);
        } else if (!channels_[static_cast<size_t>(i)].held) {
            Mix_Resume(i);
        }
    }
}

void MixerAudioDevice::ApplyVolume(int channel) {
    const Channel& c = channels_[static_cast<size_t>(channel)];
    // Computed from the stored volume each time, so repeated bus changes do not compound.
    Mix_Volume(channel, MixerVolume(HeardVolume(c.bus, c.volume)));
}

void MixerAudioDevice::ApplyVolumes() {
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i) ApplyVolume(i);
}

}  // namespace engine
