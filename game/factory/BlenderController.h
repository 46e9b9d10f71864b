#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec3.h"
#include "engine/sequence/SequenceHandle.h"
#include "game/core/GameEnum.h"
#include "game/factory/FunctionalAreaController.h"
#include "game/factory/ProductPosition.h"

namespace engine {
class Animator;
class Collider;
class Entity;
class TextRenderer;
}  // namespace engine

namespace quill {

class ChefController;
class FunctionalAreaConfig;

/// A blender machine: turns `IngredientsPerProduct` ingredients of its line into one product over
/// a cycle of `CurrentDuration` seconds (read anew every physics step, so an upgrade bought
/// mid-cycle takes effect at once) and stacks finished products at its output until the chef,
/// a waiter or the automatic chef takes them. The stack shows at most 36 products; the rest are
/// counted only.
///
/// The machine's own entity carries a trigger collider: a chef standing in it hands over all
/// ingredients of the line one by one and receives finished products while the machine is open.
/// The ingredient and product pads (`TriggerGiveIngredients`, `TriggerTakeProducts`) do the same
/// from their own spots.
class BlenderController : public FunctionalAreaController {
  public:
    /// Products the stack shows; further products are counted only.
    static constexpr int kMaxShownProducts = 36;
    /// Sorting order of a product taken off the stack, above the stack.
    static constexpr int kTakenProductOrder = 4000;
    /// Distance on each axis from `UpgradePoint_` within which the upgrade panel opens.
    static constexpr float kUpgradePointReach = 0.27f;

    // --- Scene ---------------------------------------------------------------------------
    GameEnum::BlenderEnum BlenderEnum_ = GameEnum::BlenderEnum::Blender1;
    /// Line id: 1 jelly, 2 caramel, 3 ice cream.
    int ProductionID_ = 1;
    /// Where finished products leave the machine.
    engine::Entity* OutputPos_ = nullptr;
    /// Where ingredients fly into the machine.
    engine::Entity* InputPos_ = nullptr;
    /// Parent of the visible product stack.
    engine::Entity* ItemGroup_ = nullptr;
    /// Standing on it (inside the machine's area) opens the upgrade panel.
    engine::Entity* UpgradePoint_ = nullptr;
    /// States "Cooking" and "Idle"; may be null.
    engine::Animator* MainAnim_ = nullptr;
    float TimeToSpawn_ = 1;
    // Stack grid layout (editor tool): column step, row step, product scale, layer step.
    float X0_ = 0.15f;
    float Y0_ = 0.1f;
    float Scale0_ = 0.36f;
    float FloorY_ = 0.05f;
    int MaxItemsX_ = 7;
    int MaxItemsF_ = 49;
    int StartOrder_ = 1000;
    /// The machine's configuration, owned by the data manager's level configuration.
    const FunctionalAreaConfig* Config_ = nullptr;
    /// Count of waiting ingredients; may be null.
    engine::TextRenderer* TxtAmount_ = nullptr;
    /// The cycle progress bar (x scale = progress); its parent is the bar's frame. May be null.
    engine::Entity* ProductSlide_ = nullptr;
    /// Where the tutorial hand points.
    engine::Entity* PointToMachine_ = nullptr;
    engine::Entity* PointToProduct_ = nullptr;
    engine::Entity* PointToShelf_ = nullptr;
    /// The stack slots; at least 36.
    std::vector<ProductPosition> ListProductPreset_;
    /// Target of the editor's slot shifting (`FixPosition`).
    engine::Entity* NewPos_ = nullptr;

    // --- Properties ----------------------------------------------------------------------
    int ProductionID() const { return ProductionID_; }
    engine::Entity* InputPos() const { return InputPos_; }
    const FunctionalAreaConfig& Config() const;
    /// Ingredients waiting in the machine.
    int IngredientAmount() const { return IngredientsAmount_; }
    /// Finished products waiting at the output, hidden ones included.
    int ProductionAmount() const { return ProductAmount_; }
    bool OnActive() const { return OnActive_; }
    bool OnProduction() const { return OnProduction_; }
    /// The chef inside the machine's own area, or nullptr.
    ChefController* CurrentChef() const { return CurrentChef_.Get(); }
    /// Which tutorial pointer was shown last: 0 machine, 1 product, 2 shelf.
    int TutorialStepCount() const { return TutorialStepCount_; }
    /// Slot order computed by the last `GetItemPosition`.
    int Order() const { return Order_; }

    // --- Operations ----------------------------------------------------------------------
    /// Starts handing over the chef's ingredients of this line (own area entry).
    void StartTakeIngredients(ChefController* chef);
    void StopTakeIngredients();
    /// One ingredient from the pad has arrived.
    void UpdateIngredients();
    /// Starts a cycle when enough ingredients wait and none is running.
    void StartCooking();
    /// The next product for a taker (under the moving-objects parent), or nullptr when none waits.
    /// The taker flies it away and returns it to the product pool.
    engine::Entity* TakeProduct();
    void DoActivateZone() { OnActive_ = true; }
    void DoDeactivateZone() { OnActive_ = false; }
    /// Tutorial pointers: set the tutorial's navigation lock and put its hand on a point.
    void PointToMachine();
    void PointToProduction();
    void PointToShelf();
    /// Editor: moves every slot by one offset so that slot 0 lands on `NewPos_`.
    void FixPosition();
    /// Editor: the grid slot for n = `ProductionAmount()`, local to the stack; sets `Order()`.
    engine::Vec3 GetItemPosition();

    /// Every physics step of a cycle.
    void CookingSequence();
    /// One product finished: it flies from the output onto the stack.
    void SpawnItem();

    void StayAreaSequence() override;
    void FinishService() override {}

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    engine::Sequence TakeIngredientsSequence(engine::WeakRef<ChefController> chef);
    /// An ingredient from the chef reached the input.
    void OnIngredientArrived();
    void ShowBarFrame(bool show);
    void SetSlideProgress(float progress);
    void WriteAmount();
    void PointTo(engine::Entity* point, int stepCount);

    engine::WeakRef<ChefController> CurrentChef_;
    int IngredientsAmount_ = 0;
    int ProductAmount_ = 0;
    int Order_ = 1000;
    float TimeCountTakeProduct_ = 0;
    bool OnProduction_ = false;
    bool OnActive_ = false;
    int TutorialStepCount_ = 0;
    engine::SequenceHandle takeIngredients_;
};

}  // namespace quill
