/*
 * Builds monster objects in code and gives a zone the means to make more of them. ArmFromContent
 * reads the three kinds and passes them to Arm, which completes the options, wraps them in a
 * template and hands both to the zone. The zone's pools call that template later, and each call
 * runs BuildEnemy, which assembles body, picture, smoke and health bar under one inactive root.
 * The parts reach each other through pointers set on the Enemy and HealthBar components, so a
 * renamed child breaks nothing here, while an unset pointer does.
 */
#include "game/combat/EnemyRig.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Entity.h"
#include "engine/core/Quat.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/CombatManager.h"
#include "game/combat/EnemyContent.h"
#include "game/combat/HealthBar.h"
#include "game/ui/SpriteBarFill.h"

namespace quill {

namespace {

using engine::Entity;
using engine::Vec2;
using engine::Vec3;

/// World units from a monster picture's bottom edge up to its eyes (the art paints them there).
constexpr float kEyesAboveBottom = 0.46f;
// Runs parallel to kEyeNames: BuildGraphic reads both at the same index, once per slot of the
// enemy's eyeObject, so neither may have fewer entries than that array.
constexpr const char* kEyeSprites[] = {"MonsterEyes_Idle", "MonsterEyes_Neutral", "MonsterEyes_Stress"};
constexpr const char* kEyeNames[] = {"Eyes_Idle", "Eyes_Neutral", "Eyes_Stress"};
// Orders inside the monster's sorting group.
constexpr int kBodyOrder = 0;
constexpr int kEyesOrder = 1;
// The bar takes three orders from here, 20 to 22, which keeps it above the smoke at 5 and the eyes
// at 1.
constexpr int kBarOrder = 20;
constexpr int kSmokeOrder = 5;
/// Half the spread of the blood spray around its direction, degrees.
constexpr float kBloodSpread = 55;
// 180 / pi, for turning the radians of atan2 into degrees.
constexpr float kRadToDeg = 57.29577951308232f;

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

/// One strip of the bar: a white square tinted and sized, with a fill on it when asked.
SpriteBarFill* Strip(Entity& bar, const char* name, Vec2 size, engine::Color color, int order, bool fill) {
    Entity& strip = Child(bar, name, Vec3::Zero());
    auto& sprite = Sprite(strip, "White_Square", order);
    sprite.SetSize(size);
    sprite.SetColor(color);
    if (!fill) return nullptr;
    auto& barFill = strip.AddComponent<SpriteBarFill>();
    // The fill has to know its full width, since the sprite's size alone would not tell it what a
    // full bar is.
    barFill.Width_ = size.x;
    return &barFill;
}

// The back strip is 0.04 larger both ways (0.84 by 0.14 for the default bar), so it shows as a
// rim. Trail and fill have the same size and place; the fill is drawn later and hides the trail
// wherever both reach.
HealthBar& BuildBar(Entity& root, float height, const EnemyRig::Options& options) {
    Entity& node = Child(root, "HealthBar", Vec3(0, height, 0));
    const Vec2 size(options.BarWidth, options.BarThickness);
    Strip(node, "Back", size + Vec2(0.04f, 0.04f), engine::Color(0.12f, 0.08f, 0.14f, 0.85f), kBarOrder,
          false);
    SpriteBarFill* trail = Strip(node, "Trail", size, engine::Color(1.0f, 0.86f, 0.45f), kBarOrder + 1, true);
    SpriteBarFill* fill = Strip(node, "Fill", size, engine::Color(0.36f, 0.86f, 0.32f), kBarOrder + 2, true);
    auto& bar = node.AddComponent<HealthBar>();
    bar.ui = &node;
    bar.trailingFill = trail;
    bar.immediateFill = fill;
    return bar;
}

// The eye height is measured from the picture's bottom edge but set relative to its pivot, so the
// part below the pivot is taken off. With pivot.y 0.5 and a picture 1.2 units high the eyes sit at
// 0.46 - 0.6 = -0.14; with the pivot on the bottom edge they sit at 0.46.
void BuildGraphic(Entity& root, Enemy& enemy, const EnemyDatabase& kind, const engine::Sprite& picture) {
    Entity& graphic = Child(root, "Graphic", Vec3::Zero());
    Entity& body = Child(graphic, "Body", Vec3::Zero());
    Sprite(body, kind.sprite, kBodyOrder);
    enemy.graphic = &graphic;
    // The eyes ride on the body, so the hit squash moves them with it.
    const float eyes = kEyesAboveBottom - picture.pivot.y * picture.WorldSize().y;
    for (size_t i = 0; i < enemy.eyeObject.size(); ++i) {
        Entity& eye = Child(body, kEyeNames[i], Vec3(0, eyes, 0));
        Sprite(eye, kEyeSprites[i], kEyesOrder);
        // Every pair of eyes starts hidden; the Enemy gets the pointers to show the one it needs.
        eye.SetActive(false);
        enemy.eyeObject[i] = &eye;
    }
    // The animator moves Body and not Graphic, so its changes stay apart from the mirroring done
    // on the parent.
    if (enemy.animator) enemy.animator->SetVisual(&body.GetTransform());
}

engine::ParticleEmitter& Emitter(Entity& entity, engine::ParticleBurst burst, int order) {
    auto& emitter = entity.AddComponent<engine::ParticleEmitter>(std::move(burst));
    emitter.SetSortingOrder(order);
    return emitter;
}

// Start and end share one grey and only the alpha drops to 0, so the puffs fade out while growing
// from 0.14 to 0.4 without changing hue.
void DefaultSmoke(Entity& smoke) {
    engine::ParticleBurst puffs = engine::ParticleBurst::Plume();
    puffs.startColor = engine::Color(0.55f, 0.5f, 0.58f, 0.6f);
    puffs.endColor = engine::Color(0.55f, 0.5f, 0.58f, 0);
    puffs.startSize = 0.14f;
    puffs.endSize = 0.4f;
    Emitter(smoke, puffs, kSmokeOrder);
}

// This emitter hangs under the zone, outside any monster's sorting group, so its order is a
// scene-wide one and not one of the small orders above.
void DefaultAppear(Entity& appear, int order) {
    Emitter(appear, engine::ParticleBurst::Sparkle(), order);
}

/// One spray emitter per zone serves every death there: its particles live in the world, so the
/// emitter can move on to the next death while the last burst fades.
Enemy::BloodVfx DefaultBlood(EnemyZone& zone, int order) {
    Entity& node = Child(zone.GetEntity(), "FxBlood", Vec3::Zero());
    engine::ParticleBurst spray = engine::ParticleBurst::Spray();
    spray.capacity = 64;
    spray.angle = {-kBloodSpread, kBloodSpread};
    spray.startColor = engine::Color(0.86f, 0.12f, 0.16f);
    spray.endColor = engine::Color(0.55f, 0.05f, 0.1f, 0);
    // The returned function is copied into the options and on into each monster, so it may outlive
    // the emitter. The weak reference turns a late call into a no-op.
    engine::WeakRef<engine::ParticleEmitter> emitter(Emitter(node, spray, order));
    return [emitter](Vec3 position, Vec3 direction) {
        engine::ParticleEmitter* fx = emitter.Get();
        if (!fx) return;
        engine::Transform& at = fx->GetTransform();
        at.SetPosition(position + Vec3(0, 0.35f, 0));
        // Away from the chef: the spray's angles are about the emitter's x axis.
        const float degrees =
            direction.xy().SqrLength() > 1e-8f ? std::atan2(direction.y, direction.x) * kRadToDeg : 90;
        // A direction of (0, 1) gives 90 degrees, so the spray covers 35 to 145; (-1, 0) gives 180
        // and covers 125 to 235. A direction of almost no length has no usable angle and sprays
        // straight up.
        at.SetRotation(engine::Quat::FromZ(degrees));
        fx->Emit(fx->Burst().count);
    };
}

}  // namespace

// The options are only read, so one set serves any number of monsters. The root is switched off
// before its parts are added and is returned that way; the zone's pool switches it on when it
// hands the monster out.
Entity& EnemyRig::BuildEnemy(engine::World& world, engine::Scene& scene, const EnemyDatabase& kind,
                             const Options& options) {
    Entity& root = world.CreateEntity("Enemy_" + kind.sprite, &scene);
    root.SetActive(false);
    root.SetTag("Enemy");
    auto& body = root.AddComponent<engine::Body>(engine::BodyType::Dynamic);
    // Without this, bumps would spin the body and tilt the picture and health bar with it.
    body.SetFixedRotation(true);
    auto& circle = root.AddComponent<engine::CircleCollider>(options.BodyRadius);
    circle.SetOffset(Vec2(0, options.BodyHeight));
    auto& group = root.AddComponent<engine::SortingGroup>();
    auto& enemy = root.AddComponent<Enemy>();
    enemy.rb = &body;
    // Despite its name this member holds the sorting group, which orders the monster's sprites as
    // one unit.
    enemy.SpriteRenderer_ = &group;
    enemy.bloodVfx = options.BloodVfx;
    // Has to come before BuildGraphic, which passes the body's transform to the animator only if
    // the pointer is already set.
    if (options.Animation) enemy.animator = &root.AddComponent<engine::Animator>(options.Animation);

    const engine::Sprite picture = engine::SpriteAtlas::Default().Find(kind.sprite);
    BuildGraphic(root, enemy, kind, picture);
    Entity& smoke = Child(root, "SmokeStress", Vec3(0, options.BodyHeight, 0));
    if (options.BuildSmoke) {
        options.BuildSmoke(smoke);
    } else {
        DefaultSmoke(smoke);
    }
    smoke.SetActive(false);
    enemy.SmokeStress_ = &smoke;
    // Height of the picture's top edge above its pivot: pivot.y 0.25 and a height of 1.2 give 0.9,
    // and the default gap puts the bar at 1.0.
    const float top = (1 - picture.pivot.y) * picture.WorldSize().y;
    enemy.healthBar = &BuildBar(root, top + options.BarGap, options);
    return root;
}

// The function owns its options by move, so the caller's copy may go away while the zone keeps
// building monsters.
EnemyZone::EnemyTemplate EnemyRig::Template(Options options) {
    return [options = std::move(options)](engine::World& world, engine::Scene& scene,
                                          const EnemyDatabase& kind) -> Entity& {
        return BuildEnemy(world, scene, kind, options);
    };
}

// Works on a copy of the options, so the caller's set can arm several zones and each gets a blood
// emitter of its own. The blood effect must be filled in before the copy is moved into the
// template.
void EnemyRig::Arm(EnemyZone& zone, const EnemyKinds& kinds, const Options& options) {
    Options armed = options;
    if (!armed.BloodVfx) armed.BloodVfx = DefaultBlood(zone, options.EffectOrder);
    zone.SetEnemyKinds(kinds, Template(std::move(armed)));
    // An appear effect the zone already has is kept, and BuildFxAppear is then not run. The kinds
    // are set above this return, so they are updated either way.
    if (zone.FxAppear_) return;
    Entity& appear = Child(zone.GetEntity(), "FxAppear", Vec3::Zero());
    if (options.BuildFxAppear) {
        options.BuildFxAppear(appear);
    } else {
        DefaultAppear(appear, options.EffectOrder);
    }
    // Stays off until the first spawn, when the zone moves it into place and switches it on.
    appear.SetActive(false);
    zone.FxAppear_ = &appear;
}

// The zone's Id must be set before this call when `file` is empty, as it picks the shipped file.
// The kinds are read into a local and the zone is touched only once loading has succeeded.
engine::JsonResult EnemyRig::ArmFromContent(EnemyZone& zone, const Options& options,
                                            const std::filesystem::path& file) {
    const std::filesystem::path source = file.empty() ? EnemyContent::DefaultZoneFile(zone.Id()) : file;
    if (source.empty()) return {false, "monster zone " + std::to_string(zone.Id()) + " has no monster file"};
    EnemyKinds kinds;
    if (engine::JsonResult loaded = EnemyContent::LoadZone(source, kinds); !loaded) return loaded;
    Arm(zone, kinds, options);
    return {};
}

// Corners the zone already has are moved, not replaced. No sorting is needed here because the
// zone's RandomPoint orders the two on each axis.
void EnemyRig::SetSpawnRect(EnemyZone& zone, Vec3 a, Vec3 b) {
    if (!zone.MinPoint_) zone.MinPoint_ = &Child(zone.GetEntity(), "MinPoint", Vec3::Zero());
    if (!zone.MaxPoint_) zone.MaxPoint_ = &Child(zone.GetEntity(), "MaxPoint", Vec3::Zero());
    zone.MinPoint_->GetTransform().SetPosition(a);
    zone.MaxPoint_->GetTransform().SetPosition(b);
}

// Unlike a monster's root, this entity is not switched off, as no pool will activate it later.
CombatManager& EnemyRig::BuildCombatManager(engine::World& world, engine::Scene& scene,
                                            PlayerController* player) {
    Entity& entity = world.CreateEntity("CombatManager", &scene);
    auto& manager = entity.AddComponent<CombatManager>();
    manager.player = player;
    return manager;
}

}  // namespace quill
