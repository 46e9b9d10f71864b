#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace quill {

class ProductZoneController;

/// The level's head-up display for a portrait phone screen (laid out on a 540 x 960 reference,
/// scaled to the window): the star level with its bar and icon, money, diamonds and gold along the
/// top; the chef's carried stock down the left; the bonus badge on the right; the notice box at the
/// bottom. Builds one canvas entity in `scene` and wires the level controller's HUD fields; the
/// canvas owns every node.
class GameplayHud {
  public:
    static void Build(engine::World& world, engine::Scene& scene, ProductZoneController& zone);
};

}  // namespace quill
