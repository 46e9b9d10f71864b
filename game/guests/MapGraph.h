#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/ContentRange.h"
#include "game/core/GameEnum.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace quill {

class MapNode;

/// The walk graph of a level as a designer writes it (content/scenes/gameplay_nodes.json): the
/// nodes with their patches, the edges between them, and which node plays which part. The
/// next-hop tables are derived from the edges when the graph is loaded, and the loaded graph is
/// checked: every route a walker is sent along must arrive, or the load fails naming the file,
/// the node and the destination.
///
///     { "_Nodes": [ { "_Name": "Entry", "_Position": [0, -11], "_Size": [2, 1],
///                     "_Navigate": "Straight" }, ... ],
///       "_Edges": [ ["Spawn", "Entry"], ... ],        walkable both ways
///       "_OneWay": [ ["Hall", "Exit"], ... ],         walkable from the first to the second only
///       "_Entry": "Entry", "_SpawnZone": "Spawn", "_Exit": "Spawn",
///       "_ShelfWaitingBoxes": ["Shelf1", "Shelf2", "Shelf3"], "_DeskWaitingBox": "Desk",
///       "_Routes": [ ["Desk", "Shelf1"], ... ] }     further routes to check (other walkers)
///
/// `_Navigate` says how walkers aim inside a node they walk to: "Straight" for its exact centre
/// (corridors), "Random" for a fresh random point of its patch (queues, the spawn zone; the
/// default). Positions and sizes are world units, [x, y] and [width, height], within the ranges of
/// `ContentRange` (coordinates within 1000 units of the centre).
///
/// Routes checked: the entry to every shelf's waiting box, every shelf's waiting box to the desk's,
/// the desk's to the exit, and `_Routes`. Destinations with tables: those boxes, the exit, the
/// spawn zone and every `_Routes` end. Next hops follow the fewest edges; among neighbours equally
/// near the destination the one listed first in `_Nodes` wins.
class MapGraph {
  public:
    struct Node {
        std::string Name_;
        std::vector<float> Position_{0, 0};
        std::vector<float> Size_{1, 1};
        std::string Navigate_ = "Random";

        template <class V>
        void Fields(V& v) {
            v("_Name", Name_);
            v("_Position", Position_, ContentRange::kPosition);
            v("_Size", Size_, ContentRange::kExtentOrZero);
            v("_Navigate", Navigate_);
        }
    };

    struct Layout {
        std::vector<Node> Nodes_;
        std::vector<std::vector<std::string>> Edges_;
        std::vector<std::vector<std::string>> OneWay_;
        std::string Entry_;
        std::string SpawnZone_;
        std::string Exit_;
        /// Lines 1, 2, 3 in order.
        std::vector<std::string> ShelfWaitingBoxes_;
        std::string DeskWaitingBox_;
        std::vector<std::vector<std::string>> Routes_;

        template <class V>
        void Fields(V& v) {
            v("_Nodes", Nodes_);
            v("_Edges", Edges_);
            v("_OneWay", OneWay_);
            v("_Entry", Entry_);
            v("_SpawnZone", SpawnZone_);
            v("_Exit", Exit_);
            v("_ShelfWaitingBoxes", ShelfWaitingBoxes_);
            v("_DeskWaitingBox", DeskWaitingBox_);
            v("_Routes", Routes_);
        }
    };

    /// One derived next-hop entry, by node index into `Nodes_`.
    struct Hop {
        int Finish = 0;
        int Connect = 0;
        NavigateType Type = NavigateType::Random;
    };

    /// The map nodes a graph built into a scene; every pointer belongs to the scene.
    struct Nodes {
        std::map<std::string, MapNode*> ByName;
        MapNode* Entry = nullptr;
        MapNode* SpawnZone = nullptr;
        /// The cash desk's `DestroyArea_`: the spawn zone.
        MapNode* Exit = nullptr;
        /// Lines 1, 2, 3 at index 0, 1, 2.
        std::vector<MapNode*> ShelfWaitingBoxes;
        MapNode* DeskWaitingBox = nullptr;

        /// The node called `name`, or nullptr.
        MapNode* Find(const std::string& name) const;
    };

    /// Reads, derives and checks `file`; on error `out` is left alone and the error names the file,
    /// the field and, for a broken route, the node and the destination.
    static engine::JsonResult Load(const std::filesystem::path& file, MapGraph& out);
    /// The same from a layout already read; `source` names it in errors (a file name).
    static engine::JsonResult FromLayout(const std::filesystem::path& source, Layout layout, MapGraph& out);
    /// The walk graph of the gameplay level: <content>/scenes/gameplay_nodes.json.
    static std::filesystem::path DefaultFile();

    /// Makes one root entity "MapNodes" in `scene` with a child per node (named after it, at its
    /// position) carrying its `MapNode`, patch and next-hop table. The scene builder then wires
    /// each node's `FunctionalObject_` and the areas' `WaitingBox_`.
    Nodes Build(engine::World& world, engine::Scene& scene) const;

    /// Next-hop tables for nodes built in code (tests, sandboxes): `edges` walkable both ways,
    /// every node a destination, walkers aiming by `type`. Replaces the nodes' tables.
    static void Link(const std::vector<MapNode*>& nodes,
                     const std::vector<std::pair<MapNode*, MapNode*>>& edges,
                     NavigateType type = NavigateType::Straight);

    const Layout& GetLayout() const { return layout_; }
    /// The derived tables, one per node of `Nodes_`, in the same order.
    const std::vector<std::vector<Hop>>& Tables() const { return tables_; }
    /// Index of the node called `name` in `Nodes_`, or -1.
    int IndexOf(const std::string& name) const;

  private:
    Layout layout_;
    std::vector<std::vector<Hop>> tables_;
};

}  // namespace quill
