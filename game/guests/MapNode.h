#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "game/core/GameEnum.h"

namespace quill {

class FunctionalAreaController;
class MapNode;

/// One entry of a node's next-hop table: on the way to `FinishNode_`, walk to `ConnectNode_` next,
/// aiming for its centre (`Straight`) or for a random point of its patch (`Random`). Nodes of one
/// scene point at each other plainly: they are built together and go together.
struct NodeNavigate {
    MapNode* FinishNode_ = nullptr;
    MapNode* ConnectNode_ = nullptr;
    NavigateType NaviagteType_ = NavigateType::Random;
};

/// A rectangular patch of floor that walkers (guests, the automatic chef) head for. Routing is
/// not searched at run time: each node carries a next-hop table (`Navigates_`), derived from the
/// designer's edges when the walk graph is loaded (see MapGraph), that says for each destination
/// which neighbour to walk to next. Nodes hold no run-time state.
class MapNode : public engine::Component {
  public:
    /// Whether the walker is already there, and otherwise the entry to follow (nullptr when the
    /// table has none for the destination: a scene error the walker reports).
    using NextNode = std::pair<bool, const NodeNavigate*>;

    // --- Scene ---------------------------------------------------------------------------
    /// The area this node belongs to, if any. Not owned.
    FunctionalAreaController* FunctionalObject_ = nullptr;
    /// Width and height of the patch in world units, centred on the node's world position (the
    /// node's scale is not applied). The patch is data only: no trigger area is made for it.
    engine::Vec2 BoxSize_{1.0f, 1.0f};
    /// The next-hop table, searched in order.
    std::vector<NodeNavigate> Navigates_;

    FunctionalAreaController* FunctionalObject() const { return FunctionalObject_; }

    /// (true, nullptr) when this node is `FinishNode`; otherwise (false, the first entry whose
    /// destination is `FinishNode`), or (false, nullptr) when no entry matches.
    NextNode GetNextNode(const MapNode* FinishNode) const;
    /// The point to walk to inside this node for the entry `Node` that leads here: this node's
    /// exact centre for `Straight`, a fresh random point of its patch for `Random`.
    engine::Vec3 GetPosition(const NodeNavigate& Node) const;
    /// A uniformly random point of the patch (both ends possible), at the node's z, from the shared
    /// random source.
    engine::Vec3 GetRandomPosition() const;
    /// `currentpos` moved by the offset from this node to `nextNode`; nothing random.
    engine::Vec3 GetRandomStraight(engine::Vec3 currentpos, const MapNode& nextNode) const;

    /// Logs, once per run for each (node, destination) pair, that this node has no entry for
    /// `FinishNode`: the walker that asked stops there.
    void ReportNoRoute(const MapNode& FinishNode) const;

    /// Forgets which missing routes were reported.
    static void ResetClassState();
};

}  // namespace quill
