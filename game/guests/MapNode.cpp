/*
 * Picks the next hop from a node's table and turns it into a point to walk to. A walker first asks
 * GetNextNode for the entry towards its destination, then passes that entry to GetPosition for the
 * spot to aim at. Missing routes go to ReportNoRoute, which shares one process-wide set so that
 * each gap is logged once.
 */
#include "game/guests/MapNode.h"

#include <set>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"

namespace quill {

namespace {
/// (node, destination) pairs already reported, by object id: ids never name a newer object, so a
/// rebuilt scene reports its own faults afresh.
std::set<std::pair<uint64_t, uint64_t>>& ReportedRoutes() {
    static std::set<std::pair<uint64_t, uint64_t>> reported;
    return reported;
}

// The slot index fills the high 32 bits and the generation the low ones: index 3, generation 2
// gives 3 × 2^32 + 2. A reused slot with a new generation therefore gets a new key.
uint64_t Key(const engine::Object& object) {
    const engine::ObjectId id = object.InstanceId();
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}
}  // namespace

MapNode::NextNode MapNode::GetNextNode(const MapNode* FinishNode) const {
    if (FinishNode == this) return {true, nullptr};
    for (const NodeNavigate& entry : Navigates_) {
        if (entry.FinishNode_ == FinishNode) return {false, &entry};
    }
    return {false, nullptr};
}

engine::Vec3 MapNode::GetPosition(const NodeNavigate& Node) const {
    // Adding the offset to this node's own position gives exactly the centre of ConnectNode_. A
    // Straight entry without a ConnectNode_ falls through to a random point.
    if (Node.NaviagteType_ == NavigateType::Straight && Node.ConnectNode_) {
        return GetRandomStraight(GetTransform().Position(), *Node.ConnectNode_);
    }
    return GetRandomPosition();
}

engine::Vec3 MapNode::GetRandomPosition() const {
    const engine::Vec3 p = GetTransform().Position();
    engine::Random& random = engine::Random::Shared();
    // A patch 2 wide at x = 5 gives x between 4 and 6.
    const float r1 = random.Range(-BoxSize_.x * 0.5f, BoxSize_.x * 0.5f);
    const float r2 = random.Range(-BoxSize_.y * 0.5f, BoxSize_.y * 0.5f);
    return {p.x + r1, p.y + r2, p.z};
}

engine::Vec3 MapNode::GetRandomStraight(engine::Vec3 currentpos, const MapNode& nextNode) const {
    return currentpos + (nextNode.GetTransform().Position() - GetTransform().Position());
}

void MapNode::ReportNoRoute(const MapNode& FinishNode) const {
    if (!ReportedRoutes().insert({Key(*this), Key(FinishNode)}).second) return;
    engine::Log::Error(engine::Format("Map node \"{0}\" has no next hop to \"{1}\": the walker stops there",
                                      GetEntity().Name(), FinishNode.GetEntity().Name()));
}

void MapNode::ResetClassState() {
    ReportedRoutes().clear();
}

}  // namespace quill
