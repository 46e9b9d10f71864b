// The page side of the game's sound (engine/audio/web/WebAudioDevice): one Web Audio context,
// buffers and playing sources in tables by number. Browsers keep a new context suspended until
// the player touches the page, so the first touch, click or key resumes it.
(function () {
  'use strict';
  const audio = {
    context: null, buffers: new Map(), sounds: new Map(), next: 1, held: false,

    open() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return 0;
      if (!this.context) {
        try { this.context = new Context(); } catch (e) { return 0; }
        const wake = () => { if (!this.held && this.context.state !== 'running') this.context.resume(); };
        for (const type of ['pointerdown', 'touchend', 'mousedown', 'keydown']) {
          window.addEventListener(type, wake, { capture: true, passive: true });
        }
      }
      return this.context.sampleRate;
    },
    close() {
      for (const id of [...this.sounds.keys()]) this.stop(id);
      this.buffers.clear();
    },
    buffer(samples, frames, channels, rate) {
      if (!this.context || frames <= 0) return 0;
      const buffer = this.context.createBuffer(channels, frames, rate);
      for (let c = 0; c < channels; ++c) {
        const out = buffer.getChannelData(c);
        for (let i = 0; i < frames; ++i) out[i] = samples[i * channels + c];
      }
      const id = this.next++;
      this.buffers.set(id, buffer);
      return id;
    },
    freeBuffer(id) { this.buffers.delete(id); },
    // `force`: start even while the context waits for the first touch (music, loops); a one-shot
    // asked for then would only sound late, so it is dropped.
    play(bufferId, gain, pan, loop, force) {
      const buffer = this.buffers.get(bufferId);
      if (!buffer || (!force && this.context.state !== 'running' && !this.held)) return 0;
      const id = this.next++;
      const sound = { buffer, loop, gainNode: this.context.createGain(), panNode: null, source: null,
                      offset: 0, startedAt: 0, held: false, ended: false };
      sound.gainNode.gain.value = gain;
      let out = sound.gainNode;
      if (this.context.createStereoPanner) {
        sound.panNode = this.context.createStereoPanner();
        sound.panNode.pan.value = pan;
        sound.gainNode.connect(sound.panNode);
        out = sound.panNode;
      }
      out.connect(this.context.destination);
      this.sounds.set(id, sound);
      this.startSource(id, sound);
      return id;
    },
    startSource(id, sound) {
      const source = this.context.createBufferSource();
      source.buffer = sound.buffer;
      source.loop = sound.loop;
      source.connect(sound.gainNode);
      source.onended = () => { if (sound.source === source && !sound.held) { sound.ended = true; this.forget(id); } };
      sound.source = source;
      sound.startedAt = this.context.currentTime - sound.offset;
      source.start(0, sound.offset % sound.buffer.duration);
    },
    forget(id) {
      const sound = this.sounds.get(id);
      if (!sound) return;
      sound.gainNode.disconnect();
      if (sound.panNode) sound.panNode.disconnect();
      this.sounds.delete(id);
    },
    stop(id) {
      const sound = this.sounds.get(id);
      if (!sound) return;
      sound.held = true;
      if (sound.source) { try { sound.source.stop(); } catch (e) { /* never started */ } }
      this.forget(id);
    },
    // Holding a sound stops its source and keeps where it was; letting go starts it there again.
    hold(id, held) {
      const sound = this.sounds.get(id);
      if (!sound || sound.held === held) return;
      sound.held = held;
      if (held) {
        sound.offset = this.context.currentTime - sound.startedAt;
        try { sound.source.stop(); } catch (e) { /* never started */ }
      } else {
        this.startSource(id, sound);
      }
    },
    playing(id) { return this.sounds.has(id); },
    gain(id, value) { const s = this.sounds.get(id); if (s) s.gainNode.gain.value = value; },
    suspend(suspended) {
      this.held = suspended;
      if (!this.context) return;
      if (suspended) this.context.suspend(); else this.context.resume();
    },
  };
  window.quillAudio = audio;
})();
