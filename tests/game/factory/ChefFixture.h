#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/TextRenderer.h"
#include "game/combat/DropObject.h"
#include "game/combat/DropObjectMerge.h"
#include "game/combat/PlayerController.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/SilentAudioService.h"
#include "game/factory/ChefCollectArea.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductPosition.h"
#include "tests/game/factory/ProductZoneFixture.h"

namespace quill::test {

/// The level of `ProductZoneFixture` with the chef standing at the origin: an entity tagged
/// "Player" with a dynamic body, a solid circle, `PlayerController` and `ChefController`; a child
/// "CollectArea" (circle trigger of radius `kCollectRadius`, not tagged "Player") with
/// `ChefCollectArea`; a child "Weapon" (where received items fly to), the load text and the
/// full marker. Tests move the chef with `WalkTo` and let physics report what it steps on.
class ChefFixture : public ProductZoneFixture {
  protected:
    static constexpr float kChefRadius = 0.3f;
    static constexpr float kCollectRadius = 1.5f;
    /// Somewhere no area of the fixture reaches.
    static constexpr engine::Vec3 kAway{0, 30, 0};

    void SetUp() override {
        BuildHub(ShippedContent());
        BuildZone([this](ProductZoneController& z) {
            BuildChef();
            z.ChefController_ = chef;
            z.MovingObjGroup_ = &world->CreateEntity("MovingGroup");
        });
        world.Tick();
    }

    void BuildChef() {
        engine::Entity& entity = world->CreateEntity("Chef");
        entity.SetTag("Player");
        entity.AddComponent<engine::Body>(engine::BodyType::Dynamic);
        entity.AddComponent<engine::CircleCollider>(kChefRadius);
        player = &entity.AddComponent<PlayerController>();
        chef = &entity.AddComponent<ChefController>();
        player->ChefController_ = chef;

        engine::Entity& area = entity.CreateChild("CollectArea");
        area.AddComponent<engine::CircleCollider>(kCollectRadius).SetTrigger(true);
        collectArea = &area.AddComponent<ChefCollectArea>();
        collectArea->Controller_ = chef;
        chef->CollectArea_ = collectArea;

        chef->Weapon_ = &entity.CreateChild("Weapon");
        chef->Weapon_->GetTransform().SetLocalPosition(engine::Vec3(0.3f, 0.5f, 0));
        engine::Entity& load = entity.CreateChild("Load");
        loadText = &load.AddComponent<engine::TextRenderer>();
        chef->capacityTxt = loadText;
        chef->TxtMax_ = &entity.CreateChild("TxtMax");
        chef->TxtMax_->SetActive(false);
    }

    /// Puts the chef at `position` and runs frames until two physics steps have reported.
    void WalkTo(engine::Vec3 position) {
        chef->GetTransform().SetPosition(position);
        StepPhysics(2);
    }

    /// Runs frames until `steps` more physics steps have run.
    void StepPhysics(int steps) {
        const uint64_t target = world->GetTime().FixedStepCount() + static_cast<uint64_t>(steps);
        world.TickUntil([&] { return world->GetTime().FixedStepCount() >= target; });
    }

    /// Carried stock as the load text counts it.
    void Carry(int ingredientsLine1, int productsLine2) {
        chef->CollectedIngredients()[1] = ingredientsLine1;
        chef->CollectedProducts()[2] = productsLine2;
        chef->UpdateSlot();
    }

    SilentAudioService& Audio() { return *GM::Ins()->GetEntity().GetComponent<SilentAudioService>(); }
    int Played(GameEnum::UISoundType type) {
        const auto& shots = Audio().OneShots();
        return static_cast<int>(std::count(shots.begin(), shots.end(), type));
    }

    /// Active merged drops (piles) lying in the world.
    std::vector<DropObjectMerge*> Piles() { return world->FindAll<DropObjectMerge>(); }
    /// Active single drops.
    std::vector<DropObject*> SingleDrops() {
        std::vector<DropObject*> singles;
        for (DropObject* drop : world->FindAll<DropObject>()) {
            if (!dynamic_cast<DropObjectMerge*>(drop)) singles.push_back(drop);
        }
        return singles;
    }

    bool LoadTextShown() const { return loadText->Enabled(); }
    bool MaxMarkerShown() const { return chef->TxtMax_->ActiveSelf(); }

    /// Wires machine `line` so it can cook and stack: the current level's configuration, an output
    /// point, a stack of 36 slots, an input point, and its own trigger area (a box of `areaSize`
    /// around `position`). The machine is opened.
    BlenderController& WireMachine(int line, engine::Vec3 position, engine::Vec2 areaSize) {
        BlenderController& machine = *blenders[line - 1];
        engine::Entity& entity = machine.GetEntity();
        entity.GetTransform().SetPosition(position);
        entity.AddComponent<engine::BoxCollider>(areaSize).SetTrigger(true);
        machine.Config_ =
            &DataManager::CurrentLeveConfig().ListFunctionalAreaConfig()[static_cast<size_t>(line)];
        machine.OutputPos_ = &entity.CreateChild("Output");
        machine.InputPos_ = &entity.CreateChild("Input");
        machine.ItemGroup_ = &entity.CreateChild("Items");
        for (int i = 0; i < BlenderController::kMaxShownProducts; ++i) {
            const engine::Vec3 slot = position + engine::Vec3(0.15f * static_cast<float>(i % 7),
                                                              0.1f * static_cast<float>(i / 7), 0);
            machine.ListProductPreset_.push_back(ProductPosition{slot, 1000 - i});
        }
        machine.DoActivateZone();
        return machine;
    }

    /// Feeds `machine` the ingredients of `products` cycles and runs until they are stacked.
    void Cook(BlenderController& machine, int products) {
        const int wanted = machine.ProductionAmount() + products;
        for (int i = 0; i < products * machine.Config().IngredientsPerProduct(); ++i)
            machine.UpdateIngredients();
        ASSERT_TRUE(world.TickUntil([&] { return machine.ProductionAmount() >= wanted; }, 100000));
    }

    ChefController* chef = nullptr;
    PlayerController* player = nullptr;
    ChefCollectArea* collectArea = nullptr;
    engine::TextRenderer* loadText = nullptr;
};

}  // namespace quill::test
