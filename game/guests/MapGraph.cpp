/*
 * Turns a map layout of named nodes, edges and roles into next-hop tables, and those into live
 * `MapNode` entities. `Load` reads the JSON and hands it to `FromLayout`, where `GraphReader`
 * resolves names to indices, derives the tables and walks the required routes. The layout and its
 * tables are stored together once the checks have passed, and `Build` then creates the entities
 * from both. A node's index in `Nodes_` is its identity throughout: adjacency, hop counts, types
 * and tables all share it. `Link` derives the same kind of tables for nodes that already exist,
 * without a layout.
 */
#include "game/guests/MapGraph.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <limits>

#include "engine/core/Entity.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "game/core/ContentDir.h"
#include "game/guests/MapNode.h"

namespace quill {

namespace {

// The largest int, so it has to be tested before any arithmetic on a hop count; an unreachable
// neighbour can never equal a reachable node's count minus one.
constexpr int kUnreachable = std::numeric_limits<int>::max();

/// Directed adjacency by node index: `out[v]` lists the nodes one edge from v, in `Nodes_` order.
using Adjacency = std::vector<std::vector<int>>;

engine::JsonResult Fail(const std::filesystem::path& source, const std::string& message) {
    return {false, source.string() + ": " + message};
}

// The match is exact, including case: "random" returns false and leaves `out` as it was.
bool ParseNavigate(const std::string& text, NavigateType& out) {
    if (text == "Random")
        out = NavigateType::Random;
    else if (text == "Straight")
        out = NavigateType::Straight;
    else
        return false;
    return true;
}

// The ascending order is what makes `DeriveTables` settle ties on the lowest index. Sorting must
// come before `unique`, which drops only adjacent repeats, such as an edge listed twice.
void SortAdjacency(Adjacency& out) {
    for (std::vector<int>& next : out) {
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
    }
}

/// Hops from every node to `destination` along directed edges (kUnreachable when there is no way).
std::vector<int> HopsTo(const Adjacency& out, int destination) {
    const int count = static_cast<int>(out.size());
    // The edges are turned round so that one breadth-first search from the destination measures
    // all starting nodes. With edges 0->1, 1->2 and 0->2 and destination 2, `in[2]` is {0, 1} and
    // the result is {1, 1, 0}.
    Adjacency in(out.size());
    for (int v = 0; v < count; ++v)
        for (int u : out[static_cast<size_t>(v)]) in[static_cast<size_t>(u)].push_back(v);
    std::vector<int> hops(out.size(), kUnreachable);
    hops[static_cast<size_t>(destination)] = 0;
    std::deque<int> open{destination};
    while (!open.empty()) {
        const int u = open.front();
        open.pop_front();
        for (int v : in[static_cast<size_t>(u)]) {
            // The queue is first in, first out, so the first count a node gets is its smallest.
            // Skipping counted nodes also ends the search on maps with cycles.
            if (hops[static_cast<size_t>(v)] != kUnreachable) continue;
            hops[static_cast<size_t>(v)] = hops[static_cast<size_t>(u)] + 1;
            open.push_back(v);
        }
    }
    return hops;
}

/// For each node, one entry per reachable destination (in `destinations` order): the neighbour
/// one hop nearer, the lowest index among equals. `typeOf` gives how walkers aim inside a node.
std::vector<std::vector<MapGraph::Hop>> DeriveTables(const Adjacency& out,
                                                     const std::vector<int>& destinations,
                                                     const std::vector<NavigateType>& typeOf) {
    std::vector<std::vector<MapGraph::Hop>> tables(out.size());
    for (int destination : destinations) {
        const std::vector<int> hops = HopsTo(out, destination);
        for (size_t v = 0; v < out.size(); ++v) {
            // No entry is written for the destination itself or for a node that cannot reach it; a
            // missing entry is how `FollowRoute` recognises a dead end.
            if (static_cast<int>(v) == destination || hops[v] == kUnreachable) continue;
            for (int u : out[v]) {
                // For a node 3 hops away with neighbours 2, 5 and 7 at 3, 2 and 2 hops, node 5 is
                // taken. The break keeps it to one entry per destination.
                if (hops[static_cast<size_t>(u)] != hops[v] - 1) continue;
                // The aim type belongs to the neighbour being walked to, not to the node that
                // holds the entry.
                tables[v].push_back({destination, u, typeOf[static_cast<size_t>(u)]});
                break;
            }
        }
    }
    return tables;
}

/// Follows the tables from `from`; the node where the way ends, or -1 when it reaches `to`.
int FollowRoute(const std::vector<std::vector<MapGraph::Hop>>& tables, int from, int to) {
    int at = from;
    // A way without repeats visits at most `tables.size()` nodes, so one check more than that is
    // enough to tell a loop from a long route.
    for (size_t steps = 0; steps <= tables.size(); ++steps) {
        if (at == to) return -1;
        const std::vector<MapGraph::Hop>& table = tables[static_cast<size_t>(at)];
        const auto entry = std::find_if(table.begin(), table.end(),
                                        [to](const MapGraph::Hop& hop) { return hop.Finish == to; });
        // In derived tables an entry leads to the destination or to a node that has an entry too,
        // so a destination out of reach already shows at `from`.
        if (entry == table.end()) return at;
        at = entry->Connect;
    }
    return at;  // A loop: the tables never arrive.
}

bool IsPoint(const std::vector<float>& xy) {
    return xy.size() == 2;
}
// The length is tested first, so the indexing stays in range. A size of zero is accepted.
bool IsSize(const std::vector<float>& wh) {
    return wh.size() == 2 && wh[0] >= 0 && wh[1] >= 0;
}

/// The checks of one layout and what they produce, kept together so each check is one short step.
class GraphReader {
  public:
    // Both arguments are kept by reference and must outlive the reader.
    GraphReader(const std::filesystem::path& source, const MapGraph::Layout& layout)
        : source_(source), layout_(layout) {}

    // The order matters: edges and roles need the name index from `ReadNodes`, and the tables need
    // sorted edges plus the destinations from `ReadRoles`. A reader serves one call, since a
    // second would find its own names already in the index. `tables` is already filled when
    // `CheckRoutes` fails, so use it only on success.
    engine::JsonResult Read(std::vector<std::vector<MapGraph::Hop>>& tables) {
        if (engine::JsonResult r = ReadNodes(); !r) return r;
        Adjacency out(layout_.Nodes_.size());
        if (engine::JsonResult r = ReadEdges("_Edges", layout_.Edges_, true, out); !r) return r;
        if (engine::JsonResult r = ReadEdges("_OneWay", layout_.OneWay_, false, out); !r) return r;
        SortAdjacency(out);
        if (engine::JsonResult r = ReadRoles(); !r) return r;
        tables = DeriveTables(out, destinations_, types_);
        return CheckRoutes(tables);
    }

  private:
    engine::JsonResult ReadNodes() {
        if (layout_.Nodes_.empty()) return Fail(source_, "field _Nodes: needs at least one node");
        for (size_t i = 0; i < layout_.Nodes_.size(); ++i) {
            const MapGraph::Node& node = layout_.Nodes_[i];
            const std::string field = engine::Format("field _Nodes[{0}]", i);
            if (node.Name_.empty()) return Fail(source_, field + "._Name: must not be empty");
            // `emplace` leaves an existing name alone and reports false, which is how a duplicate
            // is caught.
            if (!index_.emplace(node.Name_, static_cast<int>(i)).second)
                return Fail(source_, field + "._Name: \"" + node.Name_ + "\" is used twice");
            if (!IsPoint(node.Position_)) return Fail(source_, field + "._Position: expected [x, y]");
            if (!IsSize(node.Size_))
                return Fail(source_, field + "._Size: expected [width, height], not negative");
            NavigateType type = NavigateType::Random;
            if (!ParseNavigate(node.Navigate_, type))
                return Fail(source_, field + "._Navigate: expected \"Random\" or \"Straight\", got \"" +
                                         node.Navigate_ + "\"");
            // Pushed once per accepted node, which keeps `types_` parallel to `Nodes_`.
            types_.push_back(type);
        }
        return {};
    }

    engine::JsonResult Lookup(const std::string& field, const std::string& name, int& out) const {
        const auto found = index_.find(name);
        if (found == index_.end()) return Fail(source_, field + ": no node is called \"" + name + "\"");
        out = found->second;
        return {};
    }

    // Shared by edges and extra routes. The length check comes before the indexing, and two equal
    // names are refused because they resolve to the same index.
    engine::JsonResult ReadPair(const std::string& field, const std::vector<std::string>& pair, int& a,
                                int& b) const {
        if (pair.size() != 2) return Fail(source_, field + ": expected two node names");
        if (engine::JsonResult r = Lookup(field, pair[0], a); !r) return r;
        if (engine::JsonResult r = Lookup(field, pair[1], b); !r) return r;
        if (a == b) return Fail(source_, field + ": a node cannot lead to itself");
        return {};
    }

    engine::JsonResult ReadEdges(const char* key, const std::vector<std::vector<std::string>>& edges,
                                 bool bothWays, Adjacency& out) const {
        for (size_t i = 0; i < edges.size(); ++i) {
            int a = 0;
            int b = 0;
            if (engine::JsonResult r = ReadPair(engine::Format("field {0}[{1}]", key, i), edges[i], a, b); !r)
                return r;
            // For a pair with indices 0 and 3, `_Edges` puts 3 in `out[0]` and 0 in `out[3]`;
            // `_OneWay` adds only the first.
            out[static_cast<size_t>(a)].push_back(b);
            if (bothWays) out[static_cast<size_t>(b)].push_back(a);
        }
        return {};
    }

    engine::JsonResult Role(const char* key, const std::string& name, int& out) const {
        if (name.empty()) return Fail(source_, engine::Format("field {0}: must name a node", key));
        return Lookup(engine::Format("field {0}", key), name, out);
    }

    // Two roles may name the same node; a repeated destination would give the nodes leading to it
    // a second entry. The order of adding is the order of entries in the tables.
    void AddDestination(int node) {
        if (std::find(destinations_.begin(), destinations_.end(), node) == destinations_.end())
            destinations_.push_back(node);
    }

    // Collects the destinations and the routes that must work. Shelves S1 and S2, desk D and exit
    // X give entry to S1, S1 to D, entry to S2, S2 to D, and D to X, followed by the layout's own
    // `_Routes`.
    engine::JsonResult ReadRoles() {
        int entry = 0, spawn = 0, exit = 0, desk = 0;
        if (engine::JsonResult r = Role("_Entry", layout_.Entry_, entry); !r) return r;
        if (engine::JsonResult r = Role("_SpawnZone", layout_.SpawnZone_, spawn); !r) return r;
        if (engine::JsonResult r = Role("_Exit", layout_.Exit_, exit); !r) return r;
        // Guests go back to the pool only on reaching the spawn zone; anywhere else they would
        // queue again at the desk.
        if (exit != spawn)
            return Fail(source_, "field _Exit: must be the spawn zone, \"" + layout_.SpawnZone_ + "\"");
        if (engine::JsonResult r = Role("_DeskWaitingBox", layout_.DeskWaitingBox_, desk); !r) return r;
        if (layout_.ShelfWaitingBoxes_.empty())
            return Fail(source_, "field _ShelfWaitingBoxes: needs one node per line");
        for (size_t i = 0; i < layout_.ShelfWaitingBoxes_.size(); ++i) {
            int shelf = 0;
            // Kept without the word "field", because `Role` and `CheckRoutes` put it in front
            // themselves.
            const std::string field = engine::Format("_ShelfWaitingBoxes[{0}]", i);
            if (engine::JsonResult r = Role(field.c_str(), layout_.ShelfWaitingBoxes_[i], shelf); !r)
                return r;
            AddDestination(shelf);
            routes_.push_back({entry, shelf, "_Entry"});
            routes_.push_back({shelf, desk, field});
        }
        AddDestination(desk);
        AddDestination(exit);
        routes_.push_back({desk, exit, "_DeskWaitingBox"});
        for (size_t i = 0; i < layout_.Routes_.size(); ++i) {
            int from = 0, to = 0;
            const std::string field = engine::Format("field _Routes[{0}]", i);
            if (engine::JsonResult r = ReadPair(field, layout_.Routes_[i], from, to); !r) return r;
            AddDestination(to);
            routes_.push_back({from, to, engine::Format("_Routes[{0}]", i)});
        }
        return {};
    }

    // Reports the first route that fails, in the order collected, and names the layout key that
    // asked for it.
    engine::JsonResult CheckRoutes(const std::vector<std::vector<MapGraph::Hop>>& tables) const {
        for (const Route& route : routes_) {
            const int stuck = FollowRoute(tables, route.from, route.to);
            if (stuck < 0) continue;
            return Fail(source_, engine::Format("field {0}: node \"{1}\" has no way to destination \"{2}\" "
                                                "(walking from \"{3}\"; check _Edges and _OneWay)",
                                                route.field, Name(stuck), Name(route.to), Name(route.from)));
        }
        return {};
    }

    const std::string& Name(int index) const { return layout_.Nodes_[static_cast<size_t>(index)].Name_; }

    struct Route {
        int from;
        int to;
        std::string field;
    };

    const std::filesystem::path& source_;
    const MapGraph::Layout& layout_;
    std::map<std::string, int> index_;
    std::vector<NavigateType> types_;
    std::vector<int> destinations_;
    std::vector<Route> routes_;
};

}  // namespace

// Returns null for an unknown name.
MapNode* MapGraph::Nodes::Find(const std::string& name) const {
    const auto found = ByName.find(name);
    return found == ByName.end() ? nullptr : found->second;
}

engine::JsonResult MapGraph::Load(const std::filesystem::path& file, MapGraph& out) {
    Layout layout;
    if (engine::JsonResult read = engine::Json::ReadFile(file, layout); !read) return read;
    return FromLayout(file, std::move(layout), out);
}

// `out` is assigned only after all checks, so a failed call leaves the previous graph whole.
// Layout and tables are replaced together because the tables hold indices into `Nodes_`.
engine::JsonResult MapGraph::FromLayout(const std::filesystem::path& source, Layout layout, MapGraph& out) {
    std::vector<std::vector<Hop>> tables;
    // The temporary reader refers to `layout` and is gone after this statement, before the layout
    // is moved from.
    if (engine::JsonResult r = GraphReader(source, layout).Read(tables); !r) return r;
    // Reading checks the ranges too; a layout made in code meets them here.
    if (engine::JsonResult r = engine::Json::CheckRanges(layout); !r) return Fail(source, r.error);
    out.layout_ = std::move(layout);
    out.tables_ = std::move(tables);
    return {};
}

std::filesystem::path MapGraph::DefaultFile() {
    return ContentDir() / "scenes" / "gameplay_nodes.json";
}

// Names are unique in a checked layout, so the first match is the only one; -1 means there is
// none.
int MapGraph::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < layout_.Nodes_.size(); ++i)
        if (layout_.Nodes_[i].Name_ == name) return static_cast<int>(i);
    return -1;
}

// Works in two passes: all components must exist before the tables are linked, since a hop can
// point to a node later in the list. The result holds plain pointers, which are good only while
// the created entities live.
MapGraph::Nodes MapGraph::Build(engine::World& world, engine::Scene& scene) const {
    Nodes built;
    engine::Entity& root = world.CreateEntity("MapNodes", &scene);
    std::vector<MapNode*> nodes;
    nodes.reserve(layout_.Nodes_.size());
    for (const Node& node : layout_.Nodes_) {
        engine::Entity& entity = root.CreateChild(node.Name_);
        entity.GetTransform().SetPosition(engine::Vec3(node.Position_[0], node.Position_[1], 0));
        auto& component = entity.AddComponent<MapNode>();
        component.BoxSize_ = engine::Vec2(node.Size_[0], node.Size_[1]);
        nodes.push_back(&component);
        built.ByName.emplace(node.Name_, &component);
    }
    for (size_t v = 0; v < nodes.size(); ++v) {
        for (const Hop& hop : tables_[v]) {
            nodes[v]->Navigates_.push_back(
                {nodes[static_cast<size_t>(hop.Finish)], nodes[static_cast<size_t>(hop.Connect)], hop.Type});
        }
    }
    built.Entry = built.Find(layout_.Entry_);
    built.SpawnZone = built.Find(layout_.SpawnZone_);
    built.Exit = built.Find(layout_.Exit_);
    built.DeskWaitingBox = built.Find(layout_.DeskWaitingBox_);
    // Keeps the layout's order, so position i here is the shelf of entry i there.
    for (const std::string& name : layout_.ShelfWaitingBoxes_)
        built.ShelfWaitingBoxes.push_back(built.Find(name));
    return built;
}

// Edges run both ways, every node is a destination and all share one aim type. A chain A-B-C gives
// A the entries B via B and C via B. Pairs with no connection get no entry, and no error is
// reported.
void MapGraph::Link(const std::vector<MapNode*>& nodes,
                    const std::vector<std::pair<MapNode*, MapNode*>>& edges, NavigateType type) {
    // Turns a pointer into its position in `nodes`; both ends of an edge must be in that list,
    // which the assert checks only when NDEBUG is not defined.
    const auto indexOf = [&nodes](const MapNode* node) {
        const auto found = std::find(nodes.begin(), nodes.end(), node);
        assert(found != nodes.end() && "every edge joins two of the listed nodes");
        return static_cast<int>(found - nodes.begin());
    };
    Adjacency out(nodes.size());
    for (const auto& [a, b] : edges) {
        out[static_cast<size_t>(indexOf(a))].push_back(indexOf(b));
        out[static_cast<size_t>(indexOf(b))].push_back(indexOf(a));
    }
    SortAdjacency(out);
    std::vector<int> destinations(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) destinations[i] = static_cast<int>(i);
    const std::vector<std::vector<Hop>> tables =
        DeriveTables(out, destinations, std::vector<NavigateType>(nodes.size(), type));
    for (size_t v = 0; v < nodes.size(); ++v) {
        // Clearing first makes a repeated call replace the old entries instead of adding to them.
        nodes[v]->Navigates_.clear();
        for (const Hop& hop : tables[v]) {
            nodes[v]->Navigates_.push_back(
                {nodes[static_cast<size_t>(hop.Finish)], nodes[static_cast<size_t>(hop.Connect)], hop.Type});
        }
    }
}

}  // namespace quill
