/*
 * Runs particle emitters frame by frame with a fixed time step and checks what lives, where it is
 * and what gets drawn. The fixture's tests read live particles from the emitter and draw calls
 * from a headless device that holds the last frame; the final test reads real pixels from the CPU
 * renderer. Particles start with Emit or Play and age as the world ticks, so a test starts them,
 * ticks a known time and compares with values worked out beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

constexpr float kFrame = quill::test::TestWorld::kFrame;

/// Settings with nothing random: one kind of particle that sits still for `lifetime` seconds.
ParticleBurst Still(float lifetime = 1.0f, int capacity = 16) {
    // Angle 0 points along +x, so a test that adds speed gets motion on x alone unless it also
    // turns the emitter or sets gravity.
    ParticleBurst b;
    b.capacity = capacity;
    b.lifetime = lifetime;
    b.angle = 0.0f;
    return b;
}

/// A headless world with a camera at the origin over a 100 x 100 pixel screen, 10 pixels per unit.
class ParticleEmitterTest : public ::testing::Test {
  protected:
    // An orthographic size of 5 is half the view's height, so 100 pixels cover 10 units and the
    // origin lands at pixel (50, 50).
    ParticleEmitterTest() : device_({100, 100}) {
        world_->Service<RenderSystem>().SetDevice(&device_);
        world_->CreateEntity("Camera").AddComponent<Camera2D>().SetOrthographicSize(5);
    }

    // Nothing is emitted until the test calls Emit or Play. The burst is taken by value, so a test
    // may change its own copy afterwards and add a second emitter with it.
    ParticleEmitter& Add(ParticleBurst burst, Vec2 position = {}, uint64_t seed = 1) {
        Entity& e = world_->CreateEntity("Effect");
        e.GetTransform().SetPosition(Vec3(position));
        auto& emitter = e.AddComponent<ParticleEmitter>(std::move(burst));
        emitter.SetSeed(seed);
        return emitter;
    }

    quill::test::TestWorld world_;
    HeadlessRenderDevice device_;
};

TEST_F(ParticleEmitterTest, ParticlesLiveTheirLifetimeThenGo) {
    ParticleBurst burst = Still();
    burst.lifetime = {0.3f, 0.5f};
    ParticleEmitter& emitter = Add(burst);
    EXPECT_EQ(emitter.Emit(6), 6);
    world_.Tick(20);  // 0.29 s: younger than the shortest life
    EXPECT_EQ(emitter.LiveCount(), 6);
    for (int i = 0; i < emitter.LiveCount(); ++i) {
        const float lifetime = emitter.Particles()[i].lifetime;
        EXPECT_GE(lifetime, 0.3f);
        EXPECT_LE(lifetime, 0.5f);
    }
    world_.Tick(16);  // 0.51 s: older than the longest
    EXPECT_EQ(emitter.LiveCount(), 0);
    EXPECT_TRUE(emitter.IsFinished());
}

/// Emits its emitter's burst in Update, as game code reacting to an event does.
class EmitInUpdate : public Component {
  public:
    void Update() override {
        // The flag keeps this to a single Play; without it the next frame would emit again.
        if (!done_) GetEntity().GetComponent<ParticleEmitter>()->Play();
        done_ = true;
    }

  private:
    bool done_ = false;
};

TEST_F(ParticleEmitterTest, AParticleEmittedDuringAFrameIsFirstDrawnWhereItWasBorn) {
    ParticleBurst burst = Still(1.0f);
    burst.count = 1;
    burst.speed = 7.0f;
    ParticleEmitter& emitter = Add(burst);
    emitter.GetEntity().AddComponent<EmitInUpdate>();
    world_.Tick();
    ASSERT_EQ(emitter.LiveCount(), 1);
    // Play ran inside this frame's Update, yet the particle is not stepped until the next frame,
    // so its age is exactly 0.
    EXPECT_EQ(emitter.Particles()[0].age, 0);
    EXPECT_EQ(emitter.Particles()[0].position, Vec2(0, 0));
    world_.Tick();
    EXPECT_NEAR(emitter.Particles()[0].age, kFrame, 1e-6);
    // One frame at speed 7 is 7 / 70 = 0.1 units.
    EXPECT_NEAR(emitter.Particles()[0].position.x, 7 * kFrame, 1e-5);
}

TEST_F(ParticleEmitterTest, PoolIsFixedAndReused) {
    ParticleEmitter& emitter = Add(Still(0.2f, 8));
    const ParticleEmitter::Particle* storage = emitter.Particles();
    EXPECT_EQ(emitter.Emit(5), 5);
    EXPECT_EQ(emitter.Emit(5), 3) << "a full pool emits what it has room for";
    EXPECT_EQ(emitter.LiveCount(), 8);
    world_.TickSeconds(0.25);
    EXPECT_EQ(emitter.LiveCount(), 0);
    EXPECT_EQ(emitter.Emit(8), 8) << "slots of dead particles are used again";
    EXPECT_EQ(emitter.Particles(), storage);

    // A stream that asks for more than the pool holds stays at the pool's size.
    ParticleBurst stream = Still(1.0f, 20);
    // 100 a second, each living 1 s, would mean 100 alive at once; the capacity holds them to 20.
    stream.rate = 100;
    emitter.SetBurst(stream);
    // Read again because SetBurst changes the capacity from 8 to 20, so the earlier address says
    // nothing about this pool.
    const ParticleEmitter::Particle* streamStorage = emitter.Particles();
    emitter.Play();
    int most = 0;
    // 140 frames are 2 s, twice a particle's life, so the pool fills, frees slots and refills. The
    // peak is tracked each frame, as the last count alone could miss an overshoot.
    for (int i = 0; i < 140; ++i) {
        world_.Tick();
        most = std::max(most, emitter.LiveCount());
    }
    EXPECT_EQ(most, 20);
    EXPECT_EQ(emitter.Capacity(), 20);
    EXPECT_EQ(emitter.Particles(), streamStorage) << "the pool never moves, so it never grew";
}

TEST_F(ParticleEmitterTest, ColourAndSizeFollowTheLife) {
    ParticleBurst burst = Still(1.0f);
    burst.startColor = Color(1, 0, 0, 1);
    burst.endColor = Color(0, 0, 1, 0);
    burst.startSize = 1;
    burst.endSize = 3;
    burst.sizeScale = 2.0f;
    burst.shape = ParticleShape::Square;
    ParticleEmitter& emitter = Add(burst);
    emitter.Emit(1);
    // Emitted between frames, it is first stepped by the next one. Frames run, then its age.
    int age = 0;
    // The ages are 1, 35 and 52 frames, all short of the 70 that end the life. At 35 the life is
    // 0.5: the colour is halfway at (0.5, 0, 0.5, 0.5) and the size is 2 * (1 + 2 * 0.5) = 4
    // units, drawn 40 pixels wide.
    for (const int frames : {1, 34, 17}) {
        world_.Tick(frames);
        age += frames;
        const float life = age / 70.0f;
        ASSERT_EQ(emitter.LiveCount(), 1);
        const ParticleEmitter::Particle& p = emitter.Particles()[0];
        EXPECT_NEAR(p.Life(), life, 1e-4);
        const Color color = emitter.ColorOf(p);
        EXPECT_NEAR(color.r, 1 - life, 1e-4);
        EXPECT_NEAR(color.b, life, 1e-4);
        EXPECT_NEAR(color.a, 1 - life, 1e-4);
        EXPECT_NEAR(emitter.SizeOf(p), 2 * (1 + 2 * life), 1e-3);
        // The drawn square: 10 pixels per unit, centred on the origin (the screen's middle).
        ASSERT_EQ(device_.Sprites().size(), 1u);
        const SpriteDraw& draw = device_.Sprites()[0];
        EXPECT_NEAR(draw.dest.width, 20 * (1 + 2 * life), 0.01);
        EXPECT_NEAR(draw.dest.x + draw.dest.width / 2, 50, 0.01);
        EXPECT_NEAR(draw.color.a, 1 - life, 1e-4);
        EXPECT_EQ(draw.source, SpriteAtlas::Default().Find("White_Square").region);
    }
}

TEST_F(ParticleEmitterTest, SpeedGravityAndDragMoveParticles) {
    ParticleBurst burst = Still(2.0f);
    burst.speed = 2.0f;
    burst.gravity = {0, -10};
    ParticleEmitter& falling = Add(burst);
    // The falling emitter has its own copy of the settings, so clearing gravity here affects only
    // the second one.
    burst.gravity = {};
    burst.drag = 1;
    ParticleEmitter& slowed = Add(burst);
    falling.Emit(1);
    slowed.Emit(1);
    world_.Tick(70);
    const ParticleEmitter::Particle& f = falling.Particles()[0];
    EXPECT_NEAR(f.velocity.x, 2, 1e-4);
    EXPECT_NEAR(f.velocity.y, -10, 1e-3);
    EXPECT_NEAR(f.position.x, 2, 1e-3);
    // Velocity is stepped before position, so 70 steps add up to 10 * (1 + ... + 70) / 4900 = 5.07
    // units instead of 5, within the 0.1 allowed.
    EXPECT_NEAR(f.position.y, -5, 0.1) << "semi-implicit Euler is a step ahead of -g t^2 / 2";
    // Drag slows exponentially: after 1 s at drag 1, a speed of 2 becomes 2 / e, about 0.74.
    EXPECT_NEAR(slowed.Particles()[0].velocity.x, 2 * std::exp(-1.0f), 1e-3);
}

TEST_F(ParticleEmitterTest, WorldSpaceParticlesStayBehindAndLocalOnesFollow) {
    ParticleBurst burst = Still(5.0f);
    burst.speed = 1.0f;
    ParticleEmitter& world = Add(burst);
    burst.worldSpace = false;
    ParticleEmitter& local = Add(burst);
    for (ParticleEmitter* e : {&world, &local}) {
        // Turned a quarter, the emitter aims its burst up.
        e->GetTransform().SetRotation(Quat::FromZ(90));
        e->Emit(1);
    }
    world_.Tick(70);
    EXPECT_NEAR(world.Particles()[0].position.x, 0, 1e-4);
    EXPECT_NEAR(world.Particles()[0].position.y, 1, 1e-3);
    for (ParticleEmitter* e : {&world, &local}) e->GetTransform().SetPosition({2, 0, 0});
    world_.Tick();
    // Drawn: the world-space one still above the origin (screen 50, 40), the local one above the
    // emitter's new place (70, 40).
    ASSERT_EQ(device_.Sprites().size(), 2u);
    const auto centre = [](const SpriteDraw& d) { return d.dest.x + d.dest.width / 2; };
    EXPECT_NEAR(centre(device_.Sprites()[0]), 50, 0.05);
    EXPECT_NEAR(centre(device_.Sprites()[1]), 70, 0.05);
    // After 71 frames the particle is 71 / 70 = 1.014 units up. Screen y grows downwards, so it is
    // drawn at 50 - 10.14 = 39.86, which the tolerance of 0.2 covers.
    EXPECT_NEAR(device_.Sprites()[1].dest.y + device_.Sprites()[1].dest.height / 2, 40, 0.2);
}

TEST_F(ParticleEmitterTest, ASeedGivesTheSameParticles) {
    auto run = [](uint64_t seed, bool seedShared) {
        quill::test::TestWorld world;
        // Seeded before the emitter is made, so whatever it takes from the shared source follows
        // this seed.
        if (seedShared) Random::Shared().Seed(seed);
        auto& emitter = world->CreateEntity("Effect").AddComponent<ParticleEmitter>(ParticleBurst::Spray());
        if (!seedShared) emitter.SetSeed(seed);
        emitter.Play();
        world.Tick(10);
        std::vector<Vec2> positions;
        for (int i = 0; i < emitter.LiveCount(); ++i) positions.push_back(emitter.Particles()[i].position);
        return positions;
    };
    EXPECT_EQ(run(42, false), run(42, false));
    EXPECT_NE(run(42, false), run(43, false));
    EXPECT_EQ(run(9, true), run(9, true)) << "unseeded emitters follow the shared source's seed";
    // Guards the comparisons above, since two empty lists would be equal too.
    EXPECT_EQ(run(42, false).size(), 16u);
}

TEST_F(ParticleEmitterTest, StopLetsLiveParticlesFinish) {
    ParticleBurst burst = Still(1.0f, 32);
    burst.rate = 10;
    ParticleEmitter& emitter = Add(burst);
    emitter.Play();
    world_.TickSeconds(0.8);
    EXPECT_TRUE(emitter.IsPlaying());
    const int live = emitter.LiveCount();
    // 10 a second for 0.8 s is 8, and none has died yet, as they live for 1 s.
    EXPECT_NEAR(live, 8, 1);
    emitter.Stop();
    EXPECT_FALSE(emitter.IsPlaying());
    // Finished also needs the last live particle to be gone, not just the stream to have stopped.
    EXPECT_FALSE(emitter.IsFinished());
    world_.Tick();
    EXPECT_EQ(emitter.LiveCount(), live) << "nothing new, nothing old cut short";
    // This reaches about 1.31 s: particles born in the first 0.31 s are gone, later ones remain.
    world_.TickSeconds(0.5);
    EXPECT_GT(emitter.LiveCount(), 0);
    EXPECT_LT(emitter.LiveCount(), live);
    // The youngest was born by 0.8 s and is dead by 1.8 s; this reaches about 1.91 s.
    world_.TickSeconds(0.6);
    EXPECT_EQ(emitter.LiveCount(), 0);
    EXPECT_TRUE(emitter.IsFinished());
}

TEST_F(ParticleEmitterTest, RateStreamsForItsDurationAndPlayEmitsTheCount) {
    ParticleBurst burst = Still(5.0f, 64);
    burst.rate = 20;
    burst.duration = 0.5f;
    burst.count = 3;
    // 0.5 s of streaming, then 5 s until the last particle dies.
    EXPECT_FLOAT_EQ(burst.TotalDuration(), 5.5f);
    ParticleEmitter& emitter = Add(burst);
    emitter.Play();
    EXPECT_EQ(emitter.LiveCount(), 3);
    world_.TickSeconds(1.0);
    EXPECT_FALSE(emitter.IsPlaying());
    // No particle dies within this second, so the total is 3 from Play plus 20 * 0.5 = 10 from the
    // stream.
    EXPECT_EQ(emitter.LiveCount(), 3 + 10);
    burst.duration = 0;
    EXPECT_EQ(burst.TotalDuration(), -1) << "an endless stream";
}

TEST_F(ParticleEmitterTest, DrawsThroughTheRenderSystemInSortingOrder) {
    ParticleBurst rings = ParticleBurst::Ring();
    ParticleEmitter& ring = Add(rings);
    ring.SetSortingOrder(5);
    ParticleEmitter& sparks = Add(ParticleBurst::Sparkle());
    sparks.SetSortingOrder(2);
    ring.Play();
    sparks.Play();
    world_.Tick(10);
    EXPECT_EQ(device_.FrameCounts().sprites, 10) << "one sprite per sparkle";
    EXPECT_EQ(device_.Sprites()[0].source, SpriteAtlas::Default().Find("Star").region);
    EXPECT_EQ(device_.FrameCounts().triangleLists, 1) << "every ring of an emitter in one list";
    EXPECT_FALSE(device_.TriangleVertices().empty());
    const std::vector<Renderer*> order = world_->Service<RenderSystem>().SortedRenderers();
    // The sparkles were added second but sort first, as their order 2 is below 5.
    EXPECT_EQ(order[0], &sparks);

    // Turning the effect off removes what it showed.
    ring.GetEntity().SetActive(false);
    world_.Tick();
    EXPECT_EQ(device_.FrameCounts().triangleLists, 0);
    // Switching back on does not resume the effect: its particles were dropped and it is no longer
    // playing.
    ring.GetEntity().SetActive(true);
    EXPECT_EQ(ring.LiveCount(), 0);
    EXPECT_FALSE(ring.IsPlaying());
}

TEST_F(ParticleEmitterTest, UnknownSpriteDrawsNothing) {
    ParticleBurst burst = Still();
    burst.shape = ParticleShape::Sprite;
    burst.sprite = "No_Such_Sprite_For_Particles";
    ParticleEmitter& emitter = Add(burst);
    emitter.Emit(3);
    world_.Tick();
    // The particles still live as usual; only their drawing is left out.
    EXPECT_EQ(emitter.LiveCount(), 3);
    EXPECT_EQ(device_.FrameCounts().sprites, 0);
}

// Pixels of one frame on our CPU renderer: a red square particle and a ring around it.
TEST(ParticleEmitterPixels, SquareAndRingLandWhereTheyShould) {
    RasterRenderOptions options;
    options.width = 100;
    options.height = 100;
    options.threads = 1;
    auto device = RasterRenderDevice::Create(options);
    ASSERT_TRUE(device);
    quill::test::TestWorld world;
    world->Service<RenderSystem>().SetDevice(device.get());
    world->Service<RenderSystem>().SetEndsFrame(false);
    world->CreateEntity("Camera").AddComponent<Camera2D>().SetOrthographicSize(5);
    world->FindFirst<Camera2D>()->SetBackground(Color::Black());

    ParticleBurst square = Still(10);
    square.shape = ParticleShape::Square;
    square.startSize = square.endSize = 2;  // 20 pixels
    square.startColor = square.endColor = Color(1, 0, 0, 1);
    ParticleBurst ring = Still(10);
    ring.shape = ParticleShape::Ring;
    ring.startSize = ring.endSize = 8;  // 80 pixels across, 8 thick
    ring.ringWidth = 0.1f;
    ring.startColor = ring.endColor = Color(0, 1, 0, 1);
    // Each burst starts and ends with the same size and colour, so a frame of ageing changes
    // nothing, and the two shapes do not overlap, so their drawing order does not matter.
    for (const ParticleBurst& b : {square, ring}) {
        world->CreateEntity("Effect").AddComponent<ParticleEmitter>(b).Emit(1);
    }
    world.Tick();
    const Image pixels = device->ReadPixels();
    // The square covers 40 to 60 on both axes, so (41, 58) is just inside a corner and (38, 50)
    // just outside the edge.
    EXPECT_EQ(pixels.ColorAt(50, 50), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(41, 58), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(38, 50), Color::Black()) << "outside the square, inside the ring";
    // The ring's band lies 32 to 40 pixels from the centre. This point and the next are 36 out, in
    // its middle; (50, 5) is 45 out.
    EXPECT_EQ(pixels.ColorAt(50, 14), Color(0, 1, 0, 1));
    EXPECT_EQ(pixels.ColorAt(86, 50), Color(0, 1, 0, 1));
    EXPECT_EQ(pixels.ColorAt(50, 5), Color::Black()) << "outside the ring";
}

}  // namespace
}  // namespace engine
