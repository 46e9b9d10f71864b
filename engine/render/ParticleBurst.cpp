/*
 * Works out how long an effect lasts and builds the preset settings. Each preset starts from the
 * defaults and changes only what its look needs, so a new default value also reaches the presets
 * that do not set that field.
 */
#include "engine/render/ParticleBurst.h"

namespace engine {

float ParticleBurst::TotalDuration() const {
    if (rate > 0 && duration <= 0) return -1;
    // The duration matters only with a rate: 2 s of emission and lives of up to 1.2 s give 3.2 s,
    // while a pure burst lasts one lifetime.
    return (rate > 0 ? duration : 0) + MaxLifetime();
}

ParticleBurst ParticleBurst::Ring() {
    ParticleBurst b;
    // Room for a few rings at once, when the effect is played again before the last one ended.
    b.capacity = 4;
    b.count = 1;
    b.lifetime = 0.6f;
    b.startSize = 0.1f;
    b.endSize = 2.0f;
    b.startColor = Color::White().WithAlpha(0.9f);
    b.endColor = Color::White().WithAlpha(0);
    b.shape = ParticleShape::Ring;
    b.ringWidth = 0.08f;
    return b;
}

ParticleBurst ParticleBurst::Spray() {
    ParticleBurst b;
    // Room for two plays of 16 at once.
    b.capacity = 32;
    b.count = 16;
    b.lifetime = {0.35f, 0.6f};
    b.speed = {2.0f, 4.5f};
    b.spawnRadius = 0.05f;
    b.drag = 4;
    b.startSize = 0.16f;
    b.endSize = 0.02f;
    b.sizeScale = {0.6f, 1.3f};
    b.startColor = Color::White();
    b.endColor = Color::White().WithAlpha(0.6f);
    return b;
}

ParticleBurst ParticleBurst::Sparkle() {
    ParticleBurst b;
    b.capacity = 24;
    b.count = 10;
    b.lifetime = {0.5f, 0.8f};
    b.speed = {1.0f, 2.5f};
    b.angle = {20.0f, 160.0f};
    b.spawnRadius = 0.2f;
    // Pulls against the upward start angles, so the stars slow and may fall back.
    b.gravity = {0, -2.0f};
    b.drag = 1.5f;
    b.startSize = 0.12f;
    b.endSize = 0.28f;
    b.rotation = {0.0f, 360.0f};
    b.spin = {-180.0f, 180.0f};
    b.startColor = Color::White();
    b.endColor = Color::White().WithAlpha(0);
    b.shape = ParticleShape::Sprite;
    b.sprite = "Star";
    return b;
}

ParticleBurst ParticleBurst::Plume() {
    ParticleBurst b;
    // At 10 a second and at most 1.2 s of life, 12 are alive at once; the rest is headroom.
    b.capacity = 24;
    // With no duration set this streams until Stop, and TotalDuration gives -1.
    b.rate = 10;
    b.lifetime = {0.8f, 1.2f};
    b.speed = {0.3f, 0.6f};
    b.angle = {70.0f, 110.0f};
    b.spawnRadius = 0.12f;
    b.gravity = {0, 0.4f};
    b.drag = 0.5f;
    b.startSize = 0.2f;
    b.endSize = 0.55f;
    b.sizeScale = {0.8f, 1.2f};
    b.startColor = Color(0.92f, 0.92f, 0.92f, 0.7f);
    b.endColor = Color(0.92f, 0.92f, 0.92f, 0);
    return b;
}

}  // namespace engine
