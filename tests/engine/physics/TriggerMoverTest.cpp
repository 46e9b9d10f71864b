#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/sequence/Tween.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using quill::test::Get;
using quill::test::PhysicsScene;
using Events = PhysicsScene::Events;

namespace {

// A layer that meets no layer: a solid collider on it keeps its body in Box2D's world (a body with
// a solid collider is always simulated there) and takes part in nothing.
constexpr int kGhostLayer = 31;

void AddGhost(Entity& mover) {
    Entity& ghost = mover.CreateChild("ghost");
    ghost.SetLayer(kGhostLayer);
    ghost.AddComponent<CircleCollider>(0.01f);
}

// Walks its waypoints by moving its transform, as guests do.
class Walk : public Component {
  public:
    explicit Walk(std::vector<Vec2> points) : points_(std::move(points)) {}
    void Update() override {
        const Vec2 p = GetTransform().Position().xy();
        const Vec2 to = points_[next_] - p;
        const float step = 1.5f * GetTime().DeltaTime();
        if (to.Length() <= step) {
            GetTransform().SetPosition(Vec3(points_[next_]));
            next_ = (next_ + 1) % points_.size();
        } else {
            GetTransform().SetPosition(Vec3(p + to * (step / to.Length())));
        }
    }

  private:
    std::vector<Vec2> points_;
    size_t next_ = 0;
};

struct Recording {
    Events log;
    std::vector<Vec2> velocityMovers;  ///< Where the bodies moved by velocity ended.
};

// One seeded scene of pads, walls, a chef with a collect area, walkers, hopping drops and
// drifting bodies (all trigger-only), with switches, layer and type changes, a body gaining and
// losing a solid collider, and destruction along the way. With `ghosts`, every trigger-only body
// also carries a ghost, so it is simulated as a dynamic body of Box2D's world.
Recording PlayScene(bool ghosts) {
    PhysicsScene s;
    Random random(7);
    auto point = [&] { return Vec2(random.Range(-6.0f, 6.0f), random.Range(-4.0f, 4.0f)); };
    std::vector<Entity*> pads, walkers, drops, drifters;
    for (int i = 0; i < 12; ++i) pads.push_back(&s.Area("pad" + std::to_string(i), point(), {1.2f, 1.2f}));
    s.Area("wallA", {0, 4.6f}, {14, 0.4f}, false);
    s.Area("wallB", {6.6f, 0}, {0.4f, 9}, false);
    Entity& chef = s.Mover("chef", {-5, -3}, BodyType::Dynamic, false, 0.3f);
    Entity& collect = chef.CreateChild("collect");
    collect.AddComponent<quill::test::EventRecorder>(s.log);
    collect.AddComponent<CircleCollider>(1.1f).SetTrigger(true);
    for (int i = 0; i < 14; ++i) {
        std::vector<Vec2> route{point(), point(), point(), point()};
        Entity& w = s.Mover("walker" + std::to_string(i), route.back(), BodyType::Dynamic, true, 0.25f);
        w.AddComponent<Walk>(route);
        walkers.push_back(&w);
    }
    for (int i = 0; i < 8; ++i)
        drops.push_back(&s.Mover("drop" + std::to_string(i), point(), BodyType::Dynamic, true, 0.2f));
    for (int i = 0; i < 5; ++i) {
        Entity& d = s.Mover("drifter" + std::to_string(i), point(), BodyType::Dynamic, true, 0.3f);
        Get<Body>(d).SetVelocity(Vec2(random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)));
        Get<Body>(d).SetLinearDamping(i % 2 ? 0.3f : 0.0f);
        drifters.push_back(&d);
    }
    if (ghosts) {
        s.Physics().IgnoreLayerCollision(kGhostLayer, kGhostLayer);
        for (int l = 0; l < PhysicsWorld::kLayerCount; ++l) s.Physics().IgnoreLayerCollision(kGhostLayer, l);
        for (auto* list : {&walkers, &drops, &drifters}) {
            for (Entity* e : *list) AddGhost(*e);
        }
    }

    CircleCollider* extra = nullptr;
    // What happens at which step.
    std::map<int, std::function<void()>> script{
        {20, [&] { Get<CircleCollider>(*walkers[0]).SetEnabled(false); }},
        {45, [&] { Get<CircleCollider>(*walkers[0]).SetEnabled(true); }},
        {60, [&] { walkers[1]->SetActive(false); }},
        {90, [&] { walkers[1]->SetActive(true); }},
        {70, [&] { drops[0]->Destroy(); }},
        {80, [&] { pads[2]->SetActive(false); }},
        {130, [&] { pads[2]->SetActive(true); }},
        {100, [&] { walkers[2]->SetLayer(5); }},
        {105, [&] { s.Physics().IgnoreLayerCollision(0, 5); }},
        {160, [&] { s.Physics().SetLayersCollide(0, 5, true); }},
        {110, [&] { Get<Body>(*drifters[0]).SetType(BodyType::Kinematic); }},
        {150, [&] { Get<Body>(*drifters[0]).SetType(BodyType::Dynamic); }},
        // A solid collider takes the body into Box2D's world and out again, without churn.
        {120, [&] { extra = &walkers[3]->AddComponent<CircleCollider>(0.1f); }},
        {170, [&] { Get<CircleCollider>(*walkers[3]).SetTrigger(false); }},
        {200, [&] { extra->SetEnabled(false); }},
        {210, [&] { Get<CircleCollider>(*walkers[3]).SetTrigger(true); }},
        {140, [&] { Get<Body>(*walkers[4]).SetSimulated(false); }},
        {180, [&] { Get<Body>(*walkers[4]).SetSimulated(true); }},
        {190, [&] { Get<CircleCollider>(*drops[1]).SetRadius(1.0f); }},
        {220,
         [&] { Get<Body>(*drifters[1]).MovePosition(Get<Body>(*drifters[1]).Position() + Vec2(0.5f, 0)); }},
    };
    for (int step = 0; step < 300; ++step) {
        if (step % 40 == 0) {
            for (size_t i = 1; i < drops.size(); ++i)
                Tweens(*s.world).Jump(*drops[i], Vec3(point()), 0.6f, 1, 0.8f);
        }
        if (step % 25 == 0)
            Get<Body>(chef).SetVelocity(Vec2(random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f)));
        auto it = script.find(step);
        if (it != script.end()) it->second();
        s.Steps(1);
    }
    Recording r;
    r.log = s.Take();
    for (Entity* d : drifters) r.velocityMovers.push_back(Get<Body>(*d).Position());
    return r;
}

TEST(TriggerMovers, ReportWhatTheSameBodiesReportInBox2DsWorld) {
    const Recording movers = PlayScene(false);
    const Recording inBox2D = PlayScene(true);
    EXPECT_GT(movers.log.size(), 150u);
    ASSERT_EQ(movers.log.size(), inBox2D.log.size());
    for (size_t i = 0; i < movers.log.size(); ++i) ASSERT_EQ(movers.log[i], inBox2D.log[i]) << "event " << i;
    EXPECT_EQ(movers.velocityMovers, inBox2D.velocityMovers);
}

TEST(TriggerMovers, StayOutOfBox2DsSolverUntilTheyGainASolidCollider) {
    PhysicsScene s;
    s.Area("pad", {0, 0});
    Entity& guest = s.Mover("guest", {0, 0}, BodyType::Dynamic, true);
    s.Steps(2);
    EXPECT_EQ(s.Take(), (Events{"pad:enter:guest", "guest:enter:pad"}));
    EXPECT_EQ(s.Physics().BodyCount(), 2);

    // In and out of Box2D's world while inside the pad: nothing to report.
    auto& solid = guest.AddComponent<CircleCollider>(0.2f);
    s.Steps(2);
    EXPECT_EQ(s.Take(), (Events{"pad:enter:guest", "guest:enter:pad"}));  // the new solid circle
    solid.SetEnabled(false);
    EXPECT_EQ(s.Take(), (Events{"pad:exit:guest", "guest:exit:pad"}));
    s.Steps(2);
    EXPECT_EQ(s.Take(), Events{});

    // Teleported out and in by code: one exit and one enter each time.
    guest.GetTransform().SetPosition({5, 0, 0});
    s.Steps(2);
    EXPECT_EQ(s.Take(), (Events{"pad:exit:guest", "guest:exit:pad"}));
    guest.GetTransform().SetPosition({0.5f, 0, 0});
    s.Steps(2);
    EXPECT_EQ(s.Take(), (Events{"pad:enter:guest", "guest:enter:pad"}));
}

TEST(TriggerMovers, MeetSolidBodiesAndTheirTriggersAndAreSeenByQueries) {
    PhysicsScene s;
    Entity& chef = s.Mover("chef", {0, 0}, BodyType::Dynamic, false, 0.3f);
    Entity& collect = chef.CreateChild("collect");
    collect.AddComponent<quill::test::EventRecorder>(s.log);
    collect.AddComponent<CircleCollider>(1.0f).SetTrigger(true);
    Entity& drop = s.Mover("drop", {3, 0}, BodyType::Dynamic, true, 0.2f);
    s.Steps(2);
    EXPECT_EQ(s.Take(), Events{});

    Get<Body>(chef).SetVelocity(
        {2, 0});  // the collect area reaches the drop after 0.9 m, the chef after 2.5 m
    s.Steps(50);
    EXPECT_EQ(s.Take(), (Events{"collect:enter:drop", "chef:enter:drop", "drop:enter:collect"}));
    s.Steps(25);
    EXPECT_EQ(s.Take(), (Events{"chef:enter:drop", "drop:enter:chef"}));

    PhysicsWorld& physics = s.Physics();
    drop.GetTransform().SetPosition({-8, 0, 0});
    physics.SyncTransforms();
    const std::vector<Collider*> found = physics.OverlapCircle({-8, 0}, 0.1f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->GetEntity(), &drop);
    for (const Collider* c : physics.OverlapCircle({3, 0}, 0.1f)) EXPECT_NE(&c->GetEntity(), &drop);
}

}  // namespace

TEST(TriggerMovers, KeepTheirBodysStateOnTheWayInAndOutOfBox2DsWorld) {
    PhysicsScene s;
    Entity& drop = s.Mover("drop", {0, 0}, BodyType::Dynamic, true);
    Body& body = Get<Body>(drop);
    body.SetVelocity({2, 0});
    body.SetLinearDamping(0.5f);
    body.SetMass(3.0f);
    s.Steps(1);
    EXPECT_FLOAT_EQ(body.Mass(), 3.0f);

    // A solid collider takes the body into Box2D's world for a step, and losing it back out.
    auto& solid = drop.AddComponent<CircleCollider>(0.2f);
    s.Steps(1);
    solid.SetEnabled(false);
    s.Steps(1);
    float speed = 2.0f;
    for (int i = 0; i < 3; ++i) speed /= 1.0f + Time::kFixedDeltaTime * 0.5f;
    EXPECT_NEAR(body.Velocity().x, speed, 1e-5f);
    EXPECT_FLOAT_EQ(body.LinearDamping(), 0.5f);
    EXPECT_FLOAT_EQ(body.Mass(), 3.0f);
    body.SetMass(0.0f);
    EXPECT_NEAR(body.Mass(), 3.14159265f * 0.25f, 1e-5f);  // the trigger's circle of r 0.5

    // Made kinematic while switched off, it comes back in Box2D's world and moves there.
    body.SetSimulated(false);
    body.SetType(BodyType::Kinematic);
    body.SetSimulated(true);
    const float x = body.Position().x;
    s.Steps(1);
    EXPECT_NEAR(body.Position().x, x + body.Velocity().x * Time::kFixedDeltaTime, 1e-5f);
    EXPECT_GT(body.Velocity().x, 1.9f);
    EXPECT_EQ(s.Physics().BodyCount(), 1);
    drop.Destroy();
    s.Steps(1);
    EXPECT_EQ(s.Physics().BodyCount(), 0);
}
