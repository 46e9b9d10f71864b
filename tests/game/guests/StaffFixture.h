#pragma once

#include <string>

#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/factory/AutoIngredientArea.h"
#include "game/guests/AutoChefController.h"
#include "game/guests/MapGraph.h"
#include "game/guests/MapNode.h"
#include "game/guests/WaiterController.h"
#include "tests/game/factory/FactoryAreaFixture.h"

namespace quill::test {

/// Line 1 of a small floor for the staff: its machine (open) at the origin with a waiting node
/// to its left, its shelf below, its automatic ingredient area up and to the right with its
/// waiting node, and a begin node for the automatic chef; the three nodes are joined in a row
/// (begin - farm - machine) and the zone knows the line.
class StaffFixture : public FactoryAreaFixture {
  protected:
    StaffFixture() {
        machine = &AddMachine(1, {0, 0, 0});
        machine->DoActivateZone();
        machine->WaitingBox_ = &Node("MachineNode1", {-2, 0, 0});
        shelf = &AddShelf(1, {0, -4, 0});
        area = &AddArea(1, *machine, {4, 3, 0});
        begin = &Node("Begin", {4, -2, 0});
        MapGraph::Link({begin, area->WaitingBox_, machine->WaitingBox_},
                       {{begin, area->WaitingBox_}, {area->WaitingBox_, machine->WaitingBox_}});
        zone->ProductString1_ = {area, machine, shelf};
    }

    MapNode& Node(const std::string& name, engine::Vec3 at) {
        engine::Entity& e = W().CreateEntity(name);
        e.GetTransform().SetPosition(at);
        auto& node = e.AddComponent<MapNode>();
        node.BoxSize_ = {0.5f, 0.5f};
        return node;
    }

    /// An ingredient area of `line` for `blender` at `at`, its waiting node 1 unit below it.
    AutoIngredientArea& AddArea(int line, BlenderController& blender, engine::Vec3 at) {
        engine::Entity& e = W().CreateEntity("FarmArea" + std::to_string(line));
        e.SetActive(false);
        e.GetTransform().SetPosition(at);
        auto& farm = e.AddComponent<AutoIngredientArea>();
        farm.ProductionID_ = line;
        farm.BlenderController_ = &blender;
        engine::Entity& text = e.CreateChild("TxtAmount");
        farm.TxtAmount_ = &text.AddComponent<engine::TextRenderer>();
        farm.WaitingBox_ = &Node("FarmNode" + std::to_string(line), at + engine::Vec3(0, -1, 0));
        farm.WaitingBox_->FunctionalObject_ = &farm;
        e.SetActive(true);
        return farm;
    }

    /// An automatic chef at `at`, starting from `from` (the begin node when empty); enabled
    /// unless `active` is false.
    AutoChefController& AddAutoChef(engine::Vec3 at, MapNode* from = nullptr, bool active = true) {
        engine::Entity& e = W().CreateEntity("AutoChef");
        e.SetActive(false);
        e.GetTransform().SetPosition(at);
        auto& chefController = e.AddComponent<AutoChefController>();
        chefController.Render_ = &e.AddComponent<engine::SpriteRenderer>();
        chefController.ItemRoot_ = &e.CreateChild("ItemRoot");
        chefController.BeginNode_ = from ? from : begin;
        chefController.ProductZone_ = zone;
        e.SetActive(active);
        return chefController;
    }

    /// A waiter of the line standing at `at`, with its machine point just below the machine and
    /// its shelf point just above the shelf.
    WaiterController& AddWaiter(engine::Vec3 at) {
        engine::Entity& points = W().CreateEntity("WaiterPoints");
        engine::Entity& blenderPos = points.CreateChild("BlenderPos");
        blenderPos.GetTransform().SetPosition({1, -1, 0});
        engine::Entity& shelfPos = points.CreateChild("ShelfPos");
        shelfPos.GetTransform().SetPosition({1, -3, 0});
        engine::Entity& e = W().CreateEntity("Waiter");
        e.SetActive(false);
        e.GetTransform().SetPosition(at);
        auto& waiter = e.AddComponent<WaiterController>();
        waiter.MainBlender_ = machine;
        waiter.MainShelf_ = shelf;
        waiter.Render_ = &e.AddComponent<engine::SpriteRenderer>();
        waiter.BlenderPos_ = &blenderPos;
        waiter.ShelfPos_ = &shelfPos;
        waiter.ItemRoot_ = &e.CreateChild("ItemRoot");
        e.SetActive(true);
        return waiter;
    }

    /// `count` ingredients go into the machine at once.
    void FeedMachine(int count) {
        for (int i = 0; i < count; ++i) machine->UpdateIngredients();
    }

    BlenderController* machine = nullptr;
    ShelfController* shelf = nullptr;
    AutoIngredientArea* area = nullptr;
    MapNode* begin = nullptr;
};

}  // namespace quill::test
