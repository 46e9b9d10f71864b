/*
 * Times one crowded physics scene in three ways: through the engine's physics, on Box2D directly,
 * and as whole world ticks. The layout and steering functions depend on nothing but an index and a
 * step number, so each variant gets the same input. RunFloor drives either floor type through the
 * same Step and ContactCount, while the tick benchmark reuses EngineFloor but leaves the steering
 * to components.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

// A busy floor: 170 moving dynamic circles (every tenth with a reach sensor as on the chef), 40
// static sensor pads and 60 static solids (the four walls and fences), in a 40 x 30 room, steered
// every step by the same function in both variants. One run goes through engine/physics, the other
// builds the same b2World directly; compare their times per step.
namespace {

// MoverStart lays these out 17 to a row, so 170 fill ten rows; a larger count adds rows towards
// the top wall.
constexpr int kMovers = 170;
constexpr int kPads = 40;
constexpr int kSolids = 60;
constexpr float kStep = engine::Time::kFixedDeltaTime;
constexpr float kMoverRadius = 0.35f;
constexpr float kReachRadius = 1.0f;

// The size is the full width and height, not half extents; the raw variant halves it for Box2D.
struct Box {
    engine::Vec2 center;
    engine::Vec2 size;
};

// The four walls, then fences on a grid.
std::vector<Box> Solids() {
    // The walls are 1 thick and centred half a unit outside the room, so their inner faces lie at
    // x = ±20 and y = ±15.
    std::vector<Box> out{
        {{0, 15.5f}, {41, 1}}, {{0, -15.5f}, {41, 1}}, {{20.5f, 0}, {1, 30}}, {{-20.5f, 0}, {1, 30}}};
    // The size already includes the four walls, so i runs from 0 to 55: seven rows of eight
    // fences. Fence 9 is in column 1, row 1, at (-12.2, -8.4), and being odd it is the wide, flat
    // kind.
    for (int i = 0; static_cast<int>(out.size()) < kSolids; ++i) {
        const float x = -17.0f + static_cast<float>(i % 8) * 4.8f;
        const float y = -12.0f + static_cast<float>(i / 8) * 3.6f;
        out.push_back({{x, y}, i % 2 ? engine::Vec2(2.0f, 0.4f) : engine::Vec2(0.4f, 1.6f)});
    }
    return out;
}

std::vector<Box> Pads() {
    std::vector<Box> out;
    for (int i = 0; i < kPads; ++i) {
        // Eight columns by five rows; the last pad, 39, is centred at (16.2, 12.1), still inside
        // the walls.
        out.push_back(
            {{-16.0f + static_cast<float>(i % 8) * 4.6f, -13.5f + static_cast<float>(i / 8) * 6.4f}, {2, 2}});
    }
    return out;
}

// The spacing of 2.2 by 2.8 is well over a mover's diameter of 0.7, so no two movers overlap at
// the start. The last one, 169, stands at (17.2, 12.2).
engine::Vec2 MoverStart(int i) {
    return {-18.0f + static_cast<float>(i % 17) * 2.2f, -13.0f + static_cast<float>(i / 17) * 2.8f};
}

// Heading turns slowly, at a rate and phase of its own for each mover.
engine::Vec2 Steering(int i, int step) {
    // Time comes from the step number, not from a clock, which makes the path repeatable. Speed is
    // always 3; only the heading turns, at 0.3 to 0.6 radians a second. Mover 8, for example,
    // turns at 0.35.
    const float t = static_cast<float>(step) * kStep;
    const float angle = static_cast<float>(i) * 2.399f + t * (0.3f + 0.05f * static_cast<float>(i % 7));
    return {3.0f * std::cos(angle), 3.0f * std::sin(angle)};
}

// True for 17 of the 170 movers: 0, 10 and so on up to 160.
bool HasReach(int i) {
    return i % 10 == 0;
}

// --- Through engine/physics ---------------------------------------------------------------------

struct EngineFloor {
    engine::World world;
    // Bound from world, so it must stay declared after it.
    engine::PhysicsWorld& physics = world.Service<engine::PhysicsWorld>();
    std::vector<engine::Body*> movers;

    EngineFloor() {
        for (const Box& b : Solids()) {
            engine::Entity& e = world.CreateEntity("Fence");
            e.SetTag("Fence");
            e.GetTransform().SetPosition(engine::Vec3(b.center));
            e.AddComponent<engine::BoxCollider>(b.size);
        }
        for (const Box& b : Pads()) {
            engine::Entity& e = world.CreateEntity("Pad");
            e.GetTransform().SetPosition(engine::Vec3(b.center));
            e.AddComponent<engine::BoxCollider>(b.size).SetTrigger(true);
        }
        for (int i = 0; i < kMovers; ++i) {
            engine::Entity& e = world.CreateEntity("Guest");
            e.SetTag("Guest");
            e.GetTransform().SetPosition(engine::Vec3(MoverStart(i)));
            movers.push_back(&e.AddComponent<engine::Body>());
            e.AddComponent<engine::CircleCollider>(kMoverRadius);
            // The reach is a trigger on a child entity here; the raw floor adds a second fixture
            // to the mover's own body instead.
            if (HasReach(i))
                e.CreateChild("Reach").AddComponent<engine::CircleCollider>(kReachRadius).SetTrigger(true);
        }
        // Step calls the physics directly without a world tick, so the positions set above are
        // synced once here, outside the timed loop.
        physics.SyncTransforms();
    }
    void Step(int step) {
        for (int i = 0; i < kMovers; ++i) movers[static_cast<size_t>(i)]->SetVelocity(Steering(i, step));
        physics.PhysicsStep(kStep);
    }
    int ContactCount() const { return physics.ContactCount(); }
};

// --- Raw Box2D ------------------------------------------------------------------------------------

struct Counter final : b2ContactListener {
    // Gives the raw world a listener to call, so that its time includes reporting contacts as they
    // begin and end.
    void BeginContact(b2Contact*) override { ++begins; }
    void EndContact(b2Contact*) override { ++ends; }
    long begins = 0;
    long ends = 0;
};

struct RawFloor {
    b2World world{b2Vec2(0, 0)};
    Counter counter;
    std::vector<b2Body*> movers;

    void AddBox(const Box& b, bool sensor) {
        // A body definition is static unless told otherwise, which suits both solids and pads.
        b2BodyDef def;
        def.position.Set(b.center.x, b.center.y);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        // Box2D takes half extents: a wall of 41 x 1 is passed as 20.5 and 0.5.
        shape.SetAsBox(b.size.x * 0.5f, b.size.y * 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = sensor;
        fixture.friction = 0;
        body->CreateFixture(&fixture);
    }
    RawFloor() {
        world.SetContactListener(&counter);
        // Keeps bodies from dropping out of the simulation when they come to rest, which would
        // make some steps cheaper than others.
        world.SetAllowSleeping(false);
        for (const Box& b : Solids()) AddBox(b, false);
        for (const Box& b : Pads()) AddBox(b, true);
        for (int i = 0; i < kMovers; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.position.Set(MoverStart(i).x, MoverStart(i).y);
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kMoverRadius;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1;
            fixture.friction = 0;
            body->CreateFixture(&fixture);
            if (HasReach(i)) {
                // CreateFixture copies the shape, so the circle can be reused: the solid fixture
                // keeps its radius of 0.35 while the sensor gets 1.0.
                circle.m_radius = kReachRadius;
                fixture.isSensor = true;
                body->CreateFixture(&fixture);
            }
            movers.push_back(body);
        }
    }
    void Step(int step) {
        for (int i = 0; i < kMovers; ++i) {
            const engine::Vec2 v = Steering(i, step);
            movers[static_cast<size_t>(i)]->SetLinearVelocity(b2Vec2(v.x, v.y));
        }
        // Takes the engine's own iteration counts, so that both variants ask the solver for the
        // same effort.
        world.Step(kStep, engine::PhysicsWorld::kVelocityIterations,
                   engine::PhysicsWorld::kPositionIterations);
    }
    int ContactCount() const { return world.GetContactCount(); }
};

// Both run 200 steps first, so the measured ones are past the first crowding at the start, and
// both time the same 2,000 steps of the same trajectory.
template <typename Floor>
void RunFloor(benchmark::State& state) {
    Floor floor;
    int step = 0;
    for (; step < 200; ++step) floor.Step(step);
    // Goes on from step 200, so the steering carries on without a jump after the warm-up. With
    // 2,000 iterations the timed steps are 200 to 2199.
    for (auto _ : state) floor.Step(step++);
    state.counters["contacts"] = static_cast<double>(floor.ContactCount());
}

void BM_PhysicsFloorEngine(benchmark::State& state) {
    RunFloor<EngineFloor>(state);
}
void BM_PhysicsFloorRawBox2D(benchmark::State& state) {
    RunFloor<RawFloor>(state);
}
// The iteration count is fixed because the crowd changes from step to step; if the library chose
// it, a faster variant would run on into steps the other never times.
BENCHMARK(BM_PhysicsFloorRawBox2D)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_PhysicsFloorEngine)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The whole frame as the game runs it: components steer in FixedUpdate, the world ticks one step.
class Steer : public engine::Component {
  public:
    explicit Steer(int index) : index_(index) {}
    // Looks the body up once. The entity must already have one, as EngineFloor's movers do,
    // because FixedUpdate uses the pointer unchecked.
    void Awake() override { body_ = GetEntity().GetComponent<engine::Body>(); }
    void FixedUpdate() override {
        // The step number comes from the world's own clock, since no loop counter reaches a
        // component.
        body_->SetVelocity(Steering(index_, static_cast<int>(GetTime().FixedStepCount())));
    }

  private:
    int index_;
    engine::Body* body_ = nullptr;
};

void BM_PhysicsFloorEngineWorldTick(benchmark::State& state) {
    EngineFloor floor;
    // Component i goes on mover i, so each mover gets the same steering formula as in the other
    // two benchmarks. EngineFloor's own Step is not called here.
    for (int i = 0; i < kMovers; ++i)
        floor.movers[static_cast<size_t>(i)]->GetEntity().AddComponent<Steer>(i);
    for (int i = 0; i < 200; ++i) floor.world.Tick(kStep);
    for (auto _ : state) floor.world.Tick(kStep);
}
BENCHMARK(BM_PhysicsFloorEngineWorldTick)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
