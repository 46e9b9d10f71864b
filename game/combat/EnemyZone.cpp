#include "game/combat/EnemyZone.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/combat/DropObject.h"
#include "game/core/PlayerData.h"
#include "game/core/StaticFunction.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {

ChefController* ChefOf(engine::Collider& other) {
    if (!other.CompareTag("Player")) return nullptr;
    return other.GetEntity().GetComponentInParent<ChefController>();
}

TutorialController* RunningTutorial() {
    if (PlayerData::OnTutorial() != 0 || !ProductZoneController::Ins()) return nullptr;
    return ProductZoneController::TutorialController();
}

}  // namespace

std::string EnemyZone::IngredientId() const {
    return "Ing_" + std::to_string(Id_);
}

// --- Open and closed -----------------------------------------------------------------------

void EnemyZone::DoActivateZone() {
    engine::Log::Info("Active " + GetEntity().Name());
    OnActive_ = true;
    if (ObjClosed_) ObjClosed_->SetActive(false);
}

void EnemyZone::DoDeactivateZone() {
    engine::Log::Info("Deactive " + GetEntity().Name());
    OnActive_ = false;
    if (ObjClosed_) ObjClosed_->SetActive(true);
}

// --- Ingredient source ---------------------------------------------------------------------

void EnemyZone::Update() {
    if (!OnActive_) return;
    ForgetGoneDrops();
    // A full zone holds its timer, so the next drop comes when the rest of it runs out.
    if (DropsLying() >= maxDrop) return;
    spawnTimer -= GetTime().DeltaTime();
    if (spawnTimer > 0) return;
    SpawnDrop();
    ResetSpawnTimer();
}

void EnemyZone::ResetSpawnTimer() {
    spawnTimer = playerInside ? spawnInterval * 0.5f : spawnInterval;
}

engine::Vec3 EnemyZone::RandomPoint() const {
    const engine::Vec3 own = GetTransform().Position();
    const engine::Vec3 a = MinPoint_ ? MinPoint_->GetTransform().Position() : own;
    const engine::Vec3 b = MaxPoint_ ? MaxPoint_->GetTransform().Position() : own;
    return engine::Vec3(StaticFunction::RandomFloat(std::min(a.x, b.x), std::max(a.x, b.x)),
                        StaticFunction::RandomFloat(std::min(a.y, b.y), std::max(a.y, b.y)), 0);
}

engine::Entity* EnemyZone::SpawnDrop() {
    if (!ProductZoneController::Ins()) return nullptr;
    const engine::Vec3 landing = RandomPoint();
    // Placed without the pool's scatter, then popped up on the spot: it lands where it was drawn,
    // so a drop of this zone never lands outside it.
    engine::Entity* entity = ProductZoneController::SpawnDropItem(IngredientId(), landing, 1, true);
    DropObject* drop = entity ? entity->GetComponent<DropObject>() : nullptr;
    if (!drop) return entity;
    drop->Drop(landing, engine::Vec3::Zero(), false, {});
    drops_.emplace_back(drop);
    return entity;
}

int EnemyZone::DropsLying() const {
    const std::string id = IngredientId();
    return static_cast<int>(std::count_if(drops_.begin(), drops_.end(), [&id](const auto& held) {
        const DropObject* drop = held.Get();
        // A pooled drop is handed out again once picked up: only one still out under this
        // zone's id counts.
        return drop && drop->GetEntity().ActiveInHierarchy() && !drop->Picked() && drop->DropId() == id;
    }));
}

void EnemyZone::ForgetGoneDrops() {
    const std::string id = IngredientId();
    std::erase_if(drops_, [&id](const auto& held) {
        const DropObject* drop = held.Get();
        return !drop || !drop->GetEntity().ActiveInHierarchy() || drop->Picked() || drop->DropId() != id;
    });
}

// --- The chef ------------------------------------------------------------------------------

void EnemyZone::OnTriggerEnter(engine::Collider& other) {
    ChefController* chef = ChefOf(other);
    if (!chef) return;
    player = chef;
    playerInside = true;
    engine::Log::Debug("enter zone");
    chef->ShowWeapon();
    chef->SetCurrentFarmZone(this);
    TutorialOnEnter();
}

void EnemyZone::OnTriggerExit(engine::Collider& other) {
    ChefController* chef = ChefOf(other);
    if (!chef) return;
    playerInside = false;
    engine::Log::Debug("exit zone");
    chef->HideWeapon();
    if (chef->CurrentEnemyZone() == this) chef->SetCurrentFarmZone(nullptr);
    player.Reset();
    TutorialOnExit();
}

void EnemyZone::TutorialOnEnter() const {
    TutorialController* tutorial = RunningTutorial();
    if (!IsTutorial_ || !tutorial || tutorial->CurrentStep() != kTutorialFarmStep) return;
    if (engine::Entity* hand = tutorial->ObjHand()) hand->SetActive(false);
}

void EnemyZone::TutorialOnExit() const {
    TutorialController* tutorial = RunningTutorial();
    if (!IsTutorial_ || !tutorial || tutorial->CurrentStep() != kTutorialFarmStep) return;
    if (ChefController::CheckHaveIngredient(1, kTutorialIngredients)) tutorial->NextStep();
}

}  // namespace quill
