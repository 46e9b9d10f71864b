/*
 * Runs a product shelf: it takes products from the chef, shows them in preset slots and hands them
 * to the guest being served. While the chef stands in the trigger, a physics-step callback moves
 * one product at a time from the chef's stock into ItemGroup_. A product becomes a child of the
 * group at take-off but is counted as servable only on landing, so the child count and
 * ServicAbleAmount_ can differ in both directions. The counted_ handles record which objects the
 * servable count already includes, and code that takes an object off the shelf must uncount it.
 * Serving lowers the count, passes an object to the guest and, once the order is filled, sends the
 * guest on towards the cash desk and moves the queue along.
 */
#include "game/factory/ShelfController.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sequence/Tween.h"
#include "game/core/DataManager.h"
#include "game/core/FunctionalAreaConfig.h"
#include "game/core/GM.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelConfig.h"
#include "game/core/PlayerData.h"
#include "game/core/SpriteConfig.h"
#include "game/core/StaticFunction.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductTrail.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/GuestController.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {

/// The tutorial step at which a shelf service releases the hand.
constexpr int kTutorialServeStep = 5;
// Thought bubble: real seconds between bubbles, how long one shows, its fade.
constexpr float kToastMinDelay = 7.0f;
constexpr float kToastMaxDelay = 10.0f;
constexpr float kToastShowTime = 2.0f;
constexpr float kToastFade = 0.1f;

// The product's first child is its trail holder; a product without children is left alone. The
// holder's active state and the trail's emission are switched together.
void SetTrail(engine::Entity& product, bool on) {
    if (product.GetTransform().ChildCount() == 0) return;
    engine::Entity& holder = product.GetTransform().GetChild(0)->GetEntity();
    holder.SetActive(on);
    if (auto* trail = holder.GetComponent<ProductTrail>()) trail->SetEmitting(on);
}

void SetScale(engine::Entity& item, float scale) {
    item.GetTransform().SetLocalScale(engine::Vec3(scale, scale, scale));
}

/// The shelf's diagnostics run every frame and every physics step: their texts are built only
/// when someone reads debug lines.
bool DebugOn() {
    return engine::Log::MinLevel() <= engine::LogLevel::Debug;
}

// The tag is tested first, so other bodies are dismissed without a component search. The search
// goes up through the parents because the collider may sit below the entity that holds the
// ChefController.
ChefController* ChefOf(engine::Collider& other) {
    if (!other.CompareTag("Player")) return nullptr;
    return other.GetEntity().GetComponentInParent<ChefController>();
}

}  // namespace

void ShelfController::Start() {
    // ScanGuest re-arms itself, so this one call keeps the bubbles going; a second call from
    // elsewhere would start a second chain beside it.
    Order_ = StartOrder_;
    ScanGuest();
}

// Guests are held weakly, so the result leaves out those already gone. The raw pointers are a
// snapshot for immediate use, not for keeping.
std::vector<GuestController*> ShelfController::ListGuestWaiting() const {
    std::vector<GuestController*> out;
    for (const auto& guest : ListGuestWaiting_) {
        if (GuestController* g = guest.Get()) out.push_back(g);
    }
    return out;
}

// Null is ignored, but duplicates are not checked: a guest added twice has two entries, and
// RemoveGuestWaiting erases only the first.
void ShelfController::AddGuestWaiting(GuestController* guest) {
    if (guest) ListGuestWaiting_.emplace_back(guest);
}

void ShelfController::RemoveGuestWaiting(GuestController* guest) {
    auto it = std::find(ListGuestWaiting_.begin(), ListGuestWaiting_.end(), guest);
    if (it != ListGuestWaiting_.end()) ListGuestWaiting_.erase(it);
    // Guests gone back to their pool leave no empty handles behind.
    ListGuestWaiting_.erase(std::remove_if(ListGuestWaiting_.begin(), ListGuestWaiting_.end(),
                                           [](const engine::WeakRef<GuestController>& g) { return !g; }),
                            ListGuestWaiting_.end());
}

// Includes products still flying in, since AddProductToShelf parents them at take-off, and leaves
// out the hidden ones that exist only as a number.
int ShelfController::VisibleCount() const {
    return ItemGroup_ ? ItemGroup_->GetTransform().ChildCount() : 0;
}

void ShelfController::Resync() {
    // A positive count is left as it is because it may include hidden products: with 40 servable
    // and 36 objects, recounting the children would lose 4.
    if (ServicAbleAmount_ > 0) return;
    ServicAbleAmount_ = VisibleCount();
    // The list has to match the new count. Children still in flight are listed too, so their
    // landing does not add them a second time.
    counted_.clear();
    if (!ItemGroup_) return;
    const engine::Transform& group = ItemGroup_->GetTransform();
    for (int i = 0; i < group.ChildCount(); ++i) counted_.emplace_back(&group.GetChild(i)->GetEntity());
}

// Servable products plus those on their way. With 40 servable, 36 landed objects and 2 in flight,
// the result is 42.
int ShelfController::HeldProducts() const {
    int flyingIn = 0;
    if (ItemGroup_) {
        // A landed product is always counted; one not counted is on its way in.
        const engine::Transform& group = ItemGroup_->GetTransform();
        for (int i = 0; i < group.ChildCount(); ++i)
            if (!IsCounted(&group.GetChild(i)->GetEntity())) ++flyingIn;
    }
    return ServicAbleAmount_ + flyingIn;
}

// The product must not be null: a handle whose object is gone also yields null and would match it.
bool ShelfController::IsCounted(const engine::Entity* product) const {
    return std::any_of(
        counted_.begin(), counted_.end(),
        [product](const engine::WeakRef<engine::Entity>& held) { return held.Get() == product; });
}

// Also drops handles whose objects are gone. ServicAbleAmount_ is not touched; the caller settles
// the number, because a hidden product stays servable after its object is uncounted.
void ShelfController::Uncount(const engine::Entity* product) {
    std::erase_if(counted_, [product](const engine::WeakRef<engine::Entity>& held) {
        return !held.Get() || held.Get() == product;
    });
}

// --- Thought bubble ------------------------------------------------------------------------

void ShelfController::ScanGuest() {
    Resync();
    engine::WeakRef<ShelfController> self(this);
    const float delay = StaticFunction::RandomFloat(kToastMinDelay, kToastMaxDelay);
    // Each call waits for a fresh random delay and then schedules the next, so the bubbles do not
    // come at a fixed beat. The next wait is armed even when ShowToast finds nobody to show.
    engine::Tweens(GetWorld())
        .DelayedCall(delay,
                     [self] {
                         ShelfController* shelf = self.Get();
                         if (!shelf) return;
                         shelf->ShowToast();
                         shelf->ScanGuest();
                     })
        .SetLink(*this);
}

void ShelfController::ShowToast() {
    const std::vector<GuestController*> waiting = ListGuestWaiting();
    if (waiting.empty() || !ObjToast_) return;
    // The index must stay below the list's size, so this relies on RandomInt leaving out its upper
    // bound.
    GuestController* guest =
        waiting[static_cast<size_t>(StaticFunction::RandomInt(0, static_cast<int>(waiting.size())))];
    engine::Entity& toast = ObjToast_->GetEntity();
    toast.SetActive(true);
    if (engine::Entity* point = guest->ServiceTimePos())
        toast.GetTransform().SetPosition(point->GetTransform().Position());
    if (ItemToast_) ItemToast_->SetSprite(SpriteConfig::GetProductSprite(ProductionID_));
    engine::WeakRef<engine::Animator> anim(ObjToast_);
    engine::Tweens(GetWorld())
        .DelayedCall(kToastShowTime,
                     [anim] {
                         if (engine::Animator* a = anim.Get()) a->CrossFadeInFixedTime("Hide", kToastFade);
                     })
        .SetLink(*this);
}

// --- The chef hands over products ----------------------------------------------------------

void ShelfController::OnTriggerEnter(engine::Collider& other) {
    ChefController* chef = ChefOf(other);
    if (!chef) return;
    CurrentChef_ = chef;
    // Starting at the full motion time puts the timer past the quarter it is tested against, so
    // the first product leaves at the first step. With a motion time of 0.4 s, later ones follow
    // about every 0.1 s.
    TimeCountSelling_ = GameConfig::ProductionMotionTime();
    ProductZoneController::FixLoopAction_.Add(*this, &ShelfController::StayAreaSequence);
}

void ShelfController::OnTriggerExit(engine::Collider& other) {
    if (!ChefOf(other)) return;
    CurrentChef_.Reset();
    ProductZoneController::FixLoopAction_.Remove(*this, &ShelfController::StayAreaSequence);
}

void ShelfController::StayAreaSequence() {
    if (DebugOn()) engine::Log::Debug("Player Enter " + GetEntity().Name());
    ChefController* chef = CurrentChef();
    if (!chef) return;
    // A reference into the chef's own stock, so the subtraction below changes what the chef
    // carries.
    int& carried = chef->CollectedProducts()[ProductionID_];
    if (DebugOn()) engine::Log::Debug(engine::Format("Product id {0}:{1}", ProductionID_, carried));
    // With nothing to hand over the timer stands still; it resumes from the same value if the chef
    // gets stock while still inside.
    if (carried <= 0) return;
    TimeCountSelling_ += engine::Time::kFixedDeltaTime;
    if (TimeCountSelling_ < GameConfig::ProductionMotionTime() * 0.25f) return;
    TimeCountSelling_ = 0;
    carried -= 1;
    chef->UpdateSlot();

    engine::Entity* product = ProductZoneController::SpawnProduct();
    if (!product) return;
    product->GetTransform().SetPosition(chef->GetTransform().Position());
    product->GetTransform().SetLocalRotation(engine::Quat());
    SetScale(*product, Scale0_);
    SetTrail(*product, true);
    AddProductToShelf(product);
}

// Parents the product at once, picks its slot from the child count and flies it there;
// OnProductArrived does the counting. ItemGroup_ and at least one preset slot are required.
void ShelfController::AddProductToShelf(engine::Entity* Product) {
    assert(Product && ItemGroup_ && !ListProductPreset_.empty());
    auto* render = Product->GetComponent<engine::SpriteRenderer>();
    if (render) render->SetSprite(SpriteConfig::GetProductSprite(ProductionID_));
    Product->GetTransform().SetParent(&ItemGroup_->GetTransform(), true);
    SetScale(*Product, Scale0_);
    // A pooled object may have been counted here before.
    Uncount(Product);

    // The new product is already a child here, so n is at least 1: the fifth child takes slot
    // index 4. Beyond the shown limit, products fly to slot 0 and are released after landing.
    const int n = VisibleCount();
    const bool shown = n <= kMaxShownProducts;
    const ProductPosition& slot = ListProductPreset_.at(shown ? static_cast<size_t>(n - 1) : 0);
    if (render) render->SetSortingOrder(slot.Order);

    engine::WeakRef<ShelfController> self(this);
    engine::WeakRef<engine::Entity> item(Product);
    Product->AddComponent<ProductMotionController>().StartMotionCurve(
        Product->GetTransform().Position(), slot.Position,
        [self, item, shown] {
            ShelfController* shelf = self.Get();
            if (!shelf) return;
            shelf->OnProductArrived(item.Get());
            if (shown) return;
            // The shelf shows 36; the rest are counted only. One served in flight is the guest's.
            engine::Tweens(shelf->GetWorld()).DelayedCall(kHiddenProductRelease, [self, item] {
                // The parent test matters because a guest may have received the product during the
                // delay; it must then not go back to the pool. Uncounting it here keeps a reused
                // object from passing as already landed, while ServicAbleAmount_ still includes
                // it.
                ShelfController* owner = self.Get();
                engine::Entity* p = item.Get();
                if (owner && p && p->Parent() == owner->ItemGroup_) {
                    owner->Uncount(p);
                    p->GetTransform().SetParent(nullptr);
                    ProductZoneController::DespawnProduct(p);
                }
            });
        },
        true);
    if (QueueCount() == 0) Amount_ += 1;
}

void ShelfController::OnProductArrived(engine::Entity* product) {
    // One handed to a guest on its way in, or counted by a resync while it flew, adds nothing:
    // counted twice, the shelf would wait for products it does not have.
    const bool counts = product && product->Parent() == ItemGroup_ && !IsCounted(product);
    // The chef's stock display follows every landing, counted or not: the chef's count went down
    // when the product took off.
    if (ChefController* chef = ProductZoneController::ChefController(); chef && !counts)
        chef->UpdateInventory();
    // Either way the chef's display is refreshed exactly once: above for a landing that is not
    // counted, at the end for one that is, after the count has gone up.
    if (!counts) return;
    counted_.emplace_back(product);
    ServicAbleAmount_ += 1;
    if (TxtAmount_) TxtAmount_->SetText(std::to_string(ServicAbleAmount_));
    GM::PlaySoundOneShot(GameEnum::UISoundType::PopSound);
    if (ChefController* chef = ProductZoneController::ChefController()) chef->UpdateInventory();
}

// --- Serving guests ------------------------------------------------------------------------

void ShelfController::OnStartAddGuest() {
    Resync();
    GM::PlaySoundOneShot(GameEnum::UISoundType::SpawnOnSound);
}

bool ShelfController::AllowMakeService() {
    if (DebugOn()) engine::Log::Debug(engine::Format("{0}: {1}", GetEntity().Name(), ServicAbleAmount_));
    // A product still in flight is enough to allow the service, but FinishService does nothing
    // until at least one is counted.
    return VisibleCount() > 0;
}

// Hands one product to the current guest. The source is chosen from the count before it is
// lowered: at 37 servable a hidden product is handed out, leaving 36, and the next service takes
// an object off the shelf.
void ShelfController::FinishService() {
    GuestController* guest = CurrentGuest();
    if (ServicAbleAmount_ <= 0 || VisibleCount() == 0 || !guest) return;
    // With more servable than shown, a hidden product is handed out and the 36 stay in place.
    const bool fromHidden = ServicAbleAmount_ > kMaxShownProducts;
    Amount_ = std::max(0, Amount_ - 1);
    // Lowered before the handover because HandOverToGuest writes the amount text from it when
    // serving a hidden product. With 5 landed and 1 flying on top, the flying one is taken: the
    // count goes from 5 to 4 and back to 5.
    ServicAbleAmount_ = std::max(0, ServicAbleAmount_ - 1);
    engine::Log::Debug("Service complete: Waiting " + std::to_string(ServicAbleAmount_));
    TutorialController* tutorial = ProductZoneController::TutorialController();
    if (PlayerData::OnTutorial() == 0 && tutorial && tutorial->CurrentStep() == kTutorialServeStep) {
        TutorialController::LockNavigation_ = false;
        if (engine::Entity* hand = tutorial->ObjHand()) hand->SetActive(false);
    }
    // The top product still flying in was never counted: the count stays for the ones landed.
    if (!HandOverToGuest(*guest, fromHidden)) ServicAbleAmount_ += 1;

    if (guest->ReduceRequireAmount() <= 0) {
        // Pay and destination are set while this guest is still the current one; only then is the
        // place cleared and the queue moved on.
        guest->SetPay(DataManager::CurrentLeveConfig().Machine(ProductionID_).CurrentIncome());
        guest->SetFunctionalZone(WaitingBox_, PayOffController_);
        SetCurrentGuest(nullptr);
        GuestOnComing_ -= 1;
        QueueProcess();
    } else {
        TimeCount_ = 0;
    }
}

// Returns false only when the product taken had not been counted, which tells FinishService to
// restore the count. Both branches read a child of the group, so the shelf must not be empty;
// FinishService checks that.
bool ShelfController::HandOverToGuest(GuestController& guest, bool fromHidden) {
    engine::Entity* root = guest.GetEmptyRoot();
    engine::Transform& group = ItemGroup_->GetTransform();
    engine::Entity* product = nullptr;
    bool counted = true;
    if (!fromHidden) {
        // The last child is the newest arrival, so the products in the earlier slots stay where
        // they are.
        product = &group.GetChild(group.ChildCount() - 1)->GetEntity();
        counted = IsCounted(product);
        Uncount(product);
        SetScale(*product, Scale0_);
        product->GetTransform().SetParent(&root->GetTransform(), true);
        if (TxtAmount_) TxtAmount_->SetText(std::to_string(VisibleCount()));
    } else {
        // A hidden product has no object, so a new one is taken from the pool and starts at the
        // first shelf product's position, as if it came off the shelf.
        const engine::Vec3 from = group.GetChild(0)->Position();
        product = ProductZoneController::SpawnProduct();
        if (!product) return true;
        product->GetTransform().SetParent(&root->GetTransform(), true);
        SetScale(*product, kGuestProductScale);
        product->GetTransform().SetPosition(from);
        SetTrail(*product, true);
        if (TxtAmount_) TxtAmount_->SetText(std::to_string(ServicAbleAmount_));
    }
    auto* render = product->GetComponent<engine::SpriteRenderer>();
    if (render) render->SetSprite(SpriteConfig::GetProductSprite(ProductionID_));
    guest.AddProduct(render);

    engine::WeakRef<engine::Entity> item(product);
    product->AddComponent<ProductMotionController>().StartMotion(
        *root, GameEnum::PoolObject::Product, [item] {
            engine::Entity* p = item.Get();
            if (!p) return;
            // The final state is set on landing: an object from the shelf flies at Scale0_ and
            // gets the guest scale only here, while a hidden one has had it from the start.
            p->SetActive(true);
            SetScale(*p, kGuestProductScale);
            p->GetTransform().SetLocalPosition(engine::Vec3());
            SetTrail(*p, false);
        });
    return counted;
}

// --- Editor tools --------------------------------------------------------------------------

void ShelfController::FixPosition() {
    if (!NewPos_ || ListProductPreset_.empty()) return;
    // Taken before the loop, which also moves the first slot. If that slot is at (1, 2) and
    // NewPos_ at (3, 5), every slot shifts by (2, 3); a second run then shifts by zero.
    const engine::Vec3 offset = NewPos_->GetTransform().Position() - ListProductPreset_.front().Position;
    for (ProductPosition& slot : ListProductPreset_) slot.Position = slot.Position + offset;
}

// Gives the grid place of the next product, local to the group, and sets Order_ as a side effect.
// With 4 per row, 12 per layer and 17 servable, it is index 5 of layer 1: column 1, row 1, raised
// by one FloorY_, with order StartOrder_ - 4. MaxItemsX_ and MaxItemsF_ must not be zero.
engine::Vec3 ShelfController::GetItemPosition() {
    const int n = ServicAbleAmount_;
    const int inLayer = n % MaxItemsF_;
    const int layer = n / MaxItemsF_;
    Order_ = StartOrder_ + layer - inLayer;
    return engine::Vec3(X0_ * static_cast<float>(n % MaxItemsX_),
                        Y0_ * static_cast<float>(inLayer / MaxItemsX_) + FloorY_ * static_cast<float>(layer),
                        0);
}

std::pair<engine::Entity*, engine::Vec3> ShelfController::GetItemLocation() {
    return {ItemGroup_, GetItemPosition()};
}

// The same grid for a given index, but it leaves Order_ alone and passes the order to the
// callback. The position is converted to world space, or stays local when there is no ItemGroup_.
void ShelfController::TrackItemPosition(int index, const std::function<void(engine::Vec3, int)>& callback) {
    const int inLayer = index % MaxItemsF_;
    const int layer = index / MaxItemsF_;
    const engine::Vec3 local(
        X0_ * static_cast<float>(index % MaxItemsX_),
        Y0_ * static_cast<float>(inLayer / MaxItemsX_) + FloorY_ * static_cast<float>(layer), 0);
    const engine::Vec3 world = ItemGroup_ ? ItemGroup_->GetTransform().TransformPoint(local) : local;
    if (callback) callback(world, StartOrder_ + layer - inLayer);
}

}  // namespace quill
