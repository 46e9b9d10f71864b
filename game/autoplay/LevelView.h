#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {
class Component;
class UiRect;
class World;
}  // namespace engine

namespace quill {

class BlenderController;
class BlenderPanelController;
class BlenderUnlockZone;
class ChefController;
class CollectMoneyController;
class DeskPanelController;
class EnemyZone;
class EnemyZoneUnlock;
class PayOffController;
class PayOffUpgradeArea;
class PopupBonusController;
class ProductZoneController;
class ShelfController;
class StaffHirePad;
class TaskPanelController;
class TriggerGiveIngredients;
class TriggerTakeProducts;
class TriggerUpgradeFunctionality;
class TutorialController;

/// What the bot sees of the gameplay level: the parts it walks to and the interface it taps,
/// looked up once when the level appears (the app builds the level itself, so the bot finds its
/// parts the way a person finds them on screen, by looking). Read-only: nothing here is ever
/// written by the bot. Every pointer belongs to the level's scene; `Live` says whether that scene
/// is still the one on screen, and nothing else may be read once it says no.
class LevelView {
  public:
    /// One production line (id 1 jelly, 2 caramel, 3 ice cream); any part may be missing.
    struct Line {
        int Id = 0;
        BlenderController* Machine = nullptr;
        TriggerGiveIngredients* IngredientPad = nullptr;
        TriggerTakeProducts* ProductPad = nullptr;
        TriggerUpgradeFunctionality* UpgradePad = nullptr;
        ShelfController* Shelf = nullptr;
        BlenderUnlockZone* Unlock = nullptr;
        EnemyZoneUnlock* FarmPad = nullptr;
        EnemyZone* Farm = nullptr;
    };

    /// Looks the level up in `world`; false (and `out` untouched) while there is no level with a
    /// chef, a desk and a tutorial.
    static bool Find(engine::World& world, LevelView& out);

    /// Looks again for the parts that show only once their line opens (the pads of a machine
    /// that was hidden, the hire pads). The lines keep their places, so a `Line*` stays good.
    void Refresh();

    /// The level this view was made from is still the live one.
    bool Live() const;

    /// Where a component's entity stands on the floor, world units.
    static engine::Vec2 At(const engine::Component& c);
    /// The middle of a component's box trigger, which may sit off its entity.
    static engine::Vec2 AreaOf(const engine::Component& c);
    /// Where the chef stands, world units.
    engine::Vec2 ChefPosition() const;

    engine::World* World = nullptr;
    ProductZoneController* Zone = nullptr;
    ChefController* Chef = nullptr;
    TutorialController* Tutorial = nullptr;
    PayOffController* Desk = nullptr;
    CollectMoneyController* Pile = nullptr;
    PayOffUpgradeArea* DeskUpgrade = nullptr;
    std::array<Line, 3> Lines{};
    /// Every hire pad of the level (a waiter per line, the automatic chef).
    std::vector<StaffHirePad*> HirePads;

    BlenderPanelController* MachinePanel = nullptr;
    DeskPanelController* DeskPanel = nullptr;
    TaskPanelController* TaskPanel = nullptr;
    engine::UiRect* TaskClose = nullptr;
    PopupBonusController* Bonus = nullptr;
    engine::UiRect* BonusWatch = nullptr;
    /// The HUD's task bar (opens the task panel), its "!" and the star bar (opens it too).
    engine::UiRect* TaskBar = nullptr;
    engine::UiRect* TaskBarNoti = nullptr;
    engine::UiRect* StarBar = nullptr;
    /// The HUD's whole screen: where the thumb goes is worked out from it.
    engine::UiRect* Screen = nullptr;

  private:
    engine::WeakRef<ProductZoneController> live_;
};

}  // namespace quill
