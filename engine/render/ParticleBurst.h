#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {

/// What a particle looks like.
enum class ParticleShape {
    Circle,  ///< the atlas's white circle, tinted
    Square,  ///< the atlas's white square, tinted
    Ring,    ///< a flat-coloured ring, `ringWidth` of its size thick
    Sprite,  ///< the atlas sprite named by `sprite`, tinted
};

/// The settings of a ParticleEmitter: how many particles it keeps, when it emits them, how they
/// start and how they change over their life. Plain data that a caller fills in, or starts from
/// one of the presets and adjusts. Lengths are world units, times seconds of game time, angles
/// degrees counter-clockwise from the emitter's x axis.
struct ParticleBurst {
    /// Each particle draws its value from [min, max], uniformly, when it is emitted.
    struct Range {
        float min = 0;
        float max = 0;

        constexpr Range() = default;
        constexpr Range(float value) : min(value), max(value) {}  // implicit: a plain value is a fixed range
        constexpr Range(float low, float high) : min(low), max(high) {}
        bool operator==(const Range&) const = default;
    };

    /// Particles alive at once: the emitter's fixed pool. Emitting into a full pool emits fewer.
    int capacity = 32;
    /// Emitted at once by Play.
    int count = 0;
    /// Emitted per second while playing.
    float rate = 0;
    /// Seconds of `rate` emission after Play; 0 emits until Stop.
    float duration = 0;

    Range lifetime{1.0f};
    /// Start speed in world units per second, along a direction drawn from `angle`.
    Range speed{0.0f};
    Range angle{0.0f, 360.0f};
    /// Particles start at a random point within this distance of the emitter.
    float spawnRadius = 0;
    /// Acceleration in world units per second squared, along the world's axes (y up), or the
    /// emitter's for local-space particles.
    Vec2 gravity;
    /// Share of its speed a particle loses per second, frame-rate independent (speed falls by
    /// e^-drag every second).
    float drag = 0;

    /// The colour over life, from birth to death (alpha included, so an end alpha of 0 fades out).
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    /// The size over life: the width of a circle, square or sprite, the outer diameter of a ring.
    float startSize = 0.2f;
    float endSize = 0.2f;
    /// A per-particle factor on both sizes.
    Range sizeScale{1.0f};
    /// Start rotation, and turning speed in degrees per second.
    Range rotation{0.0f};
    Range spin{0.0f};

    ParticleShape shape = ParticleShape::Circle;
    /// The atlas sprite drawn when `shape` is Sprite.
    std::string sprite;
    /// A ring's thickness as a share of its outer diameter.
    float ringWidth = 0.08f;
    /// World-space particles stay where they were emitted when the emitter moves; local-space
    /// ones move, turn and scale with it.
    bool worldSpace = true;

    /// The longest a particle of these settings lives, in seconds.
    float MaxLifetime() const { return lifetime.max > lifetime.min ? lifetime.max : lifetime.min; }
    /// Seconds from Play until the last particle is gone; unbounded (-1) for endless emission.
    float TotalDuration() const;

    // Presets: generic looks that callers tint and size for their own effects.

    /// One white ring that grows from nothing and fades out, in 0.6 s.
    static ParticleBurst Ring();
    /// A one-shot of small circles flung outwards, slowed by drag and shrinking.
    static ParticleBurst Spray();
    /// A one-shot of stars thrown outwards and up, turning, growing and fading.
    static ParticleBurst Sparkle();
    /// Endless soft puffs that rise, grow and fade (start with Play, end with Stop).
    static ParticleBurst Plume();
};

}  // namespace engine
