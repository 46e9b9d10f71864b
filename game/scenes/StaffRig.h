#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/storage/Json.h"
#include "game/guests/MapGraph.h"

namespace engine {
class AnimatorController;
class Scene;
class World;
}  // namespace engine

namespace quill {

class AutoChefController;
class AutoIngredientArea;
class ProductZoneController;
class StaffHirePad;
class StaffRoster;
class WaiterController;
struct GameplayLayout;

/// Puts the level's staff together from the layout's `_Staff` section: each line's automatic
/// ingredient area (shown and growing once its line is open) and waiter with its hire pad, and the
/// automatic chef with its pad, shown once line 1 is open. Hiring is stored in the level record;
/// staff hired earlier start again as soon as their line is open. Called by the scene builder
/// once the lines, the walk graph and the level controller exist.
class StaffRig {
  public:
    struct Built {
        /// Lines 1, 2, 3 at index 0, 1, 2; all empty for a level without staff.
        std::array<AutoIngredientArea*, 3> FarmAreas{};
        std::array<WaiterController*, 3> Waiters{};
        std::array<StaffHirePad*, 3> WaiterPads{};
        AutoChefController* AutoChef = nullptr;
        StaffHirePad* AutoChefPad = nullptr;
        StaffRoster* Roster = nullptr;
    };

    /// Builds the staff into `scene`. A node the section names that the walk graph lacks is an
    /// error naming `layoutFile` and the field; nothing is built then.
    static engine::JsonResult Build(engine::World& world, engine::Scene& scene,
                                    const std::filesystem::path& layoutFile, const GameplayLayout& layout,
                                    const MapGraph::Nodes& nodes, ProductZoneController& zone,
                                    std::shared_ptr<const engine::AnimatorController> walkAnimation,
                                    Built& out);
};

}  // namespace quill
