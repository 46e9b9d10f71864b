/*
 * Runs a machine that turns carried ingredients into stacked products. A chef entering the trigger
 * starts a sequence that flies its ingredients in one by one; each arrival raises the stock and
 * starts a cycle if none is running. CookingSequence then advances on the fixed loop, sends a
 * product flying to the stack and schedules the next StartCooking, so production goes on while the
 * stock lasts. StayAreaSequence offers finished products to the chef, and TakeProduct detaches
 * them. ProductAmount_ counts landed products, while the children of ItemGroup_ are the objects
 * present, including those still in flight, so the two can differ.
 */
#include "game/factory/BlenderController.h"

#include <cassert>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/core/DataManager.h"
#include "game/core/FunctionalAreaConfig.h"
#include "game/core/GM.h"
#include "game/core/GameConfig.h"
#include "game/core/PlayerData.h"
#include "game/core/SpriteConfig.h"
#include "game/factory/ChefController.h"
#include "game/factory/ItemCensus.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductTrail.h"
#include "game/factory/ProductZoneController.h"
#include "game/progression/BlenderPanelController.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;
/// The tutorial step at which the machine points the hand at its products and the shelf.
constexpr int kTutorialProductStep = 5;
/// Normalized cross-fade back to "Idle" after a cycle.
constexpr float kIdleFade = 0.1f;

/// Switches a product's trail (its first child) on or off.
void SetTrail(engine::Entity& product, bool on) {
    if (product.GetTransform().ChildCount() == 0) return;
    engine::Entity& holder = product.GetTransform().GetChild(0)->GetEntity();
    holder.SetActive(on);
    if (auto* trail = holder.GetComponent<ProductTrail>()) trail->SetEmitting(on);
}

void SetSprite(engine::Entity& item, std::string_view sprite) {
    if (auto* render = item.GetComponent<engine::SpriteRenderer>()) render->SetSprite(sprite);
}

void SetOrder(engine::Entity& item, int order) {
    if (auto* render = item.GetComponent<engine::SpriteRenderer>()) render->SetSortingOrder(order);
}

bool TutorialAtStep(int step) {
    TutorialController* tutorial = ProductZoneController::TutorialController();
    return PlayerData::OnTutorial() == 0 && tutorial && tutorial->CurrentStep() == step;
}

// The tag is tested before the search; the chef is looked up through the parents because the
// collider may sit on a child of its entity.
ChefController* ChefOf(engine::Collider& other) {
    if (!other.CompareTag("Player")) return nullptr;
    return other.GetEntity().GetComponentInParent<ChefController>();
}

}  // namespace

const FunctionalAreaConfig& BlenderController::Config() const {
    assert(Config_ && "the machine's configuration is wired by the scene");
    return *Config_;
}

void BlenderController::Start() {
    ShowBarFrame(false);
    OnProduction_ = false;
}

// --- The chef in the machine's own area -----------------------------------------------------

void BlenderController::OnTriggerEnter(engine::Collider& other) {
    ChefController* chef = ChefOf(other);
    if (!chef) return;
    CurrentChef_ = chef;
    // Starts the timer at a full motion time, above the half that StayAreaSequence waits for, so
    // the first product is offered on the first step and not after a delay.
    TimeCountTakeProduct_ = GameConfig::ProductionMotionTime();
    StartTakeIngredients(chef);
    ProductZoneController::FixLoopAction_.Add(*this, &BlenderController::StayAreaSequence);
}

void BlenderController::OnTriggerExit(engine::Collider& other) {
    if (!ChefOf(other)) return;
    StopTakeIngredients();
    engine::Log::Debug("Hide Upgrade UI");
    CurrentChef_.Reset();
    ProductZoneController::FixLoopAction_.Remove(*this, &BlenderController::StayAreaSequence);
    UpgradePanelController* panel = ProductZoneController::BlenderPanel();
    if (panel && panel->IsShown()) panel->DoClose();
}

void BlenderController::StartTakeIngredients(ChefController* chef) {
    // Stopping the previous run first keeps a second entry from draining the same chef through two
    // sequences at once.
    takeIngredients_.Stop();
    if (!GetEntity().ActiveInHierarchy()) return;
    takeIngredients_ = StartSequence(TakeIngredientsSequence(chef));
}

void BlenderController::StopTakeIngredients() {
    takeIngredients_.Stop();
}

// Takes a weak reference because the chef may be destroyed during a wait. The lambda reads the
// coroutine's own copy of it and yields 0 once the chef is gone, which ends the loop before the
// chef is dereferenced.
engine::Sequence BlenderController::TakeIngredientsSequence(engine::WeakRef<ChefController> chefRef) {
    const int line = ProductionID_;
    auto carried = [&chefRef, line] {
        ChefController* chef = chefRef.Get();
        return chef ? chef->CollectedIngredients()[line] : 0;
    };
    if (carried() <= 0) co_return;
    while (carried() > 0) {
        ChefController& chef = *chefRef.Get();
        engine::Entity* ingredient = ProductZoneController::SpawnIngredient();
        if (ingredient) {
            SetSprite(*ingredient, SpriteConfig::GetIngredientSprite(line));
            const engine::Vec3 from = chef.GetTransform().Position();
            ingredient->GetTransform().SetPosition(from);
            engine::WeakRef<BlenderController> self(this);
            auto& flight = ingredient->AddComponent<ProductMotionController>();
            flight.SetCargo(ItemKind::Ingredient, line);
            flight.StartMotion(from, InputPos_->GetTransform().Position(), GameEnum::PoolObject::Ingredient,
                               [self] {
                                   if (BlenderController* machine = self.Get())
                                       machine->OnIngredientArrived();
                               });
        }
        // Deducted at take-off, while the machine's stock grows on landing; an ingredient in
        // flight is in neither count.
        chef.CollectedIngredients()[line] -= 1;
        chef.UpdateSlot();
        chef.UpdateInventory();
        if (carried() <= 0) co_return;
        // Shorter than a flight, so several ingredients are in the air together: with a motion
        // time of 0.3 s one would leave every 0.1 s.
        co_await engine::WaitSeconds(GameConfig::ProductionMotionTime() / 3);
    }
}

void BlenderController::OnIngredientArrived() {
    UpdateIngredients();
    GM::PlaySoundOneShot(GameEnum::UISoundType::PopSound);
}

void BlenderController::UpdateIngredients() {
    IngredientsAmount_ += 1;
    WriteAmount();
    // During a cycle the ingredient just adds to the stock; the StartCooking scheduled at the end
    // of the cycle picks it up.
    if (!OnProduction_) StartCooking();
}

void BlenderController::StayAreaSequence() {
    ChefController* chef = CurrentChef();
    if (!chef || !OnActive_) return;
    UpgradePanelController* panel = ProductZoneController::BlenderPanel();
    if (UpgradePoint_ && panel && !panel->IsShown()) {
        const engine::Vec3 d = chef->GetTransform().Position() - UpgradePoint_->GetTransform().Position();
        // Each axis is tested on its own, so the reach is a square around the point, not a circle.
        if (std::fabs(d.x) < kUpgradePointReach && std::fabs(d.y) < kUpgradePointReach) {
            BlenderPanelController::Open(*panel, Config_);
        }
    }
    // The timer restarts even when there is nothing to give, so a product that lands while the
    // chef waits is offered at the next tick of half a motion time.
    TimeCountTakeProduct_ += kStep;
    if (TimeCountTakeProduct_ >= GameConfig::ProductionMotionTime() * 0.5f) {
        TimeCountTakeProduct_ = 0;
        if (ProductAmount_ > 0) chef->ReceiveProduct(*this, {});
    }
}

// --- The cycle -----------------------------------------------------------------------------

void BlenderController::StartCooking() {
    const int perProduct = Config().IngredientsPerProduct();
    if (IngredientsAmount_ < perProduct) {
        OnProduction_ = false;
        return;
    }
    if (OnProduction_) return;
    TimeCount_ = 0;
    OnProduction_ = true;
    // Paid at the start of the cycle: with 7 in stock and 3 per product, 4 remain during the first
    // cycle and 1 during the second, after which the machine idles until 2 more arrive.
    IngredientsAmount_ -= perProduct;
    // The product exists from here: in the cycle until it flies out onto the stack.
    ItemCensus::Consumed(ItemKind::Ingredient, ProductionID_, perProduct);
    ItemCensus::Created(ItemKind::Product, ProductionID_);
    WriteAmount();
    if (MainAnim_) MainAnim_->Play("Cooking");
    ShowBarFrame(true);
    ProductZoneController::FixLoopAction_.Add(*this, &BlenderController::CookingSequence);
}

void BlenderController::CookingSequence() {
    // StartCooking lowers this flag whenever the stock is short, so each step of a running cycle
    // raises it again.
    OnProduction_ = true;
    // Read every step: an upgrade bought mid-cycle changes the remaining time at once.
    const float duration = Config().CurrentDuration();
    TimeCount_ += kStep;
    // A duration of zero or less shows a full bar instead of dividing by it, and the cycle ends on
    // this same step.
    SetSlideProgress(duration > 0 ? TimeCount_ / duration : 1.0f);
    if (TimeCount_ < duration) return;

    ShowBarFrame(false);
    ProductZoneController::FixLoopAction_.Remove(*this, &BlenderController::CookingSequence);
    // Must be down before the delayed StartCooking below, which does nothing while the flag is up.
    OnProduction_ = false;
    SpawnItem();
    TimeCount_ = 0;
    SetSlideProgress(0);
    if (MainAnim_) MainAnim_->CrossFade("Idle", kIdleFade);
    Invoke("StartCooking", kStep, [this] { StartCooking(); });
    // TutorialStepCount_ is 0 until PointToProduction sets it to 1, so later cycles do not pull
    // the hand back.
    if (TutorialStepCount_ == 0 && TutorialAtStep(kTutorialProductStep)) PointToProduction();
}

void BlenderController::SpawnItem() {
    engine::Entity* product = ProductZoneController::SpawnProduct();
    if (!product) return;
    engine::Transform& t = product->GetTransform();
    t.SetParent(&ItemGroup_->GetTransform());
    const engine::Vec3 from = OutputPos_->GetTransform().Position();
    t.SetPosition(from);
    t.SetLocalScale(engine::Vec3(Scale0_, Scale0_, Scale0_));
    t.SetLocalRotation(engine::Quat());
    SetSprite(*product, SpriteConfig::GetProductSprite(ProductionID_));

    // Counted after parenting, so it includes this product and any still flying: the first gives n
    // = 1 and slot 0, the 36th slot 35, and the 37th takes the hidden branch.
    const int n = ItemGroup_->GetTransform().ChildCount();
    assert(!ListProductPreset_.empty() && "the stack slots are wired by the scene");
    engine::WeakRef<BlenderController> self(this);
    engine::WeakRef<engine::Entity> item(product);
    ProductMotionController::Action arrive;
    engine::Vec3 target;
    if (n <= kMaxShownProducts) {
        const ProductPosition& slot = ListProductPreset_.at(static_cast<size_t>(n - 1));
        target = slot.Position;
        SetOrder(*product, slot.Order);
        arrive = [self, item] {
            BlenderController* machine = self.Get();
            if (!machine) return;
            if (engine::Entity* p = item.Get()) {
                p->GetTransform().SetLocalScale(
                    engine::Vec3(machine->Scale0_, machine->Scale0_, machine->Scale0_));
                p->GetTransform().SetLocalRotation(engine::Quat());
            }
            // Counted on landing, even if the object has already been taken. With 3 landed and 1
            // in flight, TakeProduct removes the last child, the flying one, and lowers the count
            // to 2; this brings it to 3, matching the objects left.
            machine->ProductAmount_ += 1;
        };
    } else {
        // The stack shows 36; the rest fly onto slot 0 and are counted only.
        target = ListProductPreset_.front().Position;
        arrive = [self, item] {
            BlenderController* machine = self.Get();
            if (!machine) return;
            machine->ProductAmount_ += 1;
            // A taker may have picked it off the stack in flight: it is the taker's to release then.
            engine::Entity* p = item.Get();
            if (p && p->Parent() == machine->ItemGroup_) {
                // Detached first so that the group's child count, from which SpawnItem picks the
                // next slot, no longer includes it.
                p->GetTransform().SetParent(nullptr);
                ProductZoneController::DespawnProduct(p);
            }
        };
    }
    SetTrail(*product, true);
    auto& flight = product->AddComponent<ProductMotionController>();
    flight.SetCargo(ItemKind::Product, ProductionID_);
    flight.StartMotion(from, target, std::move(arrive));
}

// Gives up one landed product, moved out of the stack, or null when there is none. The caller gets
// the object with its trail on and must move it from there.
engine::Entity* BlenderController::TakeProduct() {
    if (ProductAmount_ <= 0 || ItemGroup_->GetTransform().ChildCount() == 0) return nullptr;
    if (TutorialStepCount_ == 1 && TutorialAtStep(kTutorialProductStep)) PointToShelf();
    // Hidden products are taken first: with more waiting than the stack shows, a new object
    // leaves and the visible stack stays as it is.
    const bool fromHidden = ProductAmount_ > kMaxShownProducts;
    ProductAmount_ -= 1;
    engine::Transform& group = ItemGroup_->GetTransform();
    engine::Entity* product = nullptr;
    if (fromHidden) {
        const engine::Vec3 scale = group.GetChild(0)->LocalScale();
        product = ProductZoneController::SpawnProduct();
        if (!product) return nullptr;
        // Joins the group before being scaled, so the local scale copied from the first child
        // means the same as it does on the stack.
        product->GetTransform().SetParent(&group);
        product->GetTransform().SetPosition(OutputPos_->GetTransform().Position());
        product->GetTransform().SetLocalScale(scale);
        product->GetTransform().SetLocalRotation(engine::Quat());
        SetSprite(*product, SpriteConfig::GetProductSprite(ProductionID_));
    } else {
        product = &group.GetChild(group.ChildCount() - 1)->GetEntity();
    }
    SetOrder(*product, kTakenProductOrder);
    SetTrail(*product, true);
    engine::Entity* moving = ProductZoneController::MovingGroup();
    // Leaving the group frees a slot for the next product and tells the landing code of a hidden
    // product that it now belongs to a taker.
    product->GetTransform().SetParent(moving ? &moving->GetTransform() : nullptr);
    return product;
}

// --- Tutorial pointers ---------------------------------------------------------------------

void BlenderController::PointToMachine() {
    PointTo(PointToMachine_, 0);
}
void BlenderController::PointToProduction() {
    PointTo(PointToProduct_, 1);
}
void BlenderController::PointToShelf() {
    PointTo(PointToShelf_, 2);
}

// Locks navigation and records the step even when there is no hand to show; a null point shows the
// hand where it already is.
void BlenderController::PointTo(engine::Entity* point, int stepCount) {
    TutorialController::LockNavigation_ = true;
    TutorialController* tutorial = ProductZoneController::TutorialController();
    engine::Entity* hand = tutorial ? tutorial->ObjHand() : nullptr;
    if (hand) {
        hand->SetActive(true);
        if (point) hand->GetTransform().SetPosition(point->GetTransform().Position());
    }
    TutorialStepCount_ = stepCount;
}

// --- Editor tools --------------------------------------------------------------------------

void BlenderController::FixPosition() {
    if (!NewPos_ || ListProductPreset_.empty()) return;
    // Taken before the loop, because the loop moves slot 0 too. With slot 0 at x = 1 and the new
    // position at x = 4, every slot shifts by 3 and the spacing is kept.
    const engine::Vec3 offset = NewPos_->GetTransform().Position() - ListProductPreset_.front().Position;
    for (ProductPosition& slot : ListProductPreset_) slot.Position = slot.Position + offset;
}

// Lays products out in columns, rows and layers, and sets Order_ as a side effect. With 4 per row,
// 12 per layer and n = 17, inLayer is 5 and layer is 1: column 1, row 1, one FloorY_ up, order
// StartOrder_ - 4. Both limits must be nonzero, and a layer must hold whole rows for the column to
// restart with each layer.
engine::Vec3 BlenderController::GetItemPosition() {
    const int n = ProductAmount_;
    const int inLayer = n % MaxItemsF_;
    const int layer = n / MaxItemsF_;
    Order_ = StartOrder_ + layer - inLayer;
    return engine::Vec3(X0_ * static_cast<float>(n % MaxItemsX_),
                        Y0_ * static_cast<float>(inLayer / MaxItemsX_) + FloorY_ * static_cast<float>(layer),
                        0);
}

// --- Display -------------------------------------------------------------------------------

void BlenderController::ShowBarFrame(bool show) {
    if (!ProductSlide_) return;
    if (engine::Entity* frame = ProductSlide_->Parent()) frame->SetActive(show);
}

void BlenderController::SetSlideProgress(float progress) {
    // Progress is the horizontal scale, so 0.25 draws the bar at a quarter of its full width.
    if (ProductSlide_) ProductSlide_->GetTransform().SetLocalScale(engine::Vec3(progress, 1, 0));
}

void BlenderController::WriteAmount() {
    if (TxtAmount_) TxtAmount_->SetText(std::to_string(IngredientsAmount_));
}

}  // namespace quill
