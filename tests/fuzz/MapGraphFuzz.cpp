// content/scenes/gameplay_nodes.json: the guests' walk graph. A graph that loads is built into a
// scene, and a walker follows the built next-hop tables along every route the load checked,
// asking for the point to aim at in each node as a guest does.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/guests/MapGraph.h"
#include "game/guests/MapNode.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using namespace quill;

constexpr const char* kSceneName = "FuzzGraph";

struct Graphs {
    Graphs() {
        fuzz::SilenceLog();
        engine::Random::Shared().Seed(1);
        world.RegisterScene(
            kSceneName, [this](engine::World& w, engine::Scene& scene) { nodes = graph.Build(w, scene); });
    }
    engine::World world;
    MapGraph graph;
    MapGraph::Nodes nodes;
};

/// Walks from `from` to `to` on the built tables; the load promised that the way arrives.
void Walk(const MapNode* from, const MapNode* to, std::size_t nodeCount) {
    const MapNode* at = from;
    for (std::size_t step = 0; step <= nodeCount; ++step) {
        const MapNode::NextNode next = at->GetNextNode(to);
        if (next.first) return;
        if (next.second == nullptr) std::abort();  // a checked route with no way on
        (void)next.second->ConnectNode_->GetPosition(*next.second);
        (void)at->GetRandomStraight(at->GetEntity().GetTransform().Position(), *next.second->ConnectNode_);
        at = next.second->ConnectNode_;
    }
    std::abort();  // a loop
}

void WalkAll(const MapGraph::Nodes& nodes, std::size_t nodeCount) {
    for (const MapNode* shelf : nodes.ShelfWaitingBoxes) {
        Walk(nodes.Entry, shelf, nodeCount);
        Walk(shelf, nodes.DeskWaitingBox, nodeCount);
    }
    Walk(nodes.DeskWaitingBox, nodes.Exit, nodeCount);
    (void)nodes.SpawnZone->GetRandomPosition();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Graphs* graphs = new Graphs;  // kept to the end of the process
    MapGraph graph;
    if (!MapGraph::Load(fuzz::WriteScratchFile("gameplay_nodes.json", data, size), graph)) return 0;
    graphs->graph = std::move(graph);
    graphs->world.LoadScene(kSceneName);
    graphs->world.Tick(1.0f / 70);
    WalkAll(graphs->nodes, graphs->graph.GetLayout().Nodes_.size());
    return 0;
}
