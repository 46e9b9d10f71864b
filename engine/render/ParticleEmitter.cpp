/*
 * Simulates an effect in a fixed array whose first live_ entries are the living particles, and
 * turns them into sprite or triangle draws. SetBurst sizes the array; Play and Advance both feed
 * Emit, which appends at the end, while Step closes the gaps left by the dead. Advance steps
 * before it streams, so streamed particles are not aged until the next step. Draw leaves the
 * particles unchanged and maps them from world or local space to screen pixels.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
/// Ring outlines get one segment per this many pixels of diameter, within the bounds below.
constexpr float kPixelsPerRingSegment = 3.0f;
constexpr int kMinRingSegments = 12;
constexpr int kMaxRingSegments = 64;
/// Thinner rings than this, in pixels, would break up into dots.
constexpr float kMinRingPixels = 1.5f;
/// Slack on stream times, so that a duration ends on the frame that reaches it despite rounding.
constexpr double kTimeEpsilon = 1e-6;

float Pick(Random& random, const ParticleBurst::Range& range) {
    // A fixed range takes nothing from the random source, so widening one setting into a real
    // range shifts every later draw of a seeded run.
    return range.max == range.min ? range.min : random.Range(range.min, range.max);
}

// Takes the cosine and sine ready-made, so a whole burst shares one pair.
Vec2 Rotate(Vec2 v, float c, float s) {
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

uint64_t SeedFromShared() {
    Random& shared = Random::Shared();
    // A statement of its own, because C++ does not fix which operand of | is evaluated first, and
    // the halves could swap.
    const uint64_t high = shared.NextU32();
    return high << 32 | shared.NextU32();
}

int SpriteIdFor(const ParticleBurst& burst) {
    switch (burst.shape) {
        case ParticleShape::Circle:
            return SpriteAtlas::IdOf("White_Circle");
        case ParticleShape::Square:
            return SpriteAtlas::IdOf("White_Square");
        case ParticleShape::Sprite:
            return burst.sprite.empty() ? -1 : SpriteAtlas::Resolve(burst.sprite);
        case ParticleShape::Ring:
            break;
    }
    return -1;
}
}  // namespace

ParticleEmitter::ParticleEmitter() : ParticleEmitter(ParticleBurst{}) {}

ParticleEmitter::ParticleEmitter(ParticleBurst burst) : random_(SeedFromShared()) {
    // SetBurst leaves random_ alone, so later changes of settings carry on the same random
    // sequence.
    SetBurst(std::move(burst));
}

void ParticleEmitter::SetBurst(ParticleBurst burst) {
    burst_ = std::move(burst);
    // A negative capacity would become a huge size in the cast below.
    burst_.capacity = std::max(0, burst_.capacity);
    pool_.assign(static_cast<size_t>(burst_.capacity), Particle{});
    live_ = 0;
    playing_ = false;
    playTime_ = 0;
    streamed_ = 0;
    spriteId_ = SpriteIdFor(burst_);
}

void ParticleEmitter::Play() {
    // Without a rate playing_ stays false, so IsFinished turns true as soon as the last particle
    // dies. Particles from an earlier Play are kept.
    playing_ = burst_.rate > 0;
    playTime_ = 0;
    streamed_ = 0;
    Emit(burst_.count);
}

void ParticleEmitter::Stop() {
    playing_ = false;
}

void ParticleEmitter::Clear() {
    live_ = 0;
}

ParticleEmitter::Frame ParticleEmitter::WorldFrame() const {
    const Transform& transform = GetTransform();
    const Vec3 scale = transform.LossyScale();
    Frame frame;
    frame.origin = transform.Position().xy();
    frame.degrees = transform.Rotation().ZDegrees();
    frame.scale = {scale.x, scale.y};
    frame.cos = std::cos(frame.degrees * kDegreesToRadians);
    frame.sin = std::sin(frame.degrees * kDegreesToRadians);
    return frame;
}

Vec2 ParticleEmitter::Frame::Apply(Vec2 local) const {
    // Scale comes first, along the entity's own axes: at scale (2, 1) and a 90 degree turn, local
    // (1, 0) becomes (2, 0) and then (0, 2) from the origin.
    return origin + Rotate(Vec2::Scale(local, scale), cos, sin);
}

int ParticleEmitter::Emit(int count) {
    const int room = Capacity() - live_;
    // With a pool of 32 and 20 alive, a request for 16 emits 12; a negative count emits none.
    const int emitted = std::clamp(count, 0, room);
    if (emitted == 0) return 0;
    // A particle emitted before this frame's step is first drawn where it was born.
    const bool fresh = lastStepFrame_ != GetTime().FrameCount();
    // Local-space particles are stored unplaced, since Draw applies the emitter's frame to them
    // later.
    const Frame frame = burst_.worldSpace ? WorldFrame() : Frame{};
    for (int i = 0; i < emitted; ++i) EmitOne(frame, fresh);
    return emitted;
}

void ParticleEmitter::EmitOne(const Frame& frame, bool fresh) {
    // A fixed order of draws, so a seed always gives the same particles.
    Particle& p = pool_[static_cast<size_t>(live_++)];
    // EmitOne sets every field of the particle, because the slot may still hold a dead one. The
    // caller must have checked that there is room.
    const Vec2 offset = burst_.spawnRadius > 0 ? random_.InsideUnitCircle() * burst_.spawnRadius : Vec2{};
    const float angle = Pick(random_, burst_.angle) * kDegreesToRadians;
    const float speed = Pick(random_, burst_.speed);
    p.lifetime = Pick(random_, burst_.lifetime);
    p.sizeScale = Pick(random_, burst_.sizeScale);
    p.rotation = Pick(random_, burst_.rotation);
    p.spin = Pick(random_, burst_.spin);
    p.age = 0;
    p.fresh = fresh;
    const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    if (burst_.worldSpace) {
        // Born in the emitter's frame (its turn aims the burst), then free of it.
        p.position = frame.origin + Rotate(offset, frame.cos, frame.sin);
        // Only the turn is applied: the emitter's scale changes neither the start offset nor the
        // speed of world-space particles.
        p.velocity = Rotate(velocity, frame.cos, frame.sin);
        p.rotation += frame.degrees;
    } else {
        p.position = offset;
        p.velocity = velocity;
    }
}

void ParticleEmitter::Step(float seconds) {
    // The exponential makes the loss independent of step length: at drag 4, one step of 0.1 s
    // keeps 67% of the speed, and two of 0.05 s keep the same.
    const float keep = burst_.drag > 0 ? std::exp(-burst_.drag * seconds) : 1.0f;
    const Vec2 pull = burst_.gravity * seconds;
    // Compacting in place keeps the survivors oldest first, so newer particles draw on top.
    int kept = 0;
    for (int i = 0; i < live_; ++i) {
        Particle p = pool_[static_cast<size_t>(i)];
        if (p.fresh) {
            p.fresh = false;
        } else {
            p.age += seconds;
            if (p.age >= p.lifetime) continue;
            // Velocity changes before position, so the move below already uses this step's drag
            // and gravity.
            p.velocity = p.velocity * keep + pull;
            p.position += p.velocity * seconds;
            p.rotation += p.spin * seconds;
        }
        pool_[static_cast<size_t>(kept++)] = p;
    }
    live_ = kept;
}

void ParticleEmitter::Advance(float seconds) {
    // Also turns away NaN. A step of zero leaves the fresh flags and lastStepFrame_ as they were.
    if (!(seconds > 0)) return;
    // Set before the stream emits below, so those particles are not marked fresh: this frame's
    // step is already over and the next one must move them.
    lastStepFrame_ = GetTime().FrameCount();
    Step(seconds);
    if (!playing_) return;
    // The stream's count follows from the time played, so rounding never adds up over a long
    // stream and a rate times a duration gives exactly that many. What a full pool cannot take
    // is dropped, not kept for later.
    playTime_ += seconds;
    const bool ending = burst_.duration > 0 && playTime_ >= burst_.duration - kTimeEpsilon;
    // The last frame counts only up to the duration: at rate 10 for 2 s, a frame that ends at 2.01
    // s still makes 20 in total.
    const double streaming = ending ? burst_.duration : playTime_;
    const int64_t due = static_cast<int64_t>(std::floor(burst_.rate * streaming + kTimeEpsilon));
    // Limited to the pool size while still 64-bit, so a very long step cannot overflow the int.
    Emit(static_cast<int>(std::min<int64_t>(due - streamed_, Capacity())));
    streamed_ = due;
    if (ending) playing_ = false;
}

void ParticleEmitter::LateUpdate() {
    Advance(GetTime().DeltaTime());
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    // Enabling the emitter again does not resume the stream; that takes a new Play, which also
    // resets its time and count.
    playing_ = false;
    live_ = 0;
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    return Color::Lerp(burst_.startColor, burst_.endColor, std::clamp(p.Life(), 0.0f, 1.0f));
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.Life(), 0.0f, 1.0f);
    // From 0.2 to 0.55, halfway through life, with a factor of 0.8: 0.375 * 0.8 = 0.3.
    return (burst_.startSize + (burst_.endSize - burst_.startSize) * t) * p.sizeScale;
}

void ParticleEmitter::Draw(const RenderContext& context) {
    if (live_ == 0) return;
    const bool ring = burst_.shape == ParticleShape::Ring;
    const Sprite& sprite = context.atlas.Get(spriteId_);
    if (!ring && !sprite.Valid()) return;
    // The reverse of Emit: world-space particles already carry the emitter's place and turn, so
    // they get the identity frame here.
    const Frame frame = burst_.worldSpace ? Frame{} : WorldFrame();
    // A size is a single number, so uneven scales are averaged: (2, 1) gives 1.5. The absolute
    // values keep a mirrored entity's particles from getting a negative size.
    const float sizeFactor =
        burst_.worldSpace ? 1.0f : (std::abs(frame.scale.x) + std::abs(frame.scale.y)) / 2;
    const float ppu = context.camera.PixelsPerUnit();
    const Vec2 screen = context.camera.ScreenSize();
    // Rings skip the division, as their sprite may not be valid.
    const float aspect = ring ? 1.0f : static_cast<float>(sprite.region.height) / sprite.region.width;
    ringVertices_.clear();
    for (int i = 0; i < live_; ++i) {
        const Particle& p = pool_[static_cast<size_t>(i)];
        const Color color = ColorOf(p);
        const float width = SizeOf(p) * sizeFactor * ppu;
        if (!(color.a > 0) || !(width > 0)) continue;
        const Vec2 centre =
            context.camera.WorldToScreen(burst_.worldSpace ? p.position : frame.Apply(p.position));
        // A sprite turned to any angle reaches at most about 0.71 of its longer side from its
        // centre, so a full side never culls a visible corner.
        const float reach = width * std::max(1.0f, aspect);
        if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > screen.x ||
            centre.y - reach > screen.y) {
            continue;
        }
        if (ring) {
            AddRing(centre, width, color);
            continue;
        }
        SpriteDraw draw;
        draw.texture = context.atlasTexture;
        draw.source = sprite.region;
        const float height = width * aspect;
        draw.dest = {centre.x - width / 2, centre.y - height / 2, width, height};
        draw.pivot = {width / 2, height / 2};
        // World rotation is counter-clockwise with y up; on screen that is clockwise-negative.
        draw.rotation = -(p.rotation + frame.degrees);
        draw.color = color;
        context.device.DrawSprite(draw);
    }
    // All rings go out in one call, in pool order.
    if (!ringVertices_.empty()) context.device.DrawTriangles(0, ringVertices_);
}

void ParticleEmitter::AddRing(Vec2 centre, float diameterPx, Color color) {
    const float outer = diameterPx / 2;
    // Never thicker than the radius, so inner cannot go below 0: a ring 2 pixels across becomes a
    // full disc.
    const float thickness = std::min(outer, std::max(burst_.ringWidth * diameterPx, kMinRingPixels));
    const float inner = outer - thickness;
    // A diameter of 90 pixels gives 30 segments; 30 pixels would give 10 and is raised to 12.
    const int segments =
        std::clamp(static_cast<int>(diameterPx / kPixelsPerRingSegment), kMinRingSegments, kMaxRingSegments);
    const float step = 2 * 3.14159265358979f / static_cast<float>(segments);
    Vec2 from{1, 0};
    for (int s = 1; s <= segments; ++s) {
        // The last segment ends exactly where the first began, so rounding in cos and sin leaves
        // no gap.
        const Vec2 to = s == segments ? Vec2{1, 0} : Vec2{std::cos(step * s), std::sin(step * s)};
        const Vertex o0{centre + from * outer, {}, color}, o1{centre + to * outer, {}, color};
        const Vertex i0{centre + from * inner, {}, color}, i1{centre + to * inner, {}, color};
        // Each segment is a quad split along o0-i1 into two triangles, six vertices in all.
        ringVertices_.insert(ringVertices_.end(), {o0, o1, i1, o0, i1, i0});
        from = to;
    }
}

}  // namespace engine
