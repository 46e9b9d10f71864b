#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/physics/CircleCollider.h"
#include "engine/ui/RichTextRenderer.h"
#include "game/combat/DropObject.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/combat/FarmZoneRig.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/StaticFunction.h"
#include "game/factory/ChefCollectArea.h"
#include "tests/game/factory/FactoryAreaFixture.h"

namespace quill::test {

/// The factory level of `FactoryAreaFixture` with a chef that can pick drops up (a collect area
/// of radius 1.1 on a child, and a weapon node), and farm zones built by the real rig: the zone
/// north of the origin, its pad at the origin, so the chef steps on the pad with `StepOn(Pad())`.
class FarmZoneFixture : public FactoryAreaFixture {
  protected:
    static constexpr engine::Vec3 kZoneCentre{0, 10, 0};
    static constexpr engine::Vec2 kZoneSize{4, 5};
    static constexpr engine::Vec3 kPadAt{0, 0, 0};
    static constexpr const char* kPriceIcon = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\">";

    FarmZoneFixture() {
        engine::Entity& collect = chefEntity->CreateChild("CollectArea");
        collect.AddComponent<engine::CircleCollider>(1.1f).SetTrigger(true);
        collectArea = &collect.AddComponent<ChefCollectArea>();
        collectArea->Controller_ = chef;
        chef->CollectArea_ = collectArea;
        weapon = &chefEntity->CreateChild("Weapon");
        weapon->SetActive(false);
        chef->Weapon_ = weapon;
    }

    /// Zone `id` and its pad through the rig, wired into the level controller, then one frame so
    /// the pad starts (checks its status and its tutorial gate).
    FarmZoneRig::Zone BuildFarm(int id, FarmZoneRig::Options options = {}) {
        built = FarmZoneRig::Build(W(), W().ActiveScene(), id, kZoneCentre, kZoneSize, kPadAt, options);
        FarmZoneRig::Wire(*zone, id, built);
        world.Tick();
        return built;
    }

    EnemyZone& Zone() { return *built.Zone; }
    EnemyZoneUnlock& Pad() { return *built.Pad; }
    engine::Entity& PadEntity() { return built.Pad->GetEntity(); }

    /// The price text as the pad writes it for `remaining`.
    static std::string PriceText(double remaining) {
        return std::string(kPriceIcon) + "\n" + StaticFunction::ConvertGold(remaining, "Free");
    }

    static double StoredRemaining(int id) {
        const LevelUpgradeData& record = PlayerData::CurrentLevelUpdateData();
        return id == 1   ? record.Area1UnlockMoney_
               : id == 2 ? record.Area2UnlockMoney_
                         : record.Area3UnlockMoney_;
    }

    /// Stands on the pad for up to `maxSteps` physics steps counting instalments (drops of the
    /// player's money), stopping after `stopAfter`; the chef stays on the pad.
    int PayFor(int maxSteps, int stopAfter = 1000) {
        int instalments = 0;
        StepOn(PadEntity());
        for (int step = 0; step < maxSteps && instalments < stopAfter; ++step) {
            const double before = PlayerData::Money();
            StepPhysics();
            if (PlayerData::Money() < before) ++instalments;
        }
        return instalments;
    }

    /// The drops the zone's id names that are out in the world (active, not handed over).
    std::vector<DropObject*> LyingDrops() {
        std::vector<DropObject*> lying;
        for (DropObject* drop : W().FindAll<DropObject>()) {
            if (drop->GetEntity().ActiveInHierarchy() && !drop->Picked() &&
                drop->DropId() == built.Zone->IngredientId()) {
                lying.push_back(drop);
            }
        }
        return lying;
    }

    ChefCollectArea* collectArea = nullptr;
    engine::Entity* weapon = nullptr;
    FarmZoneRig::Zone built;
};

}  // namespace quill::test
