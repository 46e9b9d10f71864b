/*
 * Checks how a map node picks the next hop towards a destination, where in its box it sends a
 * walker, and how it reports a missing route. Each test places nodes in a fresh world through the
 * fixture and fills in routing entries by hand, so no graph building is involved. Class-wide node
 * state and the shared random generator are reset around each test, which keeps the results
 * independent of test order.
 */
#include "game/guests/MapNode.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace quill {
namespace {

class MapNodeTest : public ::testing::Test {
  protected:
    MapNodeTest() {
        MapNode::ResetClassState();
        engine::Random::Shared().Seed(99);
    }
    ~MapNodeTest() override { MapNode::ResetClassState(); }

    MapNode& Node(const char* name, engine::Vec3 at, engine::Vec2 size = {1, 1}) {
        engine::Entity& e = world->CreateEntity(name);
        e.GetTransform().SetPosition(at);
        auto& node = e.AddComponent<MapNode>();
        node.BoxSize_ = size;
        return node;
    }

    // The box is centred on the node and its edges count as inside: a 2 by 1 box at (3.3, -1.7)
    // accepts x from 2.3 to 4.3 and y from -2.2 to -1.2. Depth must match exactly.
    static bool Inside(engine::Vec3 p, const MapNode& node) {
        const engine::Vec3 c = node.GetTransform().Position();
        return std::abs(p.x - c.x) <= node.BoxSize_.x * 0.5f &&
               std::abs(p.y - c.y) <= node.BoxSize_.y * 0.5f && p.z == c.z;
    }

    test::TestWorld world;
};

TEST_F(MapNodeTest, TheDestinationItselfIsAnArrivalAndTheFirstMatchingEntryLeadsOn) {
    MapNode& a = Node("A", {0, 0, 0});
    MapNode& b = Node("B", {2, 0, 0});
    MapNode& c = Node("C", {4, 0, 0});
    MapNode& d = Node("D", {0, 3, 0});
    a.Navigates_ = {
        {&d, &d, NavigateType::Random}, {&c, &b, NavigateType::Straight}, {&c, &d, NavigateType::Random}};

    const auto [home, none] = a.GetNextNode(&a);
    EXPECT_TRUE(home);
    EXPECT_EQ(none, nullptr);

    const auto [arrived, next] = a.GetNextNode(&c);
    EXPECT_FALSE(arrived);
    ASSERT_NE(next, nullptr);
    // Compares addresses, so the result must point into the node's own list; changing that list
    // could leave the pointer dangling.
    EXPECT_EQ(next, &a.Navigates_[1]) << "the first entry for C in list order";
    EXPECT_EQ(next->ConnectNode_, &b);

    // B has no entries. The flag tells this apart from an arrival, since both give a null entry.
    const auto [lost, missing] = b.GetNextNode(&c);
    EXPECT_FALSE(lost);
    EXPECT_EQ(missing, nullptr);
}

TEST_F(MapNodeTest, StraightAimsAtTheExactCentreAndRandomAtAFreshPointOfThePatch) {
    MapNode& from = Node("From", {0, 0, 0});
    MapNode& to = Node("To", {3.3f, -1.7f, 0.5f}, {2, 1});
    const NodeNavigate straight{&to, &to, NavigateType::Straight};
    const NodeNavigate random{&to, &to, NavigateType::Random};
    (void)from;

    for (int i = 0; i < 3; ++i) {
        const engine::Vec3 p = to.GetPosition(straight);
        EXPECT_EQ(p.x, 3.3f);
        EXPECT_EQ(p.y, -1.7f);
        EXPECT_EQ(p.z, 0.5f);
    }
    engine::Vec3 previous = to.GetPosition(random);
    EXPECT_TRUE(Inside(previous, to));
    for (int i = 0; i < 20; ++i) {
        const engine::Vec3 p = to.GetPosition(random);
        EXPECT_TRUE(Inside(p, to)) << p.x << ", " << p.y;
        EXPECT_FALSE(p.x == previous.x && p.y == previous.y) << "a fresh point on every pass";
        previous = p;
    }
    // Moving by the offset between two nodes is plain arithmetic.
    const engine::Vec3 moved = from.GetRandomStraight({1, 1, 0}, to);
    // (1, 1) plus the offset (3.3, -1.7) gives (4.3, -0.7); the sum may round, hence the tolerant
    // comparison.
    EXPECT_FLOAT_EQ(moved.x, 4.3f);
    EXPECT_FLOAT_EQ(moved.y, -0.7f);
}

TEST_F(MapNodeTest, AMissingRouteIsReportedOncePerNodeAndDestination) {
    engine::CapturingLogSink log;
    MapNode& a = Node("Hall", {0, 0, 0});
    MapNode& b = Node("Shelf", {2, 0, 0});
    MapNode& c = Node("Desk", {4, 0, 0});
    a.ReportNoRoute(b);
    a.ReportNoRoute(b);
    a.ReportNoRoute(c);
    // Three calls give two errors, because only the repeated Hall to Shelf pair is suppressed.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Hall\" has no next hop to \"Shelf\""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Hall\" has no next hop to \"Desk\""), 1);
}

}  // namespace
}  // namespace quill
