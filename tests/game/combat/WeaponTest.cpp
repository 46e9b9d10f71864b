/*
 * Checks the sword's show and hide animation, its sounds, the list of targets it touches and the
 * loading of its configuration. The fixture tests call the chef or the weapon, advance the world
 * by fractions of kAnimFrames or by physics steps, and then read the blade's transform, the audio
 * source or the player's target list. The last two tests use static functions and need no world.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/combat/WeaponConfig.h"
#include "tests/game/combat/SwordFixture.h"

namespace quill::test {
namespace {

class WeaponTest : public SwordFixture {
  protected:
    engine::Transform& Blade() { return sword.Node->GetTransform(); }
    // The angle comes back signed: the hidden pose of -180 reads as 180, while the halfway pose
    // reads as -135.
    float BladeDegrees() { return Blade().LocalRotation().ZDegrees(); }
    int Count(const std::string& clip) {
        // Stored first so that begin and end belong to the same vector; two separate calls could
        // give iterators into two different ones.
        const std::vector<std::string> clips = PlayedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
};

TEST_F(WeaponTest, TheSwordGrowsOutInAFifthOfASecondAndShrinksAwayInAnother) {
    ASSERT_EQ(Blade().LocalScale(), engine::Vec3::Zero()) << "hidden at start";
    ASSERT_NEAR(BladeDegrees(), 180, 1e-3f);
    const engine::Vec3 shown = weapon->ShowScale_;

    chef->ShowWeapon();
    // Half of the animation covers half of the 90 degree turn, 45 degrees, and half of the growth
    // in scale.
    world.Tick(kAnimFrames / 2);
    EXPECT_NEAR(Blade().LocalScale().x, shown.x / 2, 1e-3f);
    // Halfway round from -180 to -90, turning counter-clockwise.
    EXPECT_NEAR(BladeDegrees(), -135, 0.1f);
    // Stops one frame before the end. The two ticks that follow step past it and leave a frame of
    // slack for rounding of the frame times.
    world.Tick(kAnimFrames / 2 - 1);
    EXPECT_TRUE(weapon->IsAnimating());
    EXPECT_EQ(Count("sword_idle"), 0) << "the idle loop waits for the end";
    world.Tick(2);
    EXPECT_FALSE(weapon->IsAnimating());
    // The final pose is compared exactly, unlike the poses on the way: the animation has to land
    // on the configured values, not merely near them.
    EXPECT_EQ(Blade().LocalScale(), shown);
    EXPECT_EQ(Blade().LocalRotation(), weapon->ShowQuaternion_);
    EXPECT_EQ(weapon->CurrentSoundType(), GameEnum::WeaponSoundType::Idle);
    EXPECT_EQ(Count("sword_idle"), 1);
    EXPECT_TRUE(sword.Sound->IsPlaying());
    EXPECT_TRUE(sword.Sound->Loop());

    chef->HideWeapon();
    world.Tick(kAnimFrames - 1);
    EXPECT_TRUE(weapon->IsAnimating());
    EXPECT_TRUE(sword.Sound->IsPlaying()) << "silent only once hidden";
    world.Tick(2);
    EXPECT_EQ(Blade().LocalScale(), engine::Vec3::Zero());
    EXPECT_EQ(Blade().LocalRotation(), weapon->HideQuaternion_);
    EXPECT_FALSE(sword.Sound->IsPlaying());
    // Stopping the sound leaves the clip assigned to the source.
    EXPECT_EQ(sword.Sound->Clip().Name(), "sword_idle");
}

TEST_F(WeaponTest, AShowCutShortByAHideTurnsBackFromWhereItWasAtTheUsualPace) {
    chef->ShowWeapon();
    world.Tick(kAnimFrames / 2);
    chef->HideWeapon();
    // The hide runs for the full kAnimFrames from whatever pose it starts in. Half of that time
    // takes the scale from 1/2 to 1/4, and the angle from -135 to -157.5, which is half of the 45
    // degrees left to -180.
    world.Tick(kAnimFrames / 2);
    // Half of the way back from the halfway pose: one animation runs, not two at double pace.
    EXPECT_TRUE(weapon->IsAnimating());
    EXPECT_NEAR(Blade().LocalScale().x, weapon->ShowScale_.x / 4, 1e-3f);
    EXPECT_NEAR(BladeDegrees(), -157.5f, 0.1f);
    world.Tick(kAnimFrames / 2 + 1);
    EXPECT_FALSE(weapon->IsAnimating());
    EXPECT_EQ(Blade().LocalScale(), engine::Vec3::Zero());
    EXPECT_EQ(Count("sword_idle"), 0) << "the show never ended";
}

TEST_F(WeaponTest, WithSoundEffectsMutedTheSwordIsSilent) {
    // Muting stops the clips from being played but not the weapon's record of its sound kind,
    // which still moves from Idle to HeavyAttack.
    GM::AudioManager().MuteOneShotOnly();
    EnterZone();
    EXPECT_EQ(weapon->CurrentSoundType(), GameEnum::WeaponSoundType::Idle);
    weapon->PlaySoundAtk(2);
    EXPECT_EQ(weapon->CurrentSoundType(), GameEnum::WeaponSoundType::HeavyAttack);
    EXPECT_TRUE(PlayedClips().empty());
}

TEST_F(WeaponTest, AttackSoundsStartOnlyOnAChangeOfKind) {
    EnterZone();
    // Drops the clips that entering the zone played, so the list below holds just what these calls
    // start.
    Device().ClearPlayed();
    // From idle, 0 starts the light clip and both calls with 1 keep that kind. Then 2 starts the
    // heavy clip, and 7 and PlayWeaponHeavy keep it. PlayWeaponIdle is the third change, so seven
    // calls play three clips.
    weapon->PlaySoundAtk(0);
    weapon->PlaySoundAtk(1);
    weapon->PlaySoundAtk(1);
    weapon->PlaySoundAtk(2);
    weapon->PlaySoundAtk(7);
    weapon->PlayWeaponHeavy();
    weapon->PlayWeaponIdle();
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"sword_light", "sword_heavy", "sword_idle"}));
}

TEST_F(WeaponTest, TheTargetListFollowsTheDamageablesTheBladeTouches) {
    EnterZone();
    TargetDouble& monster = AddTarget(kInReach);
    // The chef is never its own sword's target, and what cannot be damaged does not count.
    AddTarget(kInReach, 1, "Player");
    engine::Entity& rock = world->CreateEntity("Rock");
    rock.GetTransform().SetPosition(kInReach);
    rock.AddComponent<engine::CircleCollider>(0.25f).SetTrigger(true);
    // A second collider of the same monster is a second entry.
    auto& second = monster.GetEntity().AddComponent<engine::CircleCollider>(0.2f);
    second.SetTrigger(true);
    // Contacts are found by the physics step, so the list is read after one has run.
    StepPhysics();
    ASSERT_EQ(player->ListDmgEnemy().size(), 2u);
    EXPECT_EQ(player->ListDmgEnemy()[0].Target, &monster);
    EXPECT_EQ(player->ListDmgEnemy()[1].Target, &monster);

    // One collider leaving takes one entry away.
    second.SetEnabled(false);
    // No physics step runs between the disabling and this check: the entry has to go at once.
    // Moving the monster away, in contrast, needs a step before the contact ends.
    ASSERT_EQ(player->ListDmgEnemy().size(), 1u);
    monster.GetTransform().SetPosition(kAway);
    StepPhysics();
    EXPECT_TRUE(player->ListDmgEnemy().empty());
}

TEST(WeaponTurnTest, TheTurnIsTheAngleBetweenThePosesAndNoneForNearlyEqualOnes) {
    EXPECT_NEAR(Weapon::TurnDegrees(engine::Quat::FromZ(-180), engine::Quat::FromZ(-90)), 90, 1e-3f);
    EXPECT_NEAR(Weapon::TurnDegrees(engine::Quat::FromZ(0), engine::Quat::FromZ(170)), 170, 1e-2f);
    // A gap of 0.1 degrees counts as no turn and gives exactly 0, hence the exact comparison.
    EXPECT_EQ(Weapon::TurnDegrees(engine::Quat::FromZ(10), engine::Quat::FromZ(10.1f)), 0);
}

TEST(WeaponConfigTest, TheShippedFileLoadsAndABrokenOneNamesItsField) {
    WeaponConfig shipped;
    const engine::JsonResult ok = WeaponConfig::Load(WeaponConfig::DefaultFile(), shipped);
    ASSERT_TRUE(ok) << ok.error;
    // The shipped poses are a quarter turn apart, which the halfway angles in the animation tests
    // depend on.
    EXPECT_NEAR(Weapon::TurnDegrees(shipped.HideQuaternion_, shipped.ShowQuaternion_), 90, 1e-3f);

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quill_weapon_config";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* text;
        const char* field;
    };
    // One field is wrong in each text: the first leaves out the shown pose, the second gives two
    // numbers for a scale of three, and the third has an unknown clip at index 1, which the error
    // has to name by its index.
    const Case cases[] = {
        {R"({"_HideQuaternion": [0, 0, 0], "_ShowScale": [1, 1, 1],
            "_WeaponClip": ["sword_idle", "sword_light", "sword_heavy"]})",
         "_ShowQuaternion"},
        {R"({"_ShowQuaternion": [0, 0, -90], "_HideQuaternion": [0, 0, 0], "_ShowScale": [1, 1],
            "_WeaponClip": ["sword_idle", "sword_light", "sword_heavy"]})",
         "_ShowScale"},
        {R"({"_ShowQuaternion": [0, 0, -90], "_HideQuaternion": [0, 0, 0], "_ShowScale": [1, 1, 1],
            "_WeaponClip": ["sword_idle", "trumpet", "sword_heavy"]})",
         "_WeaponClip[1]"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = dir / "weapon.json";
        {
            std::FILE* out = std::fopen(file.string().c_str(), "w");
            ASSERT_TRUE(out);
            std::fputs(c.text, out);
            // Closing flushes the buffered text to disk; Load would otherwise read a file that is
            // still empty or cut short.
            std::fclose(out);
        }
        WeaponConfig read;
        // A value that none of the texts contains, so a partial write by a failed load would show
        // up below.
        read.ShowScale_ = engine::Vec3(7, 7, 7);
        const engine::JsonResult result = WeaponConfig::Load(file, read);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("weapon.json: field " + std::string(c.field)), std::string::npos)
            << result.error;
        EXPECT_EQ(read.ShowScale_, engine::Vec3(7, 7, 7)) << "left alone";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quill::test
