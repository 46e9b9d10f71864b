#include "game/combat/FarmZoneRig.h"

#include <algorithm>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RichTextRenderer.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {

using engine::Entity;
using engine::Vec2;
using engine::Vec3;

// Drawing orders as the gameplay scene uses them: the ground just over the floor tiles, the pad
// with the floor's pads, its lock with the props, texts over the props; trees by height.
constexpr int kGroundOrder = -990;
constexpr int kShadeOrder = -989;
constexpr int kPadOrder = -500;
constexpr int kLockOrder = 500;
constexpr int kTextOrder = 3000;

int OrderByHeight(float y) {
    return engine::SortingOrder::ByHeight(4000, y);
}

struct TreeSpot {
    float x, y;  ///< Fractions of the zone's half width and half height from its centre.
    const char* sprite;
};

/// Where trees go, in the order they are used: the top corners, the sides, the top middle.
constexpr TreeSpot kTreeSpots[] = {
    {-0.8f, 0.72f, "Tree_2"}, {0.8f, 0.64f, "Tree_2"}, {-0.88f, -0.1f, "Tree_1"},
    {0.88f, 0.12f, "Tree_1"}, {0.0f, 0.8f, "Tree_1"},  {-0.85f, -0.7f, "Tree_1"},
};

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

void BuildTrees(Entity& zone, Vec3 centre, Vec2 size, int count) {
    const int trees = std::clamp(count, 0, static_cast<int>(std::size(kTreeSpots)));
    for (int i = 0; i < trees; ++i) {
        const TreeSpot& spot = kTreeSpots[i];
        const Vec3 local(spot.x * size.x * 0.5f, spot.y * size.y * 0.5f, 0);
        Sprite(Child(zone, spot.sprite, local), spot.sprite, OrderByHeight(centre.y + local.y));
    }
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
    zone.maxDrop = options.MaxDrop;
    zone.spawnInterval = options.SpawnInterval;
    const float halfX = std::max(0.0f, size.x * 0.5f - options.SpawnInset);
    const float halfY = std::max(0.0f, size.y * 0.5f - options.SpawnInset);
    zone.MinPoint_ = &Child(entity, "MinPoint", Vec3(-halfX, -halfY, 0));
    zone.MaxPoint_ = &Child(entity, "MaxPoint", Vec3(halfX, halfY, 0));
    if (options.ShowGround) BuildGround(entity, zone, size);
    BuildTrees(entity, centre, size, options.TreeCount);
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
