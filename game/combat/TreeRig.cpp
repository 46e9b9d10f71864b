/*
 * Assembles a tree entity and hands back pointers to its parts. The shorter `Build` forwards to
 * the full one with default options. The full one creates the root, gives it a sprite, a trunk
 * collider and a shadow child, and adds the `CutController` last, since that is handed the sprite
 * and the shadow. The root stays inactive throughout and is switched on just before returning.
 */
#include "game/combat/TreeRig.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/CutController.h"

namespace quill {

TreeRig::Tree TreeRig::Build(engine::World& world, engine::Scene& scene, int farmId, engine::Vec3 position,
                             int order) {
    return Build(world, scene, farmId, position, order, Options{});
}

TreeRig::Tree TreeRig::Build(engine::World& world, engine::Scene& scene, int farmId, engine::Vec3 position,
                             int order, const Options& options) {
    Tree tree;
    engine::Entity& root = world.CreateEntity("Tree", &scene);
    // Built inactive so that the tree takes its first picture with every field wired.
    root.SetActive(false);
    root.SetTag("Cuttable");
    root.GetTransform().SetPosition(position);
    tree.Root = &root;

    tree.Sprite = &root.AddComponent<engine::SpriteRenderer>();
    tree.Sprite->SetSortingOrder(order);
    auto& trunk = root.AddComponent<engine::CircleCollider>(options.Radius);
    // Solid and trigger are opposites: the default `Solid = false` makes the trunk a trigger.
    trunk.SetTrigger(!options.Solid);
    trunk.SetOffset(options.ColliderOffset);
    tree.Collider = &trunk;

    engine::Entity& shadow = root.CreateChild("Shadow");
    auto& shade = shadow.AddComponent<engine::SpriteRenderer>("Shadow");
    shade.SetSize(options.ShadowSize);
    shade.SetSortingOrder(options.ShadowOrder);
    tree.Shadow = &shadow;

    tree.Cut = &root.AddComponent<CutController>();
    tree.Cut->FarmID_ = farmId;
    tree.Cut->MainRenderer_ = tree.Sprite;
    tree.Cut->Shadow_ = &shadow;
    root.SetActive(true);
    return tree;
}

}  // namespace quill
