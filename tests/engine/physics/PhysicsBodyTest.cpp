/*
 * Checks how a Body and its entity's transform stay in step, and how mass, rotation and collider
 * shape follow changes made by code. Each test builds a small PhysicsScene, advances it by fixed
 * steps of 0.02 s and compares transforms, body state or the recorded events. Take hands over the
 * events recorded since it was last called, so the order of Steps and Take decides which change an
 * event is counted against.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using quill::test::Get;
using quill::test::PhysicsScene;
using Events = PhysicsScene::Events;

namespace {

TEST(PhysicsBody, DynamicAndKinematicBodiesMovedByVelocityWriteTheirPositionsBack) {
    for (BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
        PhysicsScene s;
        Entity& e = s.Mover("cart", {1, 2});
        Body& body = Get<Body>(e);
        body.SetType(type);
        e.GetTransform().SetPosition({1, 2, 7});  // z is the transform's own
        // After 50 steps of 0.02 s the cart has moved by its velocity once: (1, 2) + (2, -1) = (3,
        // 1).
        body.SetVelocity({2, -1});
        s.Steps(50);  // one second
        const Vec3 p = e.GetTransform().Position();
        EXPECT_NEAR(p.x, 3.0f, 1e-3f);
        EXPECT_NEAR(p.y, 1.0f, 1e-3f);
        EXPECT_EQ(p.z, 7.0f);
        EXPECT_EQ(body.Position(), p.xy());
        EXPECT_EQ(body.Velocity(), Vec2(2, -1));  // no gravity, no damping
    }
}

TEST(PhysicsBody, StaticBodyStaysAndEntityMovedByCodeTeleportsItsBody) {
    PhysicsScene s;
    Entity& post = s.Mover("post", {0, 0}, BodyType::Static);
    Get<Body>(post).SetVelocity({5, 0});
    s.Steps(5);
    EXPECT_EQ(post.GetTransform().Position(), Vec3(0, 0, 0));

    Entity& chef = s.Mover("chef", {0, 3});
    Get<Body>(chef).SetVelocity({1, 0});
    s.Steps(1);
    chef.GetTransform().SetPosition({-4, 3, 0});
    s.Steps(1);
    // Teleported, then one step of velocity from there.
    EXPECT_NEAR(Get<Body>(chef).Position().x, -4.0f + 0.02f, 1e-4f);
    EXPECT_NEAR(chef.GetTransform().Position().x, -4.0f + 0.02f, 1e-4f);
}

TEST(PhysicsBody, ChildBodyUnderAMovedParentFollowsIt) {
    PhysicsScene s;
    Entity& cart = s.Make("cart", {0, 0});
    Entity& drop = cart.CreateChild("drop");
    drop.GetTransform().SetLocalPosition({1, 0, 0});
    drop.AddComponent<Body>();
    drop.AddComponent<CircleCollider>(0.2f);
    s.Steps(1);
    // Moving only the parent must carry the body along: (5, 5) + (1, 0) = (6, 5). The local
    // position is checked too, because writing the body's position back must not shift the child
    // within its parent.
    cart.GetTransform().SetPosition({5, 5, 0});
    s.Steps(1);
    EXPECT_EQ(Get<Body>(drop).Position(), Vec2(6, 5));
    EXPECT_EQ(drop.GetTransform().LocalPosition(), Vec3(1, 0, 0));
}

TEST(PhysicsBody, SetPositionTeleportsNowAndMovePositionArrivesAfterOneStep) {
    PhysicsScene s;
    Entity& chef = s.Mover("chef", {0, 0});
    Body& body = Get<Body>(chef);
    body.SetPosition({2, 2});
    EXPECT_EQ(chef.GetTransform().Position(), Vec3(2, 2, 0));
    EXPECT_EQ(body.Position(), Vec2(2, 2));

    body.SetVelocity({1, 0});
    body.SetLinearDamping(3.0f);
    // Covering (2, 2) to (3, 1) in one 0.02 s step takes a velocity of (50, -50). The damping set
    // above would make the body fall short if it applied to this move, and the exact check on (1,
    // 0) below shows it leaves the restored velocity alone as well.
    body.MovePosition({3, 1});
    s.Steps(1);
    EXPECT_NEAR(body.Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(body.Position().y, 1.0f, 1e-4f);
    EXPECT_EQ(body.Velocity(), Vec2(1, 0));  // its own velocity is back
}

TEST(PhysicsBody, MovePositionIsStoppedBySolids) {
    PhysicsScene s;
    s.Area("fence", {1.5f, 0}, {1, 4}, false);
    Entity& chef = s.Mover("chef", {0, 0});
    s.Steps(1);
    // The fence's near face is at 1.5 - 0.5 = 1, so a circle of radius 0.5 has to stop near x =
    // 0.5, although the target lies beyond the fence.
    Get<Body>(chef).MovePosition({3, 0});
    s.Steps(1);
    EXPECT_LT(chef.GetTransform().Position().x, 0.55f);
    EXPECT_EQ(s.Take(), (Events{"fence:hit:chef", "chef:hit:fence"}));
}

TEST(PhysicsBody, MassComesFromDensityUnlessOverridden) {
    PhysicsScene s;
    Entity& drop = s.Mover("drop", {0, 0});
    Body& body = Get<Body>(drop);
    s.Steps(1);                                         // the collider attaches before the first step
    EXPECT_NEAR(body.Mass(), 3.14159f * 0.25f, 1e-4f);  // radius 0.5, density 1
    // No step follows: the mass must be up to date as soon as the density changes.
    Get<CircleCollider>(drop).SetDensity(2.0f);
    EXPECT_NEAR(body.Mass(), 3.14159f * 0.5f, 1e-4f);
    body.SetMass(2.0f);
    EXPECT_FLOAT_EQ(body.Mass(), 2.0f);
    // An impulse changes velocity by impulse / mass, so 4 / 2 = 2 shows that the override is used
    // in the simulation and not just reported.
    body.AddImpulse({4, 0});
    EXPECT_FLOAT_EQ(body.Velocity().x, 2.0f);
    Get<CircleCollider>(drop).SetRadius(1.0f);  // a shape change keeps the override
    EXPECT_FLOAT_EQ(body.Mass(), 2.0f);
}

TEST(PhysicsBody, FixedRotationByDefaultFreeRotationWritesTheAngleBack) {
    // A box pushed off-centre by a moving circle spins only when its rotation is free.
    for (bool fixed : {true, false}) {
        PhysicsScene s;
        Entity& crate = s.Make("crate", {0, 0});
        crate.AddComponent<Body>().SetFixedRotation(fixed);
        crate.AddComponent<BoxCollider>(Vec2(2, 2));
        // The ball's centre is 0.8 above the crate's but below its top edge at 1, so it hits the
        // side off-centre. Its edge has 1.5 m to go at 6 m/s, about 0.25 s of the 0.8 s simulated.
        Entity& ball = s.Mover("ball", {-3, 0.8f});
        Get<Body>(ball).SetVelocity({6, 0});
        s.Steps(40);
        const float degrees = crate.GetTransform().Rotation().ZDegrees();
        if (fixed) {
            EXPECT_EQ(degrees, 0.0f);
        } else {
            EXPECT_GT(std::abs(degrees), 1.0f);
        }
    }
}

TEST(PhysicsBody, RotatedEntityTurnsItsBox) {
    PhysicsScene s;
    Entity& fence = s.Area("fence", {0, 0}, {4, 0.2f}, false);
    fence.GetTransform().SetRotation(Quat::FromZ(90));
    s.Steps(1);
    PhysicsWorld& physics = s.Physics();
    // Turned by 90 degrees, the 4 by 0.2 box reaches 2 up and down but only 0.1 sideways, so the
    // first point is inside and the second outside. Unrotated, the results would be swapped.
    EXPECT_EQ(physics.OverlapCircle({0, 1.5f}, 0.05f).size(), 1u);
    EXPECT_EQ(physics.OverlapCircle({1.5f, 0}, 0.05f).size(), 0u);
}

TEST(PhysicsBody, ShapeSizeAndOffsetChangeInPlaceWithoutEventChurn) {
    PhysicsScene s;
    Entity& pad = s.Area("pad", {0, 0}, {1, 1});
    s.Mover("chef", {2, 0});
    s.Steps(2);
    EXPECT_EQ(s.Take(), Events{});
    // The chef's near edge is at 2 - 0.5 = 1.5. The pad's right edge goes from 0.5 to 2 here, to
    // 1.75 at the next size and to -1.25 with the offset, so just the first and last changes cross
    // it.
    Get<BoxCollider>(pad).SetSize({4, 1});
    s.Steps(2);
    EXPECT_EQ(s.Take(), (Events{"pad:enter:chef", "chef:enter:pad"}));
    Get<BoxCollider>(pad).SetSize({3.5f, 1});  // still touching: nothing
    s.Steps(2);
    EXPECT_EQ(s.Take(), Events{});
    Get<BoxCollider>(pad).SetOffset({-3, 0});
    s.Steps(2);
    EXPECT_EQ(s.Take(), (Events{"pad:exit:chef", "chef:exit:pad"}));
}

TEST(PhysicsBody, DestroyingEverythingWhileTouchingLeavesNoBodies) {
    PhysicsScene s;
    for (int i = 0; i < 5; ++i) s.Mover("guest", {0.1f * static_cast<float>(i), 0});
    s.Area("pad", {0, 0});
    s.Steps(2);
    // Loops over a copy of the root list, so that destroying entities cannot disturb the
    // iteration.
    for (Transform* root : std::vector<Transform*>(s.world->ActiveScene().Roots()))
        root->GetEntity().Destroy();
    s.Steps(1);
    EXPECT_EQ(s.Physics().BodyCount(), 0);
    EXPECT_EQ(s.Physics().ContactCount(), 0);
}

}  // namespace
