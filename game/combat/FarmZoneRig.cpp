#include "game/combat/FarmZoneRig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RichTextRenderer.h"
#include "game/combat/CutController.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/combat/TreeRig.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {

using engine::Entity;
using engine::Vec2;
using engine::Vec3;

// Drawing orders as the gameplay scene uses them: the ground just over the floor tiles, the pad
// with the floor's pads, its lock with the props, texts over the props; trees and fences by height.
constexpr int kGroundOrder = -990;
constexpr int kShadeOrder = -989;
constexpr int kPadOrder = -500;
constexpr int kLockOrder = 500;
constexpr int kTextOrder = 3000;

int OrderByHeight(float y) {
    return engine::SortingOrder::ByHeight(4000, y);
}

Entity& Child(Entity& parent, const char* name, Vec3 local) {
    Entity& child = parent.CreateChild(name);
    child.GetTransform().SetLocalPosition(local);
    return child;
}

engine::SpriteRenderer& Sprite(Entity& entity, const std::string& sprite, int order) {
    auto& renderer = entity.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

/// An opaque plate in the unlock pad's darker gold, on its own child: the pad's art has an open
/// padlock in its middle, which would show through the price or the lock drawn over it.
void Plate(Entity& parent, Vec2 size, int order) {
    auto& plate = Sprite(Child(parent, "Plate", Vec3::Zero()), "White_Square", order);
    plate.SetSize(size);
    plate.SetColor(engine::Color::FromBytes(0xB0, 0x7A, 0x14));
}

engine::BoxCollider& Trigger(Entity& entity, Vec2 size) {
    auto& box = entity.AddComponent<engine::BoxCollider>(size);
    box.SetTrigger(true);
    return box;
}

void BuildGround(Entity& zone, EnemyZone& enemyZone, Vec2 size) {
    auto& ground = Sprite(Child(zone, "Ground", Vec3::Zero()), "White_Square", kGroundOrder);
    ground.SetSize(size);
    ground.SetColor(engine::Color(0.20f, 0.42f, 0.16f, 0.28f));
    Entity& closed = Child(zone, "Closed", Vec3::Zero());
    auto& shade = Sprite(closed, "White_Square", kShadeOrder);
    shade.SetSize(size);
    shade.SetColor(engine::Color(0.05f, 0.05f, 0.12f, 0.35f));
    enemyZone.ObjClosed_ = &closed;
}

/// Fence pieces along one side, each drawn by the height of its foot: the horizontal art stretched
/// to fit whole pieces of about a unit, or the side art every half unit up a vertical side (its
/// rail runs down to the post below, which the lowest piece does not have).
void FencePictures(Entity& run, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length = along.xy().Length();
    const bool vertical = std::fabs(along.x) < std::fabs(along.y);
    const float piece = vertical ? 0.5f : 1.0f;
    const int pieces = std::max(1, static_cast<int>(std::lround(length / piece)));
    const Vec3 centre = run.GetTransform().Position();
    for (int i = 0; i < pieces + (vertical ? 1 : 0); ++i) {
        Vec3 at;
        std::string sprite = "Fence";
        if (vertical) {
            const Vec3 low = along.y > 0 ? from : to;
            at = low + Vec3(0, length * static_cast<float>(i) / static_cast<float>(pieces), 0);
            sprite = i == 0 ? "Fence_Post" : "Fence_Side";
        } else {
            at = from + along * ((static_cast<float>(i) + 0.5f) / static_cast<float>(pieces));
        }
        auto& picture = Sprite(Child(run, sprite.c_str(), at - centre), sprite, OrderByHeight(at.y));
        if (!vertical) picture.SetSize(Vec2(length / static_cast<float>(pieces), 0.6f));
    }
}

/// One run of fence from `from` to `to` (world units): a static solid box tagged "Fence" and named
/// "Fence_<id>", which the chef may jump while the zone is open, with its pictures.
Entity& BuildFenceRun(engine::World& world, engine::Scene& scene, int zoneId, Vec3 from, Vec3 to,
                      float thickness) {
    Entity& run = world.CreateEntity("Fence_" + std::to_string(zoneId), &scene);
    run.SetTag("Fence");
    run.GetTransform().SetPosition((from + to) * 0.5f);
    const Vec3 along = to - from;
    // Each box reaches over the corners, so the runs meet without a gap.
    const Vec2 box = std::fabs(along.x) >= std::fabs(along.y)
                         ? Vec2(std::fabs(along.x) + thickness, thickness)
                         : Vec2(thickness, std::fabs(along.y) + thickness);
    run.AddComponent<engine::BoxCollider>(box);
    FencePictures(run, from, to);
    return run;
}

std::vector<Entity*> BuildFences(engine::World& world, engine::Scene& scene, int zoneId, Vec3 centre,
                                 Vec2 size, float thickness) {
    const float hx = size.x * 0.5f;
    const float hy = size.y * 0.5f;
    const Vec3 bottomLeft = centre + Vec3(-hx, -hy, 0);
    const Vec3 bottomRight = centre + Vec3(hx, -hy, 0);
    const Vec3 topLeft = centre + Vec3(-hx, hy, 0);
    const Vec3 topRight = centre + Vec3(hx, hy, 0);
    return {&BuildFenceRun(world, scene, zoneId, bottomLeft, bottomRight, thickness),
            &BuildFenceRun(world, scene, zoneId, topLeft, topRight, thickness),
            &BuildFenceRun(world, scene, zoneId, bottomLeft, topLeft, thickness),
            &BuildFenceRun(world, scene, zoneId, bottomRight, topRight, thickness)};
}

std::vector<CutController*> BuildTrees(engine::World& world, engine::Scene& scene, EnemyZone& zone,
                                       Vec3 centre, const std::vector<Vec2>& spots) {
    std::vector<CutController*> trees;
    for (const Vec2 spot : spots) {
        const Vec3 foot = centre + Vec3(spot.x, spot.y, 0);
        const TreeRig::Tree tree = TreeRig::Build(world, scene, zone.Id(), foot, OrderByHeight(foot.y));
        zone.AddTree(*tree.Cut);
        trees.push_back(tree.Cut);
    }
    return trees;
}

EnemyZone& BuildZone(engine::World& world, engine::Scene& scene, int zoneId, Vec3 centre, Vec2 size,
                     const FarmZoneRig::Options& options) {
    Entity& entity = world.CreateEntity("EnemyZone" + std::to_string(zoneId), &scene);
    entity.SetActive(false);
    entity.GetTransform().SetPosition(centre);
    Trigger(entity, size);
    auto& zone = entity.AddComponent<EnemyZone>();
    zone.Id_ = zoneId;
    zone.IsTutorial_ = options.IsTutorial;
    zone.spawnInterval = options.SpawnInterval;
    const float halfX = std::max(0.0f, size.x * 0.5f - options.SpawnInset);
    const float halfY = std::max(0.0f, size.y * 0.5f - options.SpawnInset);
    zone.MinPoint_ = &Child(entity, "MinPoint", Vec3(-halfX, -halfY, 0));
    zone.MaxPoint_ = &Child(entity, "MaxPoint", Vec3(halfX, halfY, 0));
    if (options.ShowGround) BuildGround(entity, zone, size);
    entity.SetActive(true);
    return zone;
}

EnemyZoneUnlock& BuildPad(engine::World& world, engine::Scene& scene, int zoneId, EnemyZone& zone,
                          Vec3 position, const FarmZoneRig::Options& options) {
    Entity& entity = world.CreateEntity("FarmUnlock" + std::to_string(zoneId), &scene);
    entity.SetActive(false);
    entity.GetTransform().SetPosition(position);
    auto& collider = Trigger(entity, options.PadSize);
    auto& pad = entity.AddComponent<EnemyZoneUnlock>();
    pad.ProductId_ = zoneId;
    pad.EnemyZone_ = &zone;
    pad.Collider_ = &collider;
    pad.IsTutorial_ = options.IsTutorial;
    Sprite(Child(entity, "Picture", Vec3::Zero()), "Pad_Unlock", kPadOrder).SetSize(options.PadSize);
    // The plates hide and show with the lock and the price they sit under.
    const Vec2 plate(std::min(options.PadSize.x * 0.68f, 1.4f), std::min(options.PadSize.y * 0.6f, 1.25f));
    Entity& lock = Child(entity, "Lock", Vec3(0, 0.1f, 0));
    Sprite(lock, "Lock", kLockOrder);
    Plate(lock, plate, kLockOrder - 1);
    lock.SetActive(false);
    pad.ObjLock_ = &lock;
    Entity& priceEntity = Child(entity, "Price", Vec3(0, 0.05f, 0));
    Plate(priceEntity, plate, kTextOrder - 1);
    auto& price = priceEntity.AddComponent<engine::RichTextRenderer>();
    price.SetFontSize(0.5f);
    price.SetSortingOrder(kTextOrder);
    pad.TxtUnlockPrice_ = &price;
    entity.SetActive(true);
    return pad;
}

}  // namespace

FarmZoneRig::Zone FarmZoneRig::Build(engine::World& world, engine::Scene& scene, int zoneId, Vec3 centre,
                                     Vec2 size, Vec3 padPosition, const Options& options) {
    Zone built;
    built.Zone = &BuildZone(world, scene, zoneId, centre, size, options);
    built.Trees = BuildTrees(world, scene, *built.Zone, centre, options.Trees);
    if (options.Fences)
        built.Fences = BuildFences(world, scene, zoneId, centre, size, options.FenceThickness);
    built.Pad = &BuildPad(world, scene, zoneId, *built.Zone, padPosition, options);
    return built;
}

FarmZoneRig::Zone FarmZoneRig::Build(engine::World& world, engine::Scene& scene, int zoneId, Vec3 centre,
                                     Vec2 size, Vec3 padPosition) {
    return Build(world, scene, zoneId, centre, size, padPosition, Options());
}

void FarmZoneRig::Wire(ProductZoneController& level, int zoneId, const Zone& zone) {
    switch (zoneId) {
        case 1:
            level.ZoneFarmJelly_ = zone.Pad;
            level.ZoneEnemyJelly_ = zone.Zone;
            break;
        case 2:
            level.ZoneFarmCaramel_ = zone.Pad;
            level.ZoneEnemyCaramel_ = zone.Zone;
            break;
        case 3:
            level.ZoneFarmIceCream_ = zone.Pad;
            level.ZoneEnemyIceCream_ = zone.Zone;
            break;
        default:
            break;
    }
}

}  // namespace quill
