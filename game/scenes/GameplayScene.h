#pragma once

#include <array>

#include "game/guests/MapGraph.h"
#include "game/scenes/ProgressionPanels.h"
#include "game/scenes/StaffRig.h"

namespace engine {
class Entity;
class Scene;
class World;
}  // namespace engine

namespace quill {

class BlenderController;
class BlenderUnlockZone;
class ChefController;
class CollectMoneyController;
class PayOffController;
class PayOffUpgradeArea;
class ProductZoneController;
class SettingsDialog;
class ShelfController;
class SkillTreeController;
class SkillTreeUI;
class TriggerGiveIngredients;
class TriggerTakeProducts;
class TriggerUpgradeFunctionality;
struct GameplayLayout;
class TutorialController;

/// What the gameplay scene builder made, for the app's debugging and for tests that drive the
/// level. Every pointer belongs to the scene.
struct GameplaySceneObjects {
    struct Line {
        BlenderController* Machine = nullptr;
        TriggerGiveIngredients* IngredientPad = nullptr;
        TriggerTakeProducts* ProductPad = nullptr;
        TriggerUpgradeFunctionality* UpgradePad = nullptr;
        ShelfController* Shelf = nullptr;
        BlenderUnlockZone* UnlockZone = nullptr;
    };
    ProductZoneController* Zone = nullptr;
    ChefController* Chef = nullptr;
    CollectMoneyController* MoneyPile = nullptr;
    /// The cash desk and the pad beside it that opens the desk's upgrade panel.
    PayOffController* Desk = nullptr;
    PayOffUpgradeArea* DeskUpgradeArea = nullptr;
    /// The walk graph's nodes (spawn zone, entry, waiting boxes, the desk's waiting box).
    MapGraph::Nodes Nodes;
    /// Lines 1, 2, 3 at index 0, 1, 2.
    std::array<Line, 3> Lines{};
    /// The chef's skill tree and its screen (opened from the HUD's skill button).
    SkillTreeController* SkillTree = nullptr;
    SkillTreeUI* SkillTreeScreen = nullptr;
    /// The settings dialog behind the HUD's gear.
    SettingsDialog* Settings = nullptr;
    /// The upgrade panels, the task panel, the bonus popup and the star tasks.
    ProgressionPanels::Built Panels;
    /// The staff the player can hire, their ingredient areas and hire pads.
    StaffRig::Built Staff;
    /// The tutorial, with its steps and its screen.
    TutorialController* Tutorial = nullptr;
};

}  // namespace quill

namespace quill::game {

inline constexpr const char* kGameplaySceneName = "4.Gameplay";

/// Builds the level from content/scenes/gameplay.json and the walk graph of
/// content/scenes/gameplay_nodes.json. A file that cannot be read or checked is logged as an error
/// naming the file and the field, and the scene shows only a camera and a message. Needs a live hub
/// (the level configuration comes from its data manager).
void BuildGameplayScene(engine::World& world, engine::Scene& scene);

/// Builds the level from a layout and a walk graph already loaded and checked.
GameplaySceneObjects BuildGameplayLevel(engine::World& world, engine::Scene& scene,
                                        const GameplayLayout& layout, const MapGraph& graph);

}  // namespace quill::game
