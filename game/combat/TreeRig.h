#pragma once

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {
class Collider;
class Entity;
class Scene;
class SpriteRenderer;
class World;
}  // namespace engine

namespace quill {

class CutController;

/// Builds the trees of the monster zones: a root "Tree" tagged "Cuttable" standing at its foot,
/// with the tree's sprite, a collider around its trunk that the chef's sword touches, a child
/// "Shadow" on the ground and the `CutController`. The level builder places them and hands them
/// to their zone (`EnemyZone`'s tree list, as `IHealable`), so that they stand again when the chef
/// leaves. Build them once the hub exists (the tree pictures come from the sprite configuration).
class TreeRig {
  public:
    struct Options {
        /// A trigger lets the chef walk through the tree (and through where a fallen one stood);
        /// solid makes the trunk an obstacle that stays when the tree has fallen.
        bool Solid = false;
        /// The trunk's circle: radius and centre above the foot, world units.
        float Radius = 0.45f;
        engine::Vec2 ColliderOffset{0, 0.35f};
        /// The shadow's size in world units and its drawing order (on the floor, above the pads
        /// and under everything that stands).
        engine::Vec2 ShadowSize{1.3f, 0.5f};
        int ShadowOrder = -400;
    };

    struct Tree {
        /// Tagged "Cuttable"; belongs to the scene.
        engine::Entity* Root = nullptr;
        CutController* Cut = nullptr;
        engine::SpriteRenderer* Sprite = nullptr;
        engine::Collider* Collider = nullptr;
        engine::Entity* Shadow = nullptr;
    };

    /// A whole tree of monster zone `farmId` with its foot at `position`, drawn at `order` (the
    /// level's order by height of `position`), as a root entity of `scene`.
    static Tree Build(engine::World& world, engine::Scene& scene, int farmId, engine::Vec3 position,
                      int order, const Options& options);
    /// `Build` with the default options.
    static Tree Build(engine::World& world, engine::Scene& scene, int farmId, engine::Vec3 position,
                      int order);
};

}  // namespace quill
