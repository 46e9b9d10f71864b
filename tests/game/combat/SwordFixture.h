#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/CameraShake.h"
#include "game/combat/CutController.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/IDamageable.h"
#include "game/combat/PlayerController.h"
#include "game/combat/PlayerRig.h"
#include "game/combat/TreeRig.h"
#include "game/combat/Weapon.h"
#include "game/core/SilentAudioService.h"
#include "game/factory/ChefController.h"
#include "tests/game/factory/ProductZoneFixture.h"

namespace quill::test {

/// A damage target that records the hits it takes; its sound kind is 1 (a monster's) unless set.
class TargetDouble : public engine::Component, public IDamageable {
  public:
    void TakeDamage(float damage) override { hits.push_back(damage); }
    int GetIntersectionType() override { return kind; }
    bool CheckDead() override { return false; }
    bool CheckDmgable() override { return true; }

    int kind = 1;
    std::vector<float> hits;
};

/// The level with the chef standing still at the origin (tagged "Player": dynamic body, solid
/// circle, `PlayerController`, `ChefController`) and its sword built by the real rig, hidden; a
/// camera with `CameraShake`; monster zone 1 to stand in (a bare zone, never active, that only
/// lends its id). Shown, the blade points along +x from the chef's hand: `kInReach` is a point it
/// touches and the hidden sword does not.
class SwordFixture : public ProductZoneFixture {
  protected:
    static constexpr engine::Vec3 kInReach{0.95f, 0.55f, 0};
    static constexpr engine::Vec3 kAway{0, -20, 0};
    /// Frames of 1/70 s in one show or hide of 0.2 s.
    static constexpr int kAnimFrames = 14;

    void SetUp() override {
        BuildHub(ShippedContent());
        BuildZone([this](ProductZoneController& z) {
            BuildChef();
            z.ChefController_ = chef;
        });
        engine::Entity& cameraEntity = world->CreateEntity("Main Camera");
        cameraEntity.AddComponent<engine::Camera2D>();
        shake = &cameraEntity.AddComponent<CameraShake>();
        engine::Entity& zoneEntity = world->CreateEntity("Zone1");
        zoneEntity.SetActive(false);
        farm = &zoneEntity.AddComponent<EnemyZone>();
        farm->Id_ = 1;
        world.Tick();
    }

    void BuildChef() {
        engine::Entity& entity = world->CreateEntity("Chef");
        entity.SetTag("Player");
        entity.AddComponent<engine::Body>(engine::BodyType::Dynamic);
        entity.AddComponent<engine::CircleCollider>(0.3f);
        player = &entity.AddComponent<PlayerController>();
        chef = &entity.AddComponent<ChefController>();
        player->ChefController_ = chef;
        sword = PlayerRig::BuildSword(world.Get(), entity);
        weapon = sword.Weapon;
    }

    /// The chef walks into monster zone 1 (the sword shows) and the show runs to its end.
    void EnterZone() {
        chef->SetCurrentFarmZone(farm);
        chef->ShowWeapon();
        world.Tick(kAnimFrames + 1);
    }

    /// A damage double on a small trigger at `at`.
    TargetDouble& AddTarget(engine::Vec3 at, int kind = 1, const char* tag = "Monster") {
        engine::Entity& entity = world->CreateEntity(tag);
        entity.SetTag(tag);
        entity.GetTransform().SetPosition(at);
        entity.AddComponent<engine::CircleCollider>(0.25f).SetTrigger(true);
        auto& target = entity.AddComponent<TargetDouble>();
        target.kind = kind;
        return target;
    }

    TreeRig::Tree AddTree(engine::Vec3 at, int farmId = 1) {
        return TreeRig::Build(world.Get(), world->ActiveScene(), farmId, at, 4000);
    }

    /// Ticks frames until `steps` more physics steps have run.
    void StepPhysics(int steps = 1) {
        const uint64_t target = world->GetTime().FixedStepCount() + static_cast<uint64_t>(steps);
        while (world->GetTime().FixedStepCount() < target) world.Tick();
    }

    engine::SilentAudioDevice& Device() { return *world->Service<engine::AudioSystem>().Silent(); }
    /// The clips the device was asked for, oldest first.
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const engine::PlayedSound& sound : Device().Played()) clips.push_back(sound.clip);
        return clips;
    }
    SilentAudioService& HubAudio() { return dynamic_cast<SilentAudioService&>(GM::AudioManager()); }

    PlayerController* player = nullptr;
    ChefController* chef = nullptr;
    PlayerRig::Sword sword;
    Weapon* weapon = nullptr;
    CameraShake* shake = nullptr;
    EnemyZone* farm = nullptr;
};

}  // namespace quill::test
