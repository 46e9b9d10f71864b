#pragma once

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Behaviour.h"
#include "game/core/GameEnum.h"

namespace engine {
class Collider;
}  // namespace engine

namespace quill {

class FunctionalAreaController;
class MapNode;
class ProductZoneController;

/// A pooled guest. This form covers what the factory floor and the cash desk call on: the order
/// (which line, how many products, which guest type), the hand slots that hold served products,
/// the payment, and a shortcut walk: sent to a node, the guest steps onto a random point of it at
/// the next physics step, then joins the queue of the area it was sent to; arriving at the level's
/// spawn zone it goes back to the pool. Sent to no area (a level without a cash desk) it leaves
/// the floor after a second. The full walk over the node graph replaces the shortcut.
class GuestController : public engine::Behaviour {
public:
    /// Anchor above the guest where the service ring and income text are shown. Template.
    engine::Entity* ServiceTimePos_ = nullptr;
    /// The three hand slots that hold products. Template.
    engine::Entity* ItemRoot1_ = nullptr;
    engine::Entity* ItemRoot2_ = nullptr;
    engine::Entity* ItemRoot3_ = nullptr;
    /// The guest's body sprite. Template.
    engine::SpriteRenderer* Render_ = nullptr;
    /// The guest's physical body shape: off while walking. Template.
    engine::Collider* Collider_ = nullptr;

    /// The order of a new guest: line `productId`, 1 to 3 products, and the guest type from the
    /// spawn count (`GuestAmount_` of the level controller, already raised for this guest).
    void SetData(int productId);
    /// Starts the guest toward `queueArea`'s waiting node, entering at `node`.
    void SetEntry(MapNode* node, FunctionalAreaController* queueArea);
    /// Sends the guest from `startNode` to `desArea`'s waiting node (an empty area: out of the level).
    void SetFunctionalZone(MapNode* startNode, FunctionalAreaController* desArea);
    /// Sends the guest from `startNode` to `finalNode`; the spawn zone releases it to the pool.
    void SetMapNode(MapNode* startNode, MapNode* finalNode);
    /// The order as rich text: the product's icon tag and the count asked for.
    std::string GetStringOrder() const;
    /// A special guest's reward on paying: a diamond drop ("Diamond_2" for an Influencer,
    /// "Diamond_3" for a Magican) at the guest; nothing for a casual guest.
    void BonusReward();
    /// The body shape off (while served at the desk) and on again.
    void TurnOffPhysic();
    void TurnOnPhysic();

    /// The first hand slot without a child; the guest's own entity when all three hold something.
    engine::Entity* GetEmptyRoot() const;
    /// Keeps `product` (a held product's sprite) in the order received; held weakly.
    void AddProduct(engine::SpriteRenderer* product);
    /// One product fewer still wanted; the new count.
    int ReduceRequireAmount();
    /// The payment: the products asked for times `price`.
    void SetPay(double price);

    engine::Entity* ServiceTimePos() const { return ServiceTimePos_; }
    ProductZoneController* ProductZone() const { return ProductZone_; }
    void SetProductZone(ProductZoneController* zone) { ProductZone_ = zone; }
    FunctionalAreaController* DestinationArea() const { return DestinationArea_; }
    int ProductID() const { return ProductID_; }
    GameEnum::GuestType GType() const { return GuestType_; }
    int RequireAmount() const { return RequireAmount_; }
    int CurrentRequireAmount() const { return CurrentRequireAmount_; }
    double PayRequire() const { return PayRequire_; }
    const std::vector<engine::WeakRef<engine::SpriteRenderer>>& ListProduct() const { return ListProduct_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// One physics step after being sent: onto the final node, then the arrival.
    void MoveSequence();
    void SendTo(MapNode* finalNode);
    void Arrive();
    void Leave();

    ProductZoneController* ProductZone_ = nullptr;
    FunctionalAreaController* DestinationArea_ = nullptr;
    MapNode* StartNode_ = nullptr;
    MapNode* FinalNode_ = nullptr;
    int ProductID_ = 0;
    GameEnum::GuestType GuestType_ = GameEnum::GuestType::Casual;
    int RequireAmount_ = 1;
    int CurrentRequireAmount_ = 1;
    double PayRequire_ = 0;
    std::vector<engine::WeakRef<engine::SpriteRenderer>> ListProduct_;
};

}  // namespace quill
