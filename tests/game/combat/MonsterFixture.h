#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "game/combat/CombatManager.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyRig.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/IBuffSpeed.h"
#include "game/combat/IBufffDamage.h"
#include "game/combat/IDamageable.h"
#include "game/core/AudioService.h"
#include "game/core/ContentDir.h"
#include "tests/game/combat/FarmZoneFixture.h"

namespace quill::test {

/// Stands in for the chef's damage and buff side: records what monsters and drops do to it. It
/// also keeps the chef standing, as the chef's movement does without input: a monster's jump
/// would otherwise push it away for good.
class RecordingChefTarget : public engine::Component,
                            public IDamageable,
                            public IBuffSpeed,
                            public IBufffDamage {
  public:
    void FixedUpdate() override {
        if (auto* body = GetEntity().GetComponent<engine::Body>()) body->SetVelocity(engine::Vec2::Zero());
    }
    struct Buff {
        float percent;
        float seconds;
    };
    void TakeDamage(float damage) override {
        hits.push_back(damage);
        hitTimes.push_back(GetTime().GameTime());
    }
    int GetIntersectionType() override { return 0; }
    bool CheckDead() override { return false; }
    bool CheckDmgable() override { return false; }
    void BuffSpeed(float percent, float seconds) override { speedBuffs.push_back({percent, seconds}); }
    void BuffDamage(float percent, float seconds) override { damageBuffs.push_back({percent, seconds}); }

    std::vector<float> hits;
    std::vector<double> hitTimes;
    std::vector<Buff> speedBuffs;
    std::vector<Buff> damageBuffs;
};

/// An audio service that records every one-shot with its clip index.
class RecordingAudio : public engine::Component, public AudioService {
  public:
    struct Shot {
        GameEnum::UISoundType type;
        int clip;
    };
    void PlayBackground(GameEnum::SoundBackgroundType) override {}
    void PlayOneShot(GameEnum::UISoundType type, int clip) override { shots.push_back({type, clip}); }
    bool IsVibrationMute() const override { return false; }
    bool IsOneShotMute() const override { return false; }
    bool IsBackGroundMute() const override { return false; }
    void MuteBackgroundOnly() override {}
    void UnMuteBackgroundOnly() override {}
    void MuteOneShotOnly() override {}
    void UnMuteOneShotOnly() override {}
    void MuteVibrationOnly() override {}
    void UnMuteVibrationOnly() override {}

    int Count(GameEnum::UISoundType type, int clip = -2) const {
        int n = 0;
        for (const Shot& s : shots) n += s.type == type && (clip == -2 || s.clip == clip) ? 1 : 0;
        return n;
    }

    std::vector<Shot> shots;
};

/// The farm zone of `FarmZoneFixture`, open, its pad out of the way, armed with monster kinds
/// built in code (so each test sets the numbers it needs), the content's monster animation, a
/// combat manager, and a chef whose damage and buffs are recorded.
class MonsterFixture : public FarmZoneFixture {
  protected:
    static constexpr engine::Vec3 kInside = kZoneCentre + engine::Vec3(0, -1.8f, 0);

    MonsterFixture() {
        audio = &chefEntity->AddComponent<RecordingAudio>();
        GM::Ins()->SetAudioManager(audio);
        target = &chefEntity->AddComponent<RecordingChefTarget>();
        animations.Load((ContentDir() / "anim").string());
        BuildFarm(1);
        PadEntity().SetActive(false);
        Zone().DoActivateZone();
        combat = &EnemyRig::BuildCombatManager(W(), W().ActiveScene(), nullptr);
    }

    /// A kind with quiet numbers: no drops unless a test asks, slow wandering.
    static EnemyDatabase Kind(EnemyBehaviorType type, const char* sprite = "Monster_Jelly") {
        EnemyDatabase kind;
        kind.enemyBehaviorType = type;
        kind.hp = 100;
        kind.atk = 7;
        kind.duration = 2;
        kind.idleTime = 1;
        kind.msNormal = 1;
        kind.msStress = 2;
        kind.atkStageDuration = 0.5f;
        kind.dropAmount = "0-0";
        kind.specialDrop = "";
        kind.IngredientID_ = 1;
        kind.sprite = sprite;
        return kind;
    }

    /// Arms the zone with `normal` and golden and merchant kinds of the same numbers.
    void Arm(const EnemyDatabase& normal) {
        EnemyDatabase golden = normal;
        golden.sprite = "Monster_Jelly_Golden";
        EnemyDatabase merchant = normal;
        merchant.sprite = "Monster_Jelly_Merchant";
        Arm({std::make_shared<const EnemyDatabase>(normal), std::make_shared<const EnemyDatabase>(golden),
             std::make_shared<const EnemyDatabase>(merchant)});
    }
    void Arm(const EnemyKinds& kinds) {
        EnemyRig::Options options;
        options.Animation = animations.Controller("monster");
        options.BloodVfx = [this](engine::Vec3 at, engine::Vec3) { bloodAt.push_back(at); };
        EnemyRig::Arm(Zone(), kinds, options);
    }

    /// Arms with `normal` and lets the zone spawn its first monster (at once), then settles a frame.
    Enemy& FirstMonster(const EnemyDatabase& normal) {
        Arm(normal);
        world.Tick();
        EXPECT_EQ(Zone().EnemyCount(), 1);
        return *Zone().Enemies().front();
    }

    void EnterZone() {
        MoveChef(kInside);
        StepPhysics();
        ASSERT_EQ(chef->CurrentFarmZoneID(), Zone().Id());
    }

    /// Runs frames for `seconds` of game time, hitting `enemy` every `period` seconds from now.
    void HitEvery(Enemy& enemy, double period, double seconds, float damage = 1) {
        const double end = W().GetTime().GameTime() + seconds;
        double next = W().GetTime().GameTime();
        while (W().GetTime().GameTime() < end) {
            if (W().GetTime().GameTime() >= next) {
                enemy.TakeDamage(damage);
                next += period;
            }
            world.Tick();
        }
    }

    engine::AnimationLibrary animations;
    RecordingAudio* audio = nullptr;
    RecordingChefTarget* target = nullptr;
    CombatManager* combat = nullptr;
    std::vector<engine::Vec3> bloodAt;
};

}  // namespace quill::test
