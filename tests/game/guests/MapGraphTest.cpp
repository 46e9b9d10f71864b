/*
 * Tests how a layout of named nodes and edges becomes next-hop tables, and how those tables become
 * map nodes that walkers can follow. FromLayout() checks the layout and fills the graph, Build()
 * then creates the entities, and GetNextNode() leads from node to node. A small square with a tail
 * gives routes that can be checked by hand, and damaged copies of it show which field an error
 * names. The last test holds the shipped graph against the shipped level, since the two files must
 * agree on positions and sizes.
 */
#include "game/guests/MapGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "game/guests/MapNode.h"
#include "game/scenes/GameplayLayout.h"
#include "tests/support/TestWorld.h"

namespace quill {
namespace {

/// A square of four nodes with a tail: two ways of equal length from A to C (through B or D).
///
///     D --- C --- Tail
///     |     |
///     A --- B
MapGraph::Layout Square() {
    MapGraph::Layout layout;
    layout.Nodes_ = {{"A", {0, 0}, {1, 1}, "Straight"},
                     {"B", {2, 0}, {1, 1}, "Straight"},
                     {"C", {2, 2}, {2, 1}, "Random"},
                     {"D", {0, 2}, {1, 1}, "Straight"},
                     {"Tail", {4, 2}, {3, 1}, "Random"}};
    // D-C stands before B-C on purpose of the tie rule: a search from C that went by edge order
    // would meet D first, but B must win because it comes earlier in the node list.
    layout.Edges_ = {{"D", "C"}, {"A", "B"}, {"B", "C"}, {"A", "D"}};
    layout.OneWay_ = {{"C", "Tail"}};
    layout.Entry_ = "A";
    layout.ShelfWaitingBoxes_ = {"C"};
    layout.DeskWaitingBox_ = "D";
    // Guests leave where they appear, and a layout whose exit differs from its spawn zone is
    // rejected.
    layout.SpawnZone_ = layout.Exit_ = "Tail";
    return layout;
}

// Each node has its own table, with one hop per destination it can reach. Both names must exist in
// the layout, as the index is used unchecked. The result points into the graph and lives no longer
// than its tables; null means there is no way.
const MapGraph::Hop* HopTo(const MapGraph& graph, const std::string& from, const std::string& to) {
    for (const MapGraph::Hop& hop : graph.Tables()[static_cast<size_t>(graph.IndexOf(from))])
        if (hop.Finish == graph.IndexOf(to)) return &hop;
    return nullptr;
}

std::string Connect(const MapGraph& graph, const std::string& from, const std::string& to) {
    const MapGraph::Hop* hop = HopTo(graph, from, to);
    return hop ? graph.GetLayout().Nodes_[static_cast<size_t>(hop->Connect)].Name_ : "none";
}

TEST(MapGraphTest, NextHopsFollowTheFewestEdgesWithTiesToTheNodeListedFirst) {
    MapGraph graph;
    // The first argument is just the name put in front of error messages; the layout itself comes
    // from memory.
    const engine::JsonResult made = MapGraph::FromLayout("square.json", Square(), graph);
    ASSERT_TRUE(made.ok) << made.error;

    EXPECT_EQ(Connect(graph, "A", "C"), "B") << "B and D are equally near; B is listed first";
    EXPECT_EQ(Connect(graph, "B", "C"), "C");
    EXPECT_EQ(Connect(graph, "C", "D"), "D");
    EXPECT_EQ(Connect(graph, "A", "Tail"), "B");
    EXPECT_EQ(Connect(graph, "Tail", "A"), "none") << "the tail is entered one way only";
    EXPECT_EQ(Connect(graph, "A", "A"), "none") << "no entry for the node itself";
    // Walkers aim by the kind of the node they walk to.
    EXPECT_EQ(HopTo(graph, "A", "C")->Type, NavigateType::Straight);
    // The kind belongs to the next node, not to the final one. From A to C the next node is B,
    // hence Straight, although C itself is Random; from B the next node is C.
    EXPECT_EQ(HopTo(graph, "B", "C")->Type, NavigateType::Random);
}

TEST(MapGraphTest, BuildsTheNodesWithPatchesTablesAndParts) {
    MapGraph graph;
    ASSERT_TRUE(MapGraph::FromLayout("square.json", Square(), graph).ok);
    test::TestWorld world;
    const MapGraph::Nodes nodes = graph.Build(*world, world->ActiveScene());

    ASSERT_EQ(nodes.ByName.size(), 5u);
    MapNode* a = nodes.Find("A");
    MapNode* c = nodes.Find("C");
    ASSERT_TRUE(a && c);
    EXPECT_EQ(nodes.Entry, a);
    EXPECT_EQ(nodes.DeskWaitingBox, nodes.Find("D"));
    ASSERT_EQ(nodes.ShelfWaitingBoxes.size(), 1u);
    EXPECT_EQ(nodes.ShelfWaitingBoxes[0], c);
    EXPECT_EQ(nodes.SpawnZone, nodes.Find("Tail"));
    EXPECT_EQ(nodes.Exit, nodes.SpawnZone);
    EXPECT_EQ(c->GetEntity().Name(), "C");
    EXPECT_EQ(c->GetTransform().Position(), engine::Vec3(2, 2, 0));
    EXPECT_EQ(c->BoxSize_, engine::Vec2(2, 1));

    // Following the tables from A reaches the tail: A, B, C, Tail.
    std::string route = "A";
    MapNode* at = a;
    // The route takes three hops; the limit of five keeps tables that lead in a circle from
    // looping forever, and the route comparison below then fails.
    for (int hops = 0; hops < 5 && at != nodes.SpawnZone; ++hops) {
        const auto [arrived, next] = at->GetNextNode(nodes.SpawnZone);
        ASSERT_FALSE(arrived);
        ASSERT_NE(next, nullptr) << "stuck at " << at->GetEntity().Name();
        at = next->ConnectNode_;
        route += " " + at->GetEntity().Name();
    }
    EXPECT_EQ(route, "A B C Tail");
}

TEST(MapGraphTest, ALayoutThatBreaksARouteOrItsFieldsFailsAtLoad) {
    // breakIt damages a fresh copy of the square, and error is a part of the message that must
    // come back.
    struct Case {
        const char* what;
        std::function<void(MapGraph::Layout&)> breakIt;
        const char* error;
    };
    const Case cases[] = {
        {"a shelf cut off",
         [](MapGraph::Layout& l) {
             // Without D-C and B-C nothing leads to C, and the walk from the entry to the shelf is
             // the one reported.
             l.Edges_ = {{"A", "B"}, {"A", "D"}};
         },
         "field _Entry: node \"A\" has no way to destination \"C\""},
        {"a one-way edge the wrong way",
         [](MapGraph::Layout& l) {
             // Turned around, the edge leaves the tail without a way in, so a guest at the desk D
             // could not get out.
             l.OneWay_ = {{"Tail", "C"}};
         },
         "field _DeskWaitingBox: node \"D\" has no way to destination \"Tail\""},
        {"an unknown node",
         [](MapGraph::Layout& l) {
             // The square has edges 0 to 3, so the added one is reported as index 4.
             l.Edges_.push_back({"A", "Nowhere"});
         },
         "field _Edges[4]: no node is called \"Nowhere\""},
        {"a node twice", [](MapGraph::Layout& l) { l.Nodes_[4].Name_ = "A"; },
         "field _Nodes[4]._Name: \"A\" is used twice"},
        {"an unknown aim", [](MapGraph::Layout& l) { l.Nodes_[1].Navigate_ = "Sideways"; },
         "field _Nodes[1]._Navigate: expected \"Random\" or \"Straight\""},
        {"a bad size", [](MapGraph::Layout& l) { l.Nodes_[2].Size_ = {1}; }, "field _Nodes[2]._Size"},
        {"a node far out of the world",
         [](MapGraph::Layout& l) {
             // A float cannot hold 2147483647 and rounds it to 2147483648, which is why the
             // message shows the larger number.
             l.Nodes_[3].Position_ = {0, 2147483647.0f};
         },
         "field _Nodes[3]._Position[1]: 2147483648 is out of range (-1000 to 1000)"},
        {"a patch far larger than the world",
         [](MapGraph::Layout& l) {
             l.Nodes_[0].Size_ = {1e30f, 1};
         },
         "field _Nodes[0]._Size[0]: 1e+30 is out of range (0 to 2000)"},
        {"an exit elsewhere", [](MapGraph::Layout& l) { l.Exit_ = "D"; },
         "field _Exit: must be the spawn zone"},
        {"no desk", [](MapGraph::Layout& l) { l.DeskWaitingBox_.clear(); },
         "field _DeskWaitingBox: must name a node"},
        {"a route of another walker",
         [](MapGraph::Layout& l) {
             // Extra routes are checked like those of the guests: the tail has no outgoing edge,
             // so nothing can walk from it to A.
             l.Routes_ = {{"Tail", "A"}};
         },
         "field _Routes[0]: node \"Tail\" has no way to destination \"A\""},
    };
    for (const Case& c : cases) {
        MapGraph::Layout layout = Square();
        c.breakIt(layout);
        MapGraph graph;
        const engine::JsonResult made = MapGraph::FromLayout("square.json", layout, graph);
        EXPECT_FALSE(made.ok) << c.what;
        EXPECT_NE(made.error.find("square.json: "), std::string::npos) << c.what << ": " << made.error;
        EXPECT_NE(made.error.find(c.error), std::string::npos) << c.what << ": " << made.error;
        // A failed call leaves the graph empty, so a half-checked layout cannot be used by
        // mistake.
        EXPECT_TRUE(graph.GetLayout().Nodes_.empty()) << c.what << ": nothing is kept on error";
    }
}

TEST(MapGraphTest, TheShippedGraphLoadsWithItsQueuesInTheLevelsWaitingAreasAndItsNodesOnTheFloor) {
    MapGraph graph;
    const engine::JsonResult loaded = MapGraph::Load(MapGraph::DefaultFile(), graph);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    GameplayLayout level;
    const engine::JsonResult levelLoaded = GameplayLayout::Load(GameplayLayout::DefaultFile(), level);
    ASSERT_TRUE(levelLoaded.ok) << levelLoaded.error;

    const MapGraph::Layout& g = graph.GetLayout();
    const auto node = [&](const std::string& name) -> const MapGraph::Node& {
        return g.Nodes_[static_cast<size_t>(graph.IndexOf(name))];
    };
    // Each shelf's trigger sees the guests standing in its line's waiting box.
    ASSERT_EQ(g.ShelfWaitingBoxes_.size(), level.Lines_.size());
    for (size_t k = 0; k < level.Lines_.size(); ++k) {
        const MapGraph::Node& box = node(g.ShelfWaitingBoxes_[k]);
        const GameplayLayout::Area& area = level.Lines_[k].Shelf_.WaitingArea_;
        EXPECT_NEAR(box.Position_[0], area.Position_[0], 1e-4f) << "line " << k + 1;
        EXPECT_NEAR(box.Position_[1], area.Position_[1], 1e-4f) << "line " << k + 1;
        // With the same centre, a box no larger than the trigger lies wholly inside it, so a guest
        // standing at any point of the box is seen.
        EXPECT_LE(box.Size_[0], area.Size_[0] + 1e-4f) << "line " << k + 1;
        EXPECT_LE(box.Size_[1], area.Size_[1] + 1e-4f) << "line " << k + 1;
    }
    for (const MapGraph::Node& n : g.Nodes_) {
        // The patch's outer edge must stay within half the world, which is centred on the origin.
        // A node at x = -9 with width 2 reaches 10 and needs a world at least 20 wide.
        EXPECT_LE(std::abs(n.Position_[0]) + n.Size_[0] * 0.5f, level.WorldSize_[0] * 0.5f) << n.Name_;
        EXPECT_LE(std::abs(n.Position_[1]) + n.Size_[1] * 0.5f, level.WorldSize_[1] * 0.5f) << n.Name_;
    }
}

}  // namespace
}  // namespace quill
