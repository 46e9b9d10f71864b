#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Vec3.h"
#include "engine/render/SortingOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "game/core/GameEnum.h"

namespace engine {
class AnimatorController;
class Body;
class Collider;
}  // namespace engine

namespace quill {

class FunctionalAreaController;
class GuestAnimController;
class MapNode;
class ProductZoneController;

/// A pooled guest: it walks the map-node graph to the shelf of one line, queues there until it
/// holds the 1 to 3 products it asked for, walks to the cash desk, queues and pays, and walks out
/// to the spawn zone, where it goes back to the pool. The 29th, 49th and 149th guests of a run
/// (every 30th and 50th count of the spawner) are special and drop diamonds when they pay.
///
/// Walking: the guest moves on the physics step at exactly 1 world unit per second toward a point
/// inside the next node of its route (the node's centre or a random point, as the next-hop entry
/// says), draws by height, faces the way it walks, and has its body off while walking. It snaps
/// onto the point in the step that would reach it and starts the next leg one frame later. A node
/// whose table has no entry for the destination stops the guest where it stands (logged once).
///
/// Standing in a queue: its body is on, its drawing order is re-checked every 0.5 s ("CheckLayer",
/// since physics may push it), and once a second it looks for the chef: closer than 2 units it
/// jumps for joy 3 or 4 times, then rests 3 to 5 s before it looks again.
class GuestController : public engine::Behaviour {
  public:
    /// Drawing order of something standing on the floor at height `y`: lower draws in front.
    static int SortingOrderAt(float y) { return engine::SortingOrder::ByHeight(4000, y); }
    /// Squared distance below which the chef makes a queued guest jump (2 units).
    static constexpr float kJoyDistanceSqr = 4.0f;

    // --- Template ------------------------------------------------------------------------
    /// Anchor above the guest where the service ring and income text are shown.
    engine::Entity* ServiceTimePos_ = nullptr;
    /// The three hand slots that hold products.
    engine::Entity* ItemRoot1_ = nullptr;
    engine::Entity* ItemRoot2_ = nullptr;
    engine::Entity* ItemRoot3_ = nullptr;
    /// The guest's animation; may be null (no animation, the walk is the same).
    GuestAnimController* AnimController_ = nullptr;
    /// The guest's body sprite: its picture by guest type, its drawing order by height, mirrored
    /// while walking left.
    engine::SpriteRenderer* Render_ = nullptr;
    /// The guest's physical body shape: on while standing, off while walking or being served.
    engine::Collider* Collider_ = nullptr;

    /// Gives a guest template its animation: a child "Anim" with an animator of `controller`
    /// (states "Idle", "Move", "Jump") and a `GuestAnimController` that scales the guest, whose
    /// child "Visual" carries the body sprite (moved there from the guest, same picture and
    /// order). Wires `AnimController_` and `Render_`. For templates only (before pooling).
    static GuestAnimController& AddAnimation(engine::Entity& guest,
                                             std::shared_ptr<const engine::AnimatorController> controller);

    // --- The order -----------------------------------------------------------------------
    /// The order of a new guest: line `productId`, 1 to 3 products, and the guest type and body
    /// picture from the spawn count (`GuestAmount_` of the level controller, already raised for
    /// this guest).
    void SetData(int productId);
    /// The order as rich text: the product's icon tag and the count asked for.
    std::string GetStringOrder() const;
    /// The first hand slot without a child; the guest's own entity when all three hold something.
    engine::Entity* GetEmptyRoot() const;
    /// Keeps `product` (a held product's sprite) in the order received; held weakly.
    void AddProduct(engine::SpriteRenderer* product);
    /// One product fewer still wanted; the new count.
    int ReduceRequireAmount();
    /// The payment, fixed when the last product is handed over: the products asked for times
    /// `price` (the line's current income per product).
    void SetPay(double price);
    /// A special guest's reward on paying: a diamond drop ("Diamond_2" for an Influencer,
    /// "Diamond_3" for a Magican) at the guest; nothing for a casual guest.
    void BonusReward();
    /// The body shape off (while served at the desk) and on again.
    void TurnOffPhysic();
    void TurnOnPhysic();
    /// Nothing: the shelf shows the order bubbles.
    void ShowToast() {}
    /// Writes the distance to the chef to the debug log.
    void DistanceToPlayer() const;

    // --- The walk ------------------------------------------------------------------------
    /// A new guest: first straight to a random point of `node` (the level's entry), then along the
    /// graph to `queueArea`'s waiting node, where it queues. Without an entry node (a test, a level
    /// without a graph) it starts at the waiting node itself and queues at once.
    void SetEntry(MapNode* node, FunctionalAreaController* queueArea);
    /// From `startNode` to `desArea`'s waiting node, to queue there (the shelf sends served guests
    /// to the desk). With no area (a level without a desk) the guest walks out to the spawn zone.
    void SetFunctionalZone(MapNode* startNode, FunctionalAreaController* desArea);
    /// From `startNode` to `finalNode` (the desk sends paid guests out); arriving at the level's
    /// spawn zone releases the guest to the pool, arriving anywhere else queues it at its area.
    void SetMapNode(MapNode* startNode, MapNode* finalNode);
    /// Same as SetMapNode.
    void SetDestination(MapNode* startNode, MapNode* finalNode);
    /// Same as GetPath.
    void BeginPath() { GetPath(); }
    /// The next step of the route from the start node: arrival handling, or the next leg.
    void GetPath();
    /// The leg's point is reached: its node becomes the start node, then GetPath.
    void EndOfThePath();

    // --- Properties ----------------------------------------------------------------------
    engine::Entity* ServiceTimePos() const { return ServiceTimePos_; }
    ProductZoneController* ProductZone() const { return ProductZone_; }
    void SetProductZone(ProductZoneController* zone) { ProductZone_ = zone; }
    FunctionalAreaController* DestinationArea() const { return DestinationArea_; }
    int ProductID() const { return ProductID_; }
    GameEnum::GuestType GType() const { return GuestType_; }
    int RequireAmount() const { return RequireAmount_; }
    int CurrentRequireAmount() const { return CurrentRequireAmount_; }
    /// Products handed to the guest so far; they leave the floor with it.
    int HeldProducts() const { return RequireAmount_ - CurrentRequireAmount_; }
    double PayRequire() const { return PayRequire_; }
    const std::vector<engine::WeakRef<engine::SpriteRenderer>>& ListProduct() const { return ListProduct_; }
    MapNode* StartNode() const { return StartNode_; }
    MapNode* FinalNode() const { return FinalNode_; }
    MapNode* CurrentDesNode() const { return CurrentDesNode_; }
    /// The point the current leg walks to, and the unit direction of the walk (zero when standing
    /// on it), world units.
    engine::Vec3 DesPoint() const { return DesPoint_; }
    engine::Vec3 MoveVec() const { return MoveVec_; }
    /// A leg is under way (the walk step is in the physics-step list).
    bool Walking() const;
    /// The guest looks for the chef once a second (it stands in a queue and is not resting).
    bool CheckingChef() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    /// Every physics step while walking.
    void MoveSequence();
    /// Every 0.5 s while standing: the drawing order from the current height.
    void CheckLayer();
    /// Once a second while queued: jump for joy when the chef is near.
    void CheckChef();
    void ReCheckPlayer();
    /// Starts the leg toward `point` inside `node`.
    void StartLeg(MapNode* node, engine::Vec3 point);
    /// EndOfThePath at the next frame.
    engine::Sequence EndOfThePathNextFrame();
    void Arrive();
    void Leave();
    /// The walk stops here: the node has no entry for the destination.
    void Stop();
    void SetSortingOrder(int order);
    MapNode* SpawnZone() const;

    ProductZoneController* ProductZone_ = nullptr;
    FunctionalAreaController* DestinationArea_ = nullptr;
    MapNode* StartNode_ = nullptr;
    MapNode* FinalNode_ = nullptr;
    MapNode* CurrentDesNode_ = nullptr;
    engine::Vec3 DesPoint_;
    engine::Vec3 MoveVec_;
    int ProductID_ = 0;
    GameEnum::GuestType GuestType_ = GameEnum::GuestType::Casual;
    int RequireAmount_ = 1;
    int CurrentRequireAmount_ = 1;
    double PayRequire_ = 0;
    std::vector<engine::WeakRef<engine::SpriteRenderer>> ListProduct_;
    /// The guest's own physics body, if any: stilled when a leg starts, so a push taken while
    /// standing does not carry into the walk.
    engine::Body* body_ = nullptr;
    /// Counts the routes the guest was sent on; a leg's end due next frame belongs to one route.
    uint32_t Route_ = 0;
};

}  // namespace quill
