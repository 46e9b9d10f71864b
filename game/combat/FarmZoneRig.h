#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {
class Entity;
class Scene;
class World;
}  // namespace engine

namespace quill {

class CutController;
class EnemyZone;
class EnemyZoneUnlock;
class ProductZoneController;

/// Puts one farm zone of a level together: the zone with its trigger area, spawn rectangle,
/// ground shade, trees and fence, and the pay pad that opens it. The scene builder calls `Build` once
/// per line after the level controller exists (its entity may still be inactive) and hands the
/// result to `Wire`; tests use it the same way.
class FarmZoneRig {
  public:
    struct Options {
        /// Full width and height of the pad's trigger and picture, world units.
        engine::Vec2 PadSize{2, 2};
        /// The zone and its pad are the ones the tutorial uses.
        bool IsTutorial = false;
        /// World units between the zone's edges (its fence) and its spawn rectangle: room for a
        /// monster's body, which stands above its feet, so that none appears in the fence.
        float SpawnInset = 0.9f;
        /// Seconds of game time between two monsters (see `EnemyZone`).
        float SpawnInterval = 2.0f;
        /// The trees' feet, relative to the zone's centre: each a `TreeRig` tree of the zone.
        std::vector<engine::Vec2> Trees;
        /// A fence round the zone: one solid run per side, tagged "Fence" and named "Fence_" and
        /// the zone's id, so that it may be jumped while the zone is open. Its thickness, world
        /// units, straddles the zone's edge.
        bool Fences = true;
        float FenceThickness = 0.3f;
        /// A translucent patch over the zone's ground, darker while the zone is closed.
        bool ShowGround = true;
    };

    /// What `Build` made. Every pointer belongs to `scene`.
    struct Zone {
        /// On the root entity "EnemyZone<id>" at the zone's centre, with a static box trigger of
        /// the zone's size; children "MinPoint", "MaxPoint" (the spawn rectangle), "Ground" and
        /// "Closed" (the shade, shown while closed).
        EnemyZone* Zone = nullptr;
        /// On the root entity "FarmUnlock<id>" at the pad's position, with a static box trigger
        /// of `PadSize`; children "Picture" (sprite "Pad_Unlock"), "Lock" (sprite "Lock") and
        /// "Price" (the rich price text), the last two each over a child "Plate".
        EnemyZoneUnlock* Pad = nullptr;
        /// The zone's trees, in the order of `Options::Trees`, each handed to the zone.
        std::vector<CutController*> Trees;
        /// The fence runs: bottom, top, left, right. Each a root entity "Fence_<id>" at the middle
        /// of its side with a static solid box and the fence pictures as children.
        std::vector<engine::Entity*> Fences;
    };

    /// Builds zone `zoneId` (1 jelly, 2 caramel, 3 ice cream) centred at `centre` with full size
    /// `size` (world units), and its pad at `padPosition`. Both come out active and start at the
    /// next frame: the pad then checks its price and star level and opens or closes the zone.
    /// Trees need the hub (their pictures come from the sprite configuration).
    static Zone Build(engine::World& world, engine::Scene& scene, int zoneId, engine::Vec3 centre,
                      engine::Vec2 size, engine::Vec3 padPosition, const Options& options);
    /// `Build` with the default options.
    static Zone Build(engine::World& world, engine::Scene& scene, int zoneId, engine::Vec3 centre,
                      engine::Vec2 size, engine::Vec3 padPosition);

    /// Hands zone `zoneId`'s parts to the level controller (`ZoneFarm*_`, `ZoneEnemy*_`): its
    /// star-level update then re-checks the pad, and its fences ask the zone whether it is open.
    static void Wire(ProductZoneController& level, int zoneId, const Zone& zone);
};

}  // namespace quill
