/*
 * Builds the bot's picture of the level: it starts from the zone singleton, takes the parts that
 * hang off it, and searches the world for the pads and HUD nodes it has no direct pointer to. Find
 * fills a local view, calls Refresh for the three lines and the hire pads, and hands the result
 * over at the end. Refresh can be run again later on the same view. The parts are raw pointers, so
 * Live has to be asked before they are used.
 */
#include "game/autoplay/LevelView.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiRect.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/factory/BlenderController.h"
#include "game/factory/BlenderUnlockZone.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/factory/TriggerGiveIngredients.h"
#include "game/factory/TriggerTakeProducts.h"
#include "game/factory/TriggerUpgradeFunctionality.h"
#include "game/guests/PayOffController.h"
#include "game/guests/PayOffUpgradeArea.h"
#include "game/guests/StaffHirePad.h"
#include "game/progression/BlenderPanelController.h"
#include "game/progression/DeskPanelController.h"
#include "game/progression/PopupBonusController.h"
#include "game/progression/TaskPanelController.h"

namespace quill {

namespace {

/// A node of the canvas on the entity called `canvasName`, by its path from the canvas's root.
engine::UiRect* Node(engine::World& world, const char* canvasName, const std::string& path) {
    // The first active canvas with the name decides: if the path is not in it, the search ends
    // there with whatever Find returned.
    for (engine::UiCanvasComponent* canvas : world.FindAll<engine::UiCanvasComponent>())
        if (canvas->GetEntity().Name() == canvasName) return canvas->Canvas().Root().Find(path);
    return nullptr;
}

/// A node of the canvas on `panel`'s own entity, shown or not (a hidden panel is not found by
/// looking through the world, which sees active entities only).
engine::UiRect* NodeOf(const engine::Component* panel, const std::string& path) {
    // Null is let through so that a failed cast or an unset panel in Find simply leaves the node
    // null.
    if (!panel) return nullptr;
    auto* canvas = panel->GetEntity().GetComponent<engine::UiCanvasComponent>();
    return canvas ? canvas->Canvas().Root().Find(path) : nullptr;
}

/// The canvas root on the entity called `canvasName`.
engine::UiRect* Root(engine::World& world, const char* canvasName) {
    for (engine::UiCanvasComponent* canvas : world.FindAll<engine::UiCanvasComponent>())
        if (canvas->GetEntity().Name() == canvasName) return &canvas->Canvas().Root();
    return nullptr;
}

// The pad whose MainBlender_ is this machine. The null test matters: without it, a line with no
// machine would match a pad whose own machine is unset.
template <typename Pad>
Pad* PadOf(engine::World& world, const BlenderController* machine) {
    if (!machine) return nullptr;
    for (Pad* pad : world.FindAll<Pad>())
        if (pad->MainBlender_ == machine) return pad;
    return nullptr;
}

// Overwrites each part of the line, with null where nothing is found, but leaves Id to Refresh.
void FindLine(engine::World& world, const GroupFunctinalArea& group, BlenderUnlockZone* unlock,
              EnemyZoneUnlock* farmPad, EnemyZone* farm, LevelView::Line& line) {
    line.Machine = group.CookArea_;
    line.Shelf = group.ShopArea_;
    line.IngredientPad = PadOf<TriggerGiveIngredients>(world, line.Machine);
    line.ProductPad = PadOf<TriggerTakeProducts>(world, line.Machine);
    line.UpgradePad = PadOf<TriggerUpgradeFunctionality>(world, line.Machine);
    line.Unlock = unlock;
    line.FarmPad = farmPad;
    line.Farm = farm;
}

}  // namespace

bool LevelView::Find(engine::World& world, LevelView& out) {
    ProductZoneController* zone = ProductZoneController::Ins();
    // Tested before anything is built, so a false return leaves `out` as it was.
    if (!zone || !zone->ChefController_ || !zone->PayOff_ || !zone->TutorialController_) return false;
    LevelView view;
    view.World = &world;
    view.Zone = zone;
    // Zone is a raw pointer and cannot tell when its object is gone; this weak reference can, and
    // Live relies on it.
    view.live_ = zone;
    view.Chef = zone->ChefController_;
    view.Tutorial = zone->TutorialController_;
    view.Desk = zone->PayOff_;
    view.Pile = view.Desk->CollectMoneyController_;
    view.DeskUpgrade = world.FindFirst<PayOffUpgradeArea>();
    // Needs World and Zone, both set above.
    view.Refresh();

    // A panel of another type casts to null, and the close node looked up from it is then null
    // too.
    view.MachinePanel = dynamic_cast<BlenderPanelController*>(zone->BlenderPanel_);
    view.DeskPanel = dynamic_cast<DeskPanelController*>(zone->DeskPanel_);
    view.TaskPanel = dynamic_cast<TaskPanelController*>(zone->TaskPanel_);
    view.TaskClose = NodeOf(view.TaskPanel, "SafeArea/Board/BtnClose");
    view.Bonus = zone->PopupBonusController_;
    view.BonusWatch = NodeOf(view.Bonus, "SafeArea/Board/BtnWatch");
    view.TaskBar = Node(world, "HUD", "SafeArea/Top/RewardBar");
    view.TaskBarNoti = Node(world, "HUD", "SafeArea/Top/RewardBar/Noti");
    view.StarBar = Node(world, "HUD", "SafeArea/Top/StarBar");
    view.Screen = Root(world, "HUD");
    out = std::move(view);
    return true;
}

// Writes into the existing array slots, so a Line pointer held across the call sees the new parts.
void LevelView::Refresh() {
    engine::World& world = *World;
    FindLine(world, Zone->ProductString1_, Zone->ZoneBlenderJelly_, Zone->ZoneFarmJelly_,
             Zone->ZoneEnemyJelly_, Lines[0]);
    FindLine(world, Zone->ProductString2_, Zone->ZoneBlenderCaramel_, Zone->ZoneFarmCaramel_,
             Zone->ZoneEnemyCaramel_, Lines[1]);
    FindLine(world, Zone->ProductString3_, Zone->ZoneBlenderIceCream_, Zone->ZoneFarmIceCream_,
             Zone->ZoneEnemyIceCream_, Lines[2]);
    for (int i = 0; i < 3; ++i) Lines[static_cast<size_t>(i)].Id = i + 1;
    HirePads = world.FindAll<StaffHirePad>();
}

// The null test comes first because a dead zone and an absent singleton would otherwise compare
// equal and pass as live.
bool LevelView::Live() const {
    return live_.Get() != nullptr && live_.Get() == ProductZoneController::Ins();
}

engine::Vec2 LevelView::At(const engine::Component& c) {
    const engine::Vec3 p = c.GetTransform().Position();
    return {p.x, p.y};
}

// The offset is added as it stands, without rotation or scale: an entity at (2, 3) with offset (0,
// -1) gives (2, 2). Without a box the entity's own position serves.
engine::Vec2 LevelView::AreaOf(const engine::Component& c) {
    const engine::BoxCollider* box = c.GetEntity().GetComponent<engine::BoxCollider>();
    return box ? At(c) + box->Offset() : At(c);
}

engine::Vec2 LevelView::ChefPosition() const {
    return At(*Chef);
}

}  // namespace quill
