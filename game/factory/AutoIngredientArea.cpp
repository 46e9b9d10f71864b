#include "game/factory/AutoIngredientArea.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/core/SpriteConfig.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ItemCensus.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/AutoChefController.h"

namespace quill {

namespace {
constexpr float kStep = engine::Time::kFixedDeltaTime;
/// Ingredients in flight draw above the floor and the walkers.
constexpr int kFlyingIngredientOrder = 10000;
}  // namespace

AutoChefController* AutoIngredientArea::CurrentChef() const {
    return CurrentChef_.Get();
}

void AutoIngredientArea::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    ShowStock();
    ProductZoneController::FixLoopAction_.Add(*this, &AutoIngredientArea::ProductionSequence);
}

void AutoIngredientArea::OnDestroy() {
    ProductZoneController::FixLoopAction_.Remove(*this, &AutoIngredientArea::ProductionSequence);
}

void AutoIngredientArea::ProductionSequence() {
    TimeCount_ += kStep;
    // Half a step of slack: fifty steps of 0.02 s add up to a hair under 1 s in float, which
    // would otherwise stretch every period by one step.
    if (TimeToSpawn_ > TimeCount_ + kStep * 0.5f) return;
    TimeCount_ = 0;
    IngredientsAmount_ += 1;
    ItemCensus::Created(ItemKind::Ingredient, ProductionID_);
    ShowStock();
}

void AutoIngredientArea::ShowStock() {
    if (TxtAmount_) TxtAmount_->SetText(std::to_string(IngredientsAmount_));
}

void AutoIngredientArea::StartAreaSequence(AutoChefController* chef) {
    CurrentChef_ = engine::WeakRef<AutoChefController>(chef);
    StopAllSequences();
    StartSequence(HandOverSequence());
}

engine::Sequence AutoIngredientArea::HandOverSequence() {
    AutoChefController* chef = CurrentChef_.Get();
    if (!chef) co_return;
    if (IngredientsAmount_ <= 0) {
        SendOn(*chef);
        co_return;
    }
    while ((chef = CurrentChef_.Get()) != nullptr && IngredientsAmount_ > 0) {
        HandOne(*chef);
        if (IngredientsAmount_ <= 0 || chef->MeetLimitSlot()) SendOn(*chef);
        co_await engine::WaitSeconds(kHandOverInterval);
    }
}

void AutoIngredientArea::HandOne(AutoChefController& chef) {
    if (engine::Entity* ingredient = ProductZoneController::SpawnIngredient()) {
        if (auto* render = ingredient->GetComponent<engine::SpriteRenderer>()) {
            render->SetSprite(SpriteConfig::GetIngredientSprite(ProductionID_));
            render->SetSortingOrder(kFlyingIngredientOrder);
        }
        const engine::Vec3 to = chef.HandPosition();
        ingredient->GetTransform().SetPosition(to);
        ingredient->AddComponent<ProductMotionController>().StartMotion(
            GetTransform().Position(), to, GameEnum::PoolObject::Ingredient, [] {});
    }
    chef.CollectedIngredients()[ProductionID_] += 1;
    IngredientsAmount_ -= 1;
    ShowStock();
}

void AutoIngredientArea::SendOn(AutoChefController& chef) {
    // Let the chef go first: still held, it would be handed the next ingredient on its way out
    // and sent off again from here.
    CurrentChef_ = engine::WeakRef<AutoChefController>();
    chef.SetFunctionalZone(WaitingBox(), BlenderController_);
}

void AutoIngredientArea::FinishService() {
    engine::Log::Error("AutoIngredientArea: FinishService is not supported; the area serves no guests");
}

}  // namespace quill
