#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec3.h"
#include "game/factory/FunctionalAreaController.h"
#include "game/factory/ProductPosition.h"

namespace engine {
class Animator;
class Collider;
class Entity;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace quill {

class ChefController;
class GuestController;

/// The shop end of a production line. The chef (or a waiter) puts products of the line on it;
/// guests sent to the line queue at it and are handed one product per `ServiceTime` until they
/// have what they asked for, then walk on to the cash desk with their pay set. The shelf shows
/// at most 36 products; `GetServicableAmount` counts hidden ones too.
///
/// The shelf's entity carries the trigger collider where the chef stands to hand over products;
/// a companion `ShelfWaitingArea` tracks the guests standing in front of it.
class ShelfController : public FunctionalAreaController {
  public:
    /// Products the shelf shows; further products are counted only.
    static constexpr int kMaxShownProducts = 36;
    /// Scale of a product in a guest's hand.
    static constexpr float kGuestProductScale = 0.05f;
    /// Real seconds after arriving that a hidden product goes back to the pool.
    static constexpr float kHiddenProductRelease = 0.08f;

    // --- Scene ---------------------------------------------------------------------------
    /// Parent of the visible products.
    engine::Entity* ItemGroup_ = nullptr;
    /// Line id: 1 jelly, 2 caramel, 3 ice cream.
    int ProductionID_ = 1;
    float TimeToSpawn_ = 1;
    // Slot grid layout (editor tool) and the product scale on the shelf.
    float X0_ = 0.15f;
    float Y0_ = 0.1f;
    float Scale0_ = 0.36f;
    float FloorY_ = 0.05f;
    int MaxItemsX_ = 7;
    int MaxItemsF_ = 49;
    int StartOrder_ = 1000;
    /// The product count shown on the shelf; may be null.
    engine::TextRenderer* TxtAmount_ = nullptr;
    /// The cash desk served guests are sent to (in practice the `PayOffController`).
    FunctionalAreaController* PayOffController_ = nullptr;
    /// Thought bubble over a waiting guest, state "Hide"; may be null (no bubble).
    engine::Animator* ObjToast_ = nullptr;
    /// The product picture in the bubble; may be null.
    engine::SpriteRenderer* ItemToast_ = nullptr;
    /// Physics layer mask of waiting guests.
    int WaitingGuest_ = 0;
    /// The shelf slots; at least 36.
    std::vector<ProductPosition> ListProductPreset_;
    /// Target of the editor's slot shifting.
    engine::Entity* NewPos_ = nullptr;

    // --- Properties ----------------------------------------------------------------------
    int ProductionID() const { return ProductionID_; }
    /// Guests standing in front of the shelf (those still alive).
    std::vector<GuestController*> ListGuestWaiting() const;
    /// Products put on while no guest was queued, less one per service.
    int Amount() const { return Amount_; }
    /// Every product the shelf has and has not handed out: those it counts as servable (hidden
    /// ones included) and those still flying onto it that no count holds yet.
    int HeldProducts() const;
    /// The chef at the shelf, or nullptr.
    ChefController* CurrentChef() const { return CurrentChef_.Get(); }
    /// Seconds since the last product the chef handed over.
    float TimeCountSelling() const { return TimeCountSelling_; }
    int Order() const { return Order_; }

    // --- Operations ----------------------------------------------------------------------
    /// Puts a product object (taken from the product pool by the caller) on the shelf; it flies
    /// to its slot and counts as servable on arrival. The shelf owns it from now on.
    void AddProductToShelf(engine::Entity* Product);
    /// The thought-bubble loop: one bubble every 7 to 10 real seconds.
    void ScanGuest();
    /// Called by the waiting area.
    void AddGuestWaiting(GuestController* guest);
    void RemoveGuestWaiting(GuestController* guest);

    /// Editor tools, with the machine's slot rules.
    void FixPosition();
    engine::Vec3 GetItemPosition();
    /// The stack parent and the grid position of the next slot.
    std::pair<engine::Entity*, engine::Vec3> GetItemLocation();
    /// World position of grid slot `index` and its sorting order, handed to `callback`.
    void TrackItemPosition(int index, const std::function<void(engine::Vec3, int)>& callback);

    void OnStartAddGuest() override;
    void FinishService() override;
    bool AllowMakeService() override;
    void StayAreaSequence() override;
    int GetServicableAmount() override { return ServicAbleAmount_; }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    /// `ServicAbleAmount_` that has fallen to 0 or below is reset to the visible count, those
    /// still flying in included.
    void Resync();
    void ShowToast();
    /// Hands the top product (or a new one for a hidden product) to `guest`; false when the top
    /// product was not counted yet (still flying in), so that the count of the others stays.
    bool HandOverToGuest(GuestController& guest, bool fromHidden);
    /// A product has landed on the shelf: counted unless already counted or no longer on it.
    void OnProductArrived(engine::Entity* product);
    int VisibleCount() const;
    bool IsCounted(const engine::Entity* product) const;
    void Uncount(const engine::Entity* product);

    std::vector<engine::WeakRef<GuestController>> ListGuestWaiting_;
    /// The products on the shelf that `ServicAbleAmount_` holds: each is counted once, whether
    /// by its landing or by a resync while it flew in, and a product handed out in flight costs
    /// the count nothing.
    std::vector<engine::WeakRef<engine::Entity>> counted_;
    engine::WeakRef<ChefController> CurrentChef_;
    int Amount_ = 0;
    int ServicAbleAmount_ = 0;
    int Order_ = 1000;
    float TimeCountSelling_ = 0;
};

}  // namespace quill
