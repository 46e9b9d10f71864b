#pragma once

namespace engine {
class Entity;
class Scene;
class World;
}  // namespace engine

namespace quill {

/// The object templates of the level's pools and of the reward star: each builds one new root
/// entity of `scene`, ready to be handed out. They are the level controller's default templates;
/// a scene may replace any of them.
class FactoryPrefabs {
  public:
    /// A product: a sprite (set by whoever shows it) and a first child "Trail", inactive, holding
    /// the flight trail.
    static engine::Entity& Product(engine::World& world, engine::Scene& scene);
    /// An ingredient in flight: a sprite.
    static engine::Entity& Ingredient(engine::World& world, engine::Scene& scene);
    /// A guest tagged "Guest": dynamic body without gravity, a solid circle, the body sprite,
    /// the service anchor and three hand slots, and its `GuestController`.
    static engine::Entity& Guest(engine::World& world, engine::Scene& scene);
    /// A single drop tagged "DropObject": dynamic body, circle trigger, sprite, `DropObject`.
    static engine::Entity& DropItem(engine::World& world, engine::Scene& scene);
    /// A merged drop: as a single drop, with the pile's picture and amount text, `DropObjectMerge`.
    static engine::Entity& DropItemMerge(engine::World& world, engine::Scene& scene);
    /// A money bundle: a sprite.
    static engine::Entity& MoneyObj(engine::World& world, engine::Scene& scene);
    /// A floating income text: an entity whose first child carries the world text.
    static engine::Entity& TxtIncome(engine::World& world, engine::Scene& scene);
    /// The reward star: a sprite.
    static engine::Entity& Star(engine::World& world, engine::Scene& scene);

    /// Physics radius of a guest's body, world units.
    static constexpr float kGuestRadius = 0.28f;
    /// Trigger radius of a drop, world units.
    static constexpr float kDropRadius = 0.3f;
};

}  // namespace quill
