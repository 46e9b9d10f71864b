/*
 * Plays clips through the page's audio object, which is reached by small JavaScript bridges and
 * known here only by integer ids. Open must succeed before anything sounds; Play and PlayMusic
 * then fetch a page buffer from BufferFor and start a source on it. Effects live in voices_ under
 * serial ids, while the single music track is held apart in music_. Close stops the sources, frees
 * the buffers and leaves the device ready to be opened again.
 */
#include "engine/audio/web/WebAudioDevice.h"

#include <emscripten.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The page side keeps buffers and sources in tables by number; 0 is "none". `quillAudio` is made
// by the page's loader (app/web/shell/quill-audio.js) before the module starts.
// The JavaScript below is not C++ to the formatter.
// clang-format off
EM_JS(int, quill_audio_open, (), { return Module.quillAudio ? Module.quillAudio.open() : 0; });
// Unlike the open call, this and the calls below don't check that quillAudio exists, so they may
// run only after an open that returned a positive rate.
EM_JS(void, quill_audio_close, (), { Module.quillAudio.close(); });
// The pointer is a byte address and HEAPF32 counts in 4-byte floats, hence the shift: address 4096
// is index 1024. subarray gives a view of the module's memory, not a copy, so the page must not
// rely on it after the call.
EM_JS(int, quill_audio_buffer, (const float* samples, int frames, int channels, int rate), {
    return Module.quillAudio.buffer(HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * channels),
                                    frames, channels, rate);
});
EM_JS(void, quill_audio_free_buffer, (int buffer), { Module.quillAudio.freeBuffer(buffer); });
EM_JS(int, quill_audio_play, (int buffer, float gain, float pan, int loop, int force),
      { return Module.quillAudio.play(buffer, gain, pan, loop != 0, force != 0); });
EM_JS(void, quill_audio_stop, (int sound), { Module.quillAudio.stop(sound); });
EM_JS(void, quill_audio_hold, (int sound, int held), { Module.quillAudio.hold(sound, held != 0); });
EM_JS(int, quill_audio_playing, (int sound), { return Module.quillAudio.playing(sound) ? 1 : 0; });
EM_JS(void, quill_audio_gain, (int sound, float gain), { Module.quillAudio.gain(sound, gain); });
EM_JS(void, quill_audio_suspend, (int suspended), { Module.quillAudio.suspend(suspended != 0); });
// clang-format on
}  // namespace

WebAudioDevice::WebAudioDevice(int channels) : channels_(channels) {}

WebAudioDevice::~WebAudioDevice() {
    Close();
}

bool WebAudioDevice::Open() {
    if (open_) return true;
    const int rate = quill_audio_open();
    if (rate <= 0) {
        Log::Warning("Audio: this browser has no Web Audio; the game plays silent");
        return false;
    }
    sampleRate_ = rate;
    open_ = true;
    // Must follow open_ = true, since ApplyPause does nothing on a closed device. It passes on a
    // pause that was requested before opening.
    ApplyPause();
    return true;
}

void WebAudioDevice::Close() {
    if (!open_) return;
    // Sources are stopped while their buffers and the page's audio still exist.
    StopAll();
    for (auto& [key, buffer] : buffers_) quill_audio_free_buffer(buffer.id);
    buffers_.clear();
    quill_audio_close();
    open_ = false;
}

// Buffers are cached by the address of the sample data, so clips sharing data share one page
// buffer. The locked handle keeps the samples alive until the page has been called.
int WebAudioDevice::BufferFor(const AudioClip& clip) {
    const std::shared_ptr<const void> data = clip.DataHandle().lock();
    if (!data) return 0;
    auto found = buffers_.find(data.get());
    if (found != buffers_.end() && !found->second.data.expired()) return found->second.id;
    // The address matches but the old owner is gone: new data was allocated where freed data used
    // to be. The old buffer holds other samples and must not be reused.
    if (found != buffers_.end()) quill_audio_free_buffer(found->second.id);
    const int id = quill_audio_buffer(clip.Samples().data(), static_cast<int>(clip.FrameCount()),
                                      clip.Channels(), clip.SampleRate());
    buffers_[data.get()] = Buffer{data, id};
    return id;
}

void WebAudioDevice::Sweep() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        // A voice paused by the caller is kept without asking the page, so that it can still be
        // resumed.
        if (!it->second.paused && !quill_audio_playing(it->second.sound)) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

WebAudioDevice::Voice* WebAudioDevice::Find(AudioVoice voice) {
    auto found = voices_.find(voice.id);
    return found == voices_.end() ? nullptr : &found->second;
}

const WebAudioDevice::Voice* WebAudioDevice::Find(AudioVoice voice) const {
    auto found = voices_.find(voice.id);
    return found == voices_.end() ? nullptr : &found->second;
}

AudioVoice WebAudioDevice::Play(const AudioClip& clip, const PlayOptions& options) {
    if (!open_ || clip.IsEmpty()) return {};
    // Ended voices are cleared before the count, otherwise they would go on using up channels.
    // With 32 voices still held, the new sound is refused and an empty voice returned; no older
    // one is cut off.
    Sweep();
    if (static_cast<int>(voices_.size()) >= channels_) return {};
    const int buffer = BufferFor(clip);
    if (buffer == 0) return {};
    // A looping voice must not be lost to a context that has not been touched yet.
    const int sound = quill_audio_play(buffer, HeardVolume(options.bus, options.volume), options.pan,
                                       options.loop, options.loop);
    if (sound == 0) return {};
    const AudioVoice voice{NextSerial()};
    voices_[voice.id] = Voice{sound, options.volume, options.bus, false};
    if (IsAllPaused()) quill_audio_hold(sound, 1);
    return voice;
}

void WebAudioDevice::Stop(AudioVoice voice) {
    if (Voice* v = Find(voice)) {
        // The page is told first, because erasing the entry invalidates v.
        quill_audio_stop(v->sound);
        voices_.erase(voice.id);
    }
}

void WebAudioDevice::Pause(AudioVoice voice) {
    if (Voice* v = Find(voice); v && !v->paused) {
        v->paused = true;
        quill_audio_hold(v->sound, 1);
    }
}

void WebAudioDevice::Resume(AudioVoice voice) {
    if (Voice* v = Find(voice); v && v->paused) {
        v->paused = false;
        if (!IsAllPaused()) quill_audio_hold(v->sound, 0);
    }
}

bool WebAudioDevice::IsPlaying(AudioVoice voice) const {
    const Voice* v = Find(voice);
    // A paused voice still counts as playing, so callers don't mistake a pause for the end.
    return v && (v->paused || quill_audio_playing(v->sound));
}

bool WebAudioDevice::IsPaused(AudioVoice voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

void WebAudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (Voice* v = Find(voice)) {
        // Stores the requested volume, not the heard one, so ApplyVolumes can work it out afresh
        // without scaling twice.
        v->volume = volume;
        quill_audio_gain(v->sound, HeardVolume(v->bus, volume));
    }
}

void WebAudioDevice::PlayMusic(const AudioClip& clip, float volume) {
    // Runs before the checks below, so a closed device or an empty clip still ends the old track.
    // Music takes no channel and is not limited by channels_.
    StopMusic();
    musicVolume_ = volume;
    if (!open_ || clip.IsEmpty()) return;
    const int buffer = BufferFor(clip);
    if (buffer == 0) return;
    music_ = quill_audio_play(buffer, HeardVolume(AudioBus::Music, volume), 0, true, true);
    if (music_ != 0 && IsAllPaused()) quill_audio_hold(music_, 1);
}

void WebAudioDevice::StopMusic() {
    if (music_ != 0) quill_audio_stop(music_);
    music_ = 0;
}

void WebAudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    if (music_ != 0) quill_audio_gain(music_, HeardVolume(AudioBus::Music, volume));
}

bool WebAudioDevice::IsMusicPlaying() const {
    // The id alone is enough: music loops, so it doesn't end by itself, and StopMusic resets the
    // id.
    return music_ != 0;
}

void WebAudioDevice::StopAll() {
    for (auto& [id, voice] : voices_) quill_audio_stop(voice.sound);
    voices_.clear();
    StopMusic();
}

void WebAudioDevice::ApplyPause() {
    if (open_) quill_audio_suspend(IsAllPaused() ? 1 : 0);
}

void WebAudioDevice::ApplyVolumes() {
    for (auto& [id, voice] : voices_) quill_audio_gain(voice.sound, HeardVolume(voice.bus, voice.volume));
    if (music_ != 0) quill_audio_gain(music_, HeardVolume(AudioBus::Music, musicVolume_));
}

}  // namespace engine
