#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vec2.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A small particle effect at its entity: bursts (`Emit`, or `Play` with a count) and streams
/// (`Play` with a rate, until `Stop`, after which the live particles finish their life), drawn
/// through the render system like any sprite (sorting layer and order from Renderer).
///
/// Particles live in a pool of `ParticleBurst::capacity` made when the settings are set and
/// reused ever after: emitting, simulating and drawing allocate nothing. The simulation runs in
/// LateUpdate on game time, so a paused game pauses its effects; a particle emitted during a
/// frame is first drawn as it was born and moves from the next frame on. The emitter's own
/// random source is seeded from Random::Shared() when it is made (or by SetSeed), so a seeded
/// run gives the same particles every time and effects never shift the game's other draws.
/// Disabling the emitter (or its entity) stops it and removes its particles.
class ParticleEmitter : public Renderer {
  public:
    /// One live particle. Position and rotation are in world space, or in the emitter's local
    /// space when the settings say so.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        /// The particle's factor on the settings' sizes.
        float sizeScale = 1;
        float rotation = 0;
        float spin = 0;
        /// Emitted in this frame before the frame's step: the step leaves it where it was born.
        bool fresh = false;

        /// How far through its life, 0 at birth to 1 at death.
        float Life() const { return lifetime > 0 ? age / lifetime : 1.0f; }
    };

    ParticleEmitter();
    explicit ParticleEmitter(ParticleBurst burst);

    const ParticleBurst& Burst() const { return burst_; }
    /// Replaces the settings: stops, removes every particle and sizes the pool anew.
    void SetBurst(ParticleBurst burst);
    /// Restarts the emitter's random source.
    void SetSeed(uint64_t seed) { random_.Seed(seed); }

    /// Emits the settings' `count` now and, with a `rate`, keeps emitting until Stop (or for the
    /// settings' `duration`). Playing again restarts the duration and emits `count` again.
    void Play();
    /// Stops emitting; particles alive go on to the end of their life.
    void Stop();
    /// Removes every particle at once (emitting goes on if playing).
    void Clear();
    /// Emits `count` particles now, whether playing or not; returns how many the pool had room for.
    int Emit(int count);

    bool IsPlaying() const { return playing_; }
    /// Neither playing nor showing a particle: an effect that has run its course (a pooled
    /// effect may go back to its pool).
    bool IsFinished() const { return !playing_ && live_ == 0; }
    int LiveCount() const { return live_; }
    int Capacity() const { return static_cast<int>(pool_.size()); }
    /// The live particles, oldest first (LiveCount of them).
    const Particle* Particles() const { return pool_.data(); }

    /// A particle's colour and size (world units, before the entity's scale in local space) now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    /// Advances the effect by `seconds` of game time: ages and moves the particles, removes
    /// those at the end of their life, then emits what the rate asks for. LateUpdate calls it
    /// with the frame's game time.
    void Advance(float seconds);

    void LateUpdate() override;
    void OnDisable() override;
    void Draw(const RenderContext& context) override;

  private:
    /// The entity's place in the world: where world-space particles are born and local-space
    /// ones are drawn.
    struct Frame {
        Vec2 origin;
        float degrees = 0;
        Vec2 scale{1, 1};
        float cos = 1;
        float sin = 0;
        Vec2 Apply(Vec2 local) const;
    };

    void Step(float seconds);
    void EmitOne(const Frame& frame, bool fresh);
    Frame WorldFrame() const;
    /// Appends a ring centred on `centre` (screen pixels) to the frame's triangles.
    void AddRing(Vec2 centre, float diameterPx, Color color);

    ParticleBurst burst_;
    int spriteId_ = -1;
    std::vector<Particle> pool_;
    int live_ = 0;
    bool playing_ = false;
    /// Seconds of game time since Play, and the particles the rate has emitted in them.
    double playTime_ = 0;
    int64_t streamed_ = 0;
    /// The frame of the last step, to tell which particles were born before this frame's step.
    uint64_t lastStepFrame_ = 0;
    Random random_;
    /// Reused every frame, so rings allocate only until it has grown to their size.
    std::vector<Vertex> ringVertices_;
};

}  // namespace engine
