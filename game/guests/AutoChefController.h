#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Vec3.h"
#include "engine/sequence/Behaviour.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class Entity;
class SpriteRenderer;
}  // namespace engine

namespace quill {

class BlenderController;
class FunctionalAreaController;
class GuestAnimController;
class MapNode;
class ProductZoneController;

/// A hired kitchen hand that fetches ingredients without the player. It walks the map-node graph
/// to the farm area of a line drawn at random among the open lines (line 1 weighs 51, lines 2
/// and 3 weigh 24.5 each), where the automatic ingredient area loads it and sends it to the
/// line's machine. At the machine it hands its load in, one ingredient every
/// `ProductionMotionTime` / 3 seconds as the ingredient pad does for the chef, and then walks to
/// a newly drawn farm area, so it keeps working for as long as the level runs.
///
/// Walking: 1 world unit per second on the physics step toward a point of the next node on the
/// route (its centre or a random point, as the next-hop entry says); it snaps onto the point in
/// the step that would reach it and starts the next leg one frame later; it draws by height. It
/// has no body and is never mirrored. A node with no entry for the destination stops it (logged).
class AutoChefController : public engine::Behaviour {
  public:
    /// Ingredients carried per line id (1, 2, 3).
    using Stock = std::map<int, int>;

    // --- Scene ---------------------------------------------------------------------------
    /// The level controller; the live one when empty.
    ProductZoneController* ProductZone_ = nullptr;
    /// Hand slot: where ingredients fly to and from; the chef's own position when empty.
    engine::Entity* ItemRoot_ = nullptr;
    /// Its animation; may be null.
    GuestAnimController* AnimController_ = nullptr;
    /// Its body sprite, drawn by height; may be null.
    engine::SpriteRenderer* Render_ = nullptr;
    /// Carrying limit: it is full once it carries more than this.
    int MaxSlot_ = 20;
    /// Where it starts its first walk.
    MapNode* BeginNode_ = nullptr;

    // --- Properties ----------------------------------------------------------------------
    Stock& CollectedIngredients() { return CollectedIngredients_; }
    const Stock& CollectedIngredients() const { return CollectedIngredients_; }
    /// True when the sum carried is greater than `MaxSlot_`.
    bool MeetLimitSlot() const;
    /// Where ingredients are handed to and taken from, world units.
    engine::Vec3 HandPosition() const;
    FunctionalAreaController* DestinationArea() const { return DestinationArea_; }
    MapNode* StartNode() const { return StartNode_; }
    MapNode* FinalNode() const { return FinalNode_; }
    MapNode* CurrentDesNode() const { return CurrentDesNode_; }
    engine::Vec3 DesPoint() const { return DesPoint_; }
    engine::Vec3 MoveVec() const { return MoveVec_; }
    /// A leg is under way.
    bool Walking() const;
    /// It stands at a machine handing ingredients in.
    bool HandingIn() const { return handingIn_; }

    // --- The walk ------------------------------------------------------------------------
    /// First straight to a random point of `Node`, then along the graph to `QueueArea`'s
    /// waiting node.
    void SetEntry(MapNode* Node, FunctionalAreaController* QueueArea);
    /// From `StartNode` to `DesArea`'s waiting node, where the area takes it in.
    void SetFunctionalZone(MapNode* StartNode, FunctionalAreaController* DesArea);
    void SetMapNode(MapNode* StartNode, MapNode* FinalNode);
    void SetDestination(MapNode* StartNode, MapNode* FinalNode) { SetMapNode(StartNode, FinalNode); }
    void BeginPath() { GetPath(); }
    /// The next step of the route: arrival, or the next leg.
    void GetPath();
    /// The leg's point is reached: its node becomes the start node, then GetPath.
    void EndOfThePath();

    /// A farm area of an open line: line 1 with weight 51, lines 2 and 3 with 24.5 each, among
    /// the lines whose machine is open and that have a farm area; nullptr when none has.
    static FunctionalAreaController* GetRandomOpenFarmArea(const ProductZoneController& zone);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void MoveSequence();
    void StartLeg(MapNode* node, engine::Vec3 point);
    engine::Sequence EndOfThePathNextFrame();
    void Arrive();
    /// At a machine: the carried ingredients of its line go in, then on to a new farm area.
    engine::Sequence HandInSequence(BlenderController* machine);
    void HandInOne(BlenderController& machine);
    void GoToFarm(MapNode* from);
    ProductZoneController* Zone() const;
    void Stop();

    Stock CollectedIngredients_;
    FunctionalAreaController* DestinationArea_ = nullptr;
    MapNode* StartNode_ = nullptr;
    MapNode* FinalNode_ = nullptr;
    MapNode* CurrentDesNode_ = nullptr;
    engine::Vec3 DesPoint_;
    engine::Vec3 MoveVec_;
    /// Counts the routes it was sent on; a leg's end due next frame belongs to one route.
    uint32_t Route_ = 0;
    bool enabledOnce_ = false;
    bool handingIn_ = false;
};

}  // namespace quill
