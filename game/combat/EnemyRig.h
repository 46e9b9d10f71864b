#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Vec3.h"
#include "engine/storage/Json.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyDatabase.h"
#include "game/combat/EnemyZone.h"

namespace engine {
class AnimatorController;
class Entity;
class Scene;
class World;
}  // namespace engine

namespace quill {

class CombatManager;
class PlayerController;

/// Puts monsters together: the monster object a zone's pools copy, the arming of a zone with its
/// three kinds, and the combat manager that turns deaths into drops. The scene builder arms each
/// zone after `FarmZoneRig::Build`; tests do the same.
///
///     EnemyRig::Options monsters;
///     monsters.Animation = animations.Controller("monster");
///     EnemyRig::ArmFromContent(*farm.Zone, monsters);          // content/enemies/<zone>.json
///     EnemyRig::BuildCombatManager(world, scene, player);
class EnemyRig {
  public:
    struct Options {
        /// The monsters' animation controller (the content controller "monster"): its "Spawn" state
        /// plays the spawn sound and "Hit" ends the hit. None: no animator (and no hit animation).
        std::shared_ptr<const engine::AnimatorController> Animation;
        /// The solid circle the body bumps with, which is also what the sword's trigger meets: one
        /// collider, so one sword pass hits a monster once. World units; centre above the feet.
        float BodyRadius = 0.38f;
        float BodyHeight = 0.34f;
        /// The health bar, world units; it floats this far over the top of the picture.
        float BarWidth = 0.8f;
        float BarThickness = 0.1f;
        float BarGap = 0.1f;
        /// The effects: the death burst (see `Enemy::BloodVfx`), and what goes on each monster's
        /// "SmokeStress" child (shown while stressed) and on a zone's "FxAppear" child (replayed
        /// where a monster appears; a particle emitter on it is played). Any left empty gets the
        /// built-in particles: grey puffs, a red spray away from the chef from the zone's
        /// "FxBlood" child, and a sparkle.
        Enemy::BloodVfx BloodVfx;
        std::function<void(engine::Entity& smoke)> BuildSmoke;
        std::function<void(engine::Entity& appear)> BuildFxAppear;
        /// Drawing order of the zone's effects (over the monsters and the chef).
        int EffectOrder = 4600;
    };

    /// A monster of `kind` as an inactive root entity "Enemy_<sprite>" of `scene`: a dynamic body
    /// with the solid circle, a sorting group ordered by height, the `Enemy`, the animator, and the
    /// children "Graphic" (mirrored) → "Body" (the kind's sprite, the animated visual) → "Eyes_Idle",
    /// "Eyes_Neutral", "Eyes_Stress"; "SmokeStress" (inactive); "HealthBar" with "Back", "Trail" and
    /// "Fill". The zone's `Init` gives it its values.
    static engine::Entity& BuildEnemy(engine::World& world, engine::Scene& scene, const EnemyDatabase& kind,
                                      const Options& options);
    /// `BuildEnemy` as a zone's object template.
    static EnemyZone::EnemyTemplate Template(Options options);

    /// Gives `zone` its three kinds and the monster template, and an "FxAppear" child when it has
    /// none.
    static void Arm(EnemyZone& zone, const EnemyKinds& kinds, const Options& options);
    /// `Arm` with the kinds read from `file` (empty: the shipped file of the zone's `Id`). On a
    /// content error the zone is left as it was and the error names the file and the field.
    static engine::JsonResult ArmFromContent(EnemyZone& zone, const Options& options,
                                             const std::filesystem::path& file = {});
    /// Moves the zone's spawn rectangle to the corners `a` and `b` (world positions, any order),
    /// making the corner children if the zone has none.
    static void SetSpawnRect(EnemyZone& zone, engine::Vec3 a, engine::Vec3 b);

    /// The combat manager on a new root entity "CombatManager" of `scene`; `player` may be null.
    static CombatManager& BuildCombatManager(engine::World& world, engine::Scene& scene,
                                             PlayerController* player);
};

}  // namespace quill
