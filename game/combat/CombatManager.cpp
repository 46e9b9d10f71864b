/*
 * Listens for monster deaths and plays each one out as its own DropRun: DropItemSequence copies
 * what it needs from the monster, Step throws one ingredient per timer tick, and RollSpecialDrop
 * closes the run. Runs of several monsters can overlap, as each timer callback shares ownership of
 * its own run; running_ counts those still throwing ingredients. The chef is looked up anew for
 * every drop, so later drops follow where the chef has gone.
 */
#include "game/combat/CombatManager.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sequence/TimerManager.h"
#include "game/combat/DropStrings.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/IBuffSpeed.h"
#include "game/combat/IBufffDamage.h"
#include "game/combat/PlayerController.h"
#include "game/core/AudioService.h"
#include "game/core/GM.h"
#include "game/core/Observer.h"
#include "game/core/StaticFunction.h"
#include "game/factory/ChefController.h"
#include "game/factory/ItemCensus.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {

constexpr const char* kTopic = "EnemyDead";
// How far along the way to the chef, or beyond the zone's centre, a drop lands.
constexpr float kTowardChefMin = 0.5f;
constexpr float kTowardChefMax = 0.8f;
constexpr float kTowardZoneMin = 0.8f;
constexpr float kTowardZoneMax = 1.5f;

// Used only to name the monster in error messages, with a fallback for a kind that has no sprite.
std::string KindName(const EnemyDatabase& kind) {
    return kind.sprite.empty() ? std::string("a monster") : kind.sprite;
}

}  // namespace

void CombatManager::Start() {
    Observer::Instance().AddObserver(kTopic, CallBackObserver(*this, &CombatManager::OnEnemyDead));
    observing_ = true;
}

void CombatManager::OnDestroy() {
    if (observing_)
        Observer::Instance().RemoveObserver(kTopic, CallBackObserver(*this, &CombatManager::OnEnemyDead));
    observing_ = false;
}

void CombatManager::OnEnemyDead(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The payload
    // must hold exactly an `Enemy*`; a `const Enemy*` would be ignored.
    Enemy* const* enemy = std::any_cast<Enemy*>(&data);
    if (enemy && *enemy) DropItemSequence(**enemy);
}

ChefController* CombatManager::Chef() const {
    // The chef linked to the assigned player comes first; the level's chef is asked for only when
    // that link is missing. The result can be null.
    if (player && player->ChefController_) return player->ChefController_;
    return ProductZoneController::Ins() ? ProductZoneController::ChefController() : nullptr;
}

void CombatManager::PlayNoti() {
    if (GM::Ins()) GM::AudioManager().PlayOneShot(GameEnum::UISoundType::NotiSound, -1);
}

void CombatManager::DropItemSequence(const Enemy& enemy) {
    std::shared_ptr<const EnemyDatabase> kind = enemy.DatabaseShared();
    if (!kind) return;
    int min = 0;
    int max = 0;
    std::string error;
    if (!DropStrings::ParseDropAmount(kind->dropAmount, min, max, error)) {
        engine::Log::Error("Drops of " + KindName(*kind) + ": field dropAmount: " + error);
        return;
    }
    auto run = std::make_shared<DropRun>();
    // The local `kind` is empty after this move, so everything later has to read `run->kind`.
    run->kind = std::move(kind);
    run->lastPosition = enemy.LastPosition();
    // VecToZone is relative to the monster, so it is turned into a fixed world point while the
    // monster's data still belongs to this death.
    run->zoneCentre = run->lastPosition + enemy.VecToZone();
    run->remaining = StaticFunction::RandomInt(min, max);
    // One roll from 0 to 100 is drawn per death and kept until the ingredients are out.
    run->roll = StaticFunction::RandomFloat(0, 1) * 100;
    ++running_;
    Step(run);
}

// With three ingredients, drops fall at 0, 0.1 and 0.2 s, and the special roll comes at 0.3 s, on
// the call that finds nothing remaining. A count of zero goes straight to that roll.
void CombatManager::Step(const std::shared_ptr<DropRun>& run) {
    if (run->remaining <= 0) {
        --running_;
        RollSpecialDrop(*run);
        return;
    }
    --run->remaining;
    DropIngredient(*run);
    engine::Timers(GetWorld()).After(*this, kDropInterval, [this, run] { Step(run); });
}

void CombatManager::DropIngredient(const DropRun& run) {
    if (!ProductZoneController::Ins()) return;
    const ChefController* chef = Chef();
    engine::Vec3 direction;
    // For a chef 10 units away the throw is 5 to 8 units long, so it lands short of the chef.
    // Towards a zone centre 4 units away it is 3.2 to 6 units, which may pass the centre.
    if (chef && chef->CurrentFarmZoneID() != 0) {
        direction = (chef->GetTransform().Position() - run.lastPosition) *
                    StaticFunction::RandomFloat(kTowardChefMin, kTowardChefMax);
    } else {
        direction =
            (run.zoneCentre - run.lastPosition) * StaticFunction::RandomFloat(kTowardZoneMin, kTowardZoneMax);
    }
    ProductZoneController::SpawnDropItem("Ing_" + std::to_string(run.kind->IngredientID()), run.lastPosition,
                                         direction, 1, false);
    // Counted only after the spawn request; without a level the early return skips both, which
    // keeps the census in step.
    ItemCensus::Created(ItemKind::Ingredient, run.kind->IngredientID());
}

void CombatManager::RollSpecialDrop(const DropRun& run) {
    int sum = 0;
    SpecialDrop chosen;
    bool found = false;
    for (std::string_view entry : DropStrings::SplitEntries(run.kind->specialDrop)) {
        std::string error;
        if (!DropStrings::ParseSpecialDrop(entry, chosen, error)) {
            engine::Log::Error("Drops of " + KindName(*run.kind) + ": field specialDrop: " + error);
            return;
        }
        // Rates add up along the list. With rates 10 and 20, a roll of 8 takes the first entry, 25
        // takes the second (10 + 20 >= 25), and 40 gives nothing.
        sum += chosen.rate;
        if (static_cast<float>(sum) >= run.roll) {
            found = true;
            break;
        }
    }
    // `chosen` holds the last entry parsed even when none matched, so only `found` tells whether
    // there is a drop.
    if (!found) return;
    engine::Log::Error("Drop " + chosen.kind + "+ Amount " + std::to_string(chosen.amount) + "+ Rate " +
                       std::to_string(chosen.rate));
    ChefController* chef = Chef();
    engine::Entity* chefEntity = chef ? &chef->GetEntity() : nullptr;
    const auto amount = static_cast<float>(chosen.amount);
    if (chosen.kind == "BuffAtk") {
        if (auto* target = chefEntity ? chefEntity->GetComponent<IBufffDamage>() : nullptr)
            target->BuffDamage(amount, kBuffSeconds);
        PlayNoti();
    } else if (chosen.kind == "BuffMs") {
        if (auto* target = chefEntity ? chefEntity->GetComponent<IBuffSpeed>() : nullptr)
            target->BuffSpeed(amount, kBuffSeconds);
        // A special drop of zero diamonds or money makes neither a sound nor an object.
        PlayNoti();
    } else if ((chosen.kind == "Diamond" || chosen.kind == "Money") && chosen.amount != 0) {
        PlayNoti();
        if (ProductZoneController::Ins()) {
            // The amount travels in the id, as in "Diamond_5", while the spawn count stays 1. The
            // throw covers the whole way to the zone centre.
            ProductZoneController::SpawnDropItem(chosen.kind + "_" + std::to_string(chosen.amount),
                                                 run.lastPosition, run.zoneCentre - run.lastPosition, 1,
                                                 false);
        }
    }
}

}  // namespace quill
