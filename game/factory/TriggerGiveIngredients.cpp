/*
 * Moves ingredients one at a time from the chef to the machine. Each stay step adds physics time,
 * and once a third of the motion time has gathered, one ingredient picture is sent off and the
 * chef's count drops.
 */
#include "game/factory/TriggerGiveIngredients.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GM.h"
#include "game/core/GameConfig.h"
#include "game/core/SpriteConfig.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {
/// Ingredients in flight draw above the floor and the machines.
constexpr int kFlyingIngredientOrder = 10000;
}  // namespace

void TriggerGiveIngredients::StayAreaSequence() {
    ChefController* chef = CurrentChef();
    if (!chef || !MainBlender_) return;
    const int line = MainBlender_->ProductionID();
    // A reference, so the decrement at the end writes into the chef's own count for this line.
    int& carried = chef->CollectedIngredients()[line];
    if (carried <= 0) return;
    TimeCount_ += engine::Time::kFixedDeltaTime;
    // With a motion time of 0.6 s an ingredient would leave about every 0.2 s; time beyond the
    // threshold is dropped by the reset.
    if (TimeCount_ < GameConfig::ProductionMotionTime() / 3) return;
    TimeCount_ = 0;

    if (engine::Entity* ingredient = ProductZoneController::SpawnIngredient()) {
        if (auto* render = ingredient->GetComponent<engine::SpriteRenderer>()) {
            render->SetSprite(SpriteConfig::GetIngredientSprite(line));
            render->SetSortingOrder(kFlyingIngredientOrder);
        }
        const engine::Vec3 from = chef->WeaponPosition();
        ingredient->GetTransform().SetPosition(from);
        // Held weakly because the machine may be destroyed during the flight; the landing then
        // counts nothing.
        engine::WeakRef<BlenderController> machine(MainBlender_);
        auto& flight = ingredient->AddComponent<ProductMotionController>();
        flight.SetCargo(ItemKind::Ingredient, line);
        flight.StartMotion(from, MainBlender_->InputPos()->GetTransform().Position(),
                           GameEnum::PoolObject::Ingredient, [machine] {
                               if (BlenderController* m = machine.Get()) m->UpdateIngredients();
                           });
    }
    // Taken at once, without waiting for the flight.
    GM::PlaySoundOneShot(GameEnum::UISoundType::PopSound);
    carried -= 1;
    chef->UpdateSlot();
    chef->UpdateInventory();
}

}  // namespace quill
