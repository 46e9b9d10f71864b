/*
 * Checks which colliders a circle query returns and how the layer table decides whether bodies
 * meet. Layers act in two separate ways here: a mask passed to OverlapCircle filters a single
 * query, while the table in PhysicsWorld governs contacts during the steps.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using quill::test::Get;
using quill::test::PhysicsScene;

namespace {

// Turns results into names in the order found, so comparisons check order as well as content.
std::vector<std::string> Names(const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (const Collider* c : found) out.push_back(c->GetEntity().Name());
    return out;
}

TEST(PhysicsQuery, OverlapCircleFiltersByLayerAndShapeInCreationOrder) {
    PhysicsScene s;
    s.Area("pad", {0, 0}, {1, 1}).SetLayer(2);              // trigger, layer 2
    s.Mover("monster", {1.2f, 0}).SetLayer(3);              // circle edge at 0.7
    s.Area("wall", {-1.7f, 0}, {1, 1}, false).SetLayer(3);  // face at -1.2
    s.Area("corner", {1.4f, 1.4f}, {1, 1}).SetLayer(3);     // box corner at 0.9,0.9: AABB hit, shape miss
    s.Area("far", {6, 0}).SetLayer(3);
    // Lies within the query circle, so it is absent from the results only because its collider is
    // disabled.
    Entity& off = s.Area("off", {0, 0.5f});
    Get<BoxCollider>(off).SetEnabled(false);
    s.Steps(1);

    PhysicsWorld& physics = s.Physics();
    const std::vector<std::string> all{"pad", "monster", "wall"};
    // The corner box's nearest point is 0.9 * 1.414 = 1.27 from the origin, just outside the
    // radius of 1.25.
    EXPECT_EQ(Names(physics.OverlapCircle({0, 0}, 1.25f)), all);
    EXPECT_EQ(Names(physics.OverlapCircle({0, 0}, 1.25f, PhysicsWorld::LayerBit(3))),
              (std::vector<std::string>{"monster", "wall"}));
    EXPECT_EQ(
        Names(physics.OverlapCircle({0, 0}, 1.25f, PhysicsWorld::LayerBit(2) | PhysicsWorld::LayerBit(5))),
        std::vector<std::string>{"pad"});

    std::vector<Collider*> reused;
    EXPECT_EQ(physics.OverlapCircle({6, 0}, 0.1f, PhysicsWorld::kAllLayers, reused), 1);
    EXPECT_EQ(Names(reused), std::vector<std::string>{"far"});
}

TEST(PhysicsQuery, LayerTableIsSymmetricAndStopsSolidContacts) {
    PhysicsScene s;
    PhysicsWorld& physics = s.Physics();
    EXPECT_TRUE(physics.LayersCollide(8, 9));
    physics.IgnoreLayerCollision(8, 9);
    EXPECT_FALSE(physics.LayersCollide(9, 8));
    EXPECT_TRUE(physics.LayersCollide(8, 8));

    Entity& guest = s.Mover("guest", {0, 0});
    guest.SetLayer(8);
    s.Area("fence", {2, 0}, {1, 4}, false).SetLayer(9);
    // At 5 m/s for one second the guest gets to about 5. A solid fence would hold it at 1, its
    // face at 1.5 less the radius of 0.5.
    Get<Body>(guest).SetVelocity({5, 0});
    s.Steps(50);
    EXPECT_EQ(s.Take(), PhysicsScene::Events{});
    EXPECT_GT(guest.GetTransform().Position().x, 4.0f);  // walked through
}

}  // namespace
