/*
 * Steers the chef with keys and a stick through the real rig and checks the movement, facing, draw
 * order, fence jumps and timed buffs that result. Each test builds the level first, since the
 * player, body and camera exist only after that. Input is then set and physics steps or game time
 * run before anything is read. The fence tests also depend on the caramel zone's active flag,
 * which decides whether a numbered fence can be jumped.
 */
#include <gtest/gtest.h>

#include "tests/game/combat/MovementFixture.h"

namespace quill::test {
namespace {

class PlayerControllerTest : public MovementFixture {
  protected:
    // The key stays down over later frames until it is released with `down` false, so a test that
    // changes direction has to let go of the old key.
    void Hold(engine::Key key, bool down = true) { Input().SetKey(key, down); }

    // Degrees around z: left reads 180 and down reads 270, not -90.
    float SwordDegrees() const { return chefParts.Sword->GetTransform().LocalRotation().EulerAngles().z; }

    /// A solid wall tagged "Fence" named `name`, standing at x = `x` across the chef's way.
    engine::Entity& Fence(const std::string& name, float x) {
        engine::Entity& fence = world->CreateEntity(name);
        fence.SetTag("Fence");
        fence.GetTransform().SetPosition(engine::Vec3(x, 0, 0));
        fence.AddComponent<engine::BoxCollider>(engine::Vec2(0.2f, 6));
        return fence;
    }
};

TEST_F(PlayerControllerTest, KeyboardSteersTheChefsBodyAtItsSpeedAndTheCameraFollows) {
    BuildLevel();
    Hold(engine::Key::D);
    world.TickSeconds(1);
    EXPECT_NEAR(body->Velocity().x, 4, 1e-4f);
    // At speed 4 the tolerance of 0.15 is less than 0.04 s of travel.
    EXPECT_NEAR(ChefPosition().x, 4, 0.15f);
    EXPECT_FLOAT_EQ(Facing(), 1);
    EXPECT_EQ(player->LastDirection(), engine::Vec2(1, 0));
    EXPECT_FLOAT_EQ(rig.CameraRig->GetTransform().Position().x, ChefPosition().x);
    EXPECT_TRUE(chefParts.Anim->NPCAcionStat() == GameEnum::NPCActionStat::Move);
}

TEST_F(PlayerControllerTest, SteeringOfLengthPointOneOrLessStopsTheChefAndKeepsItsFacing) {
    BuildLevel();
    Hold(engine::Key::A);
    world.TickSeconds(0.3);
    ASSERT_FLOAT_EQ(Facing(), -1);
    Hold(engine::Key::A, false);
    // A stick at 0.25 of full tilt steers 0.0625 past its dead zone: too little to count.
    Input().SetStick(engine::Vec2(0.25f, 0));
    // Both guards matter: with no steering at all the chef would stop anyway, and the 0.1 limit
    // would go untested.
    ASSERT_GT(Input().Steering().Length(), 0);
    ASSERT_LE(Input().Steering().Length(), 0.1f);
    StepPhysics(3);
    EXPECT_EQ(body->Velocity().SqrLength(), 0);
    EXPECT_FLOAT_EQ(Facing(), -1);
    EXPECT_EQ(player->LastDirection(), engine::Vec2(-1, 0));
    EXPECT_NEAR(SwordDegrees(), 180, 1e-3f);
    EXPECT_TRUE(chefParts.Anim->NPCAcionStat() == GameEnum::NPCActionStat::Idle);

    // A little more tilt steers at full speed: there is no analogue speed.
    Input().SetStick(engine::Vec2(0.3f, 0.0f));
    StepPhysics(2);
    EXPECT_NEAR(body->Velocity().x, 4, 1e-4f);
    EXPECT_FLOAT_EQ(Facing(), 1);
}

TEST_F(PlayerControllerTest, StraightUpOrDownFacesLeft) {
    BuildLevel();
    for (const engine::Key key : {engine::Key::W, engine::Key::S}) {
        // Facing right first makes the later -1 a real turn instead of a leftover from the
        // previous pass.
        Hold(engine::Key::D);
        StepPhysics(2);
        ASSERT_FLOAT_EQ(Facing(), 1);
        Hold(engine::Key::D, false);
        Hold(key);
        StepPhysics(2);
        EXPECT_FLOAT_EQ(Facing(), -1);
        Hold(key, false);
    }
    EXPECT_NEAR(SwordDegrees(), 270, 1e-3f) << "turned toward the last direction, down";
}

TEST_F(PlayerControllerTest, ChefAndWeaponAreDrawnByHeight) {
    BuildLevel();
    struct Case {
        float y;
        int chef;
        int weapon;
    };
    // Both rows fit 4000 - 100 * y with the fraction dropped: 2.5 gives 3750, and -1.239 gives
    // 4123.9, so 4123. A lower chef gets a higher order, and the weapon sits one above the chef.
    for (const Case c : {Case{2.5f, 3750, 3751}, Case{-1.239f, 4123, 4124}}) {
        chefParts.Root->GetTransform().SetPosition(engine::Vec3(0, c.y, 0));
        StepPhysics(1);
        EXPECT_EQ(chefParts.Sprite->SortingOrder(), c.chef) << "y " << c.y;
        EXPECT_EQ(chefParts.WeaponSprite->SortingOrder(), c.weapon) << "y " << c.y;
    }
}

TEST_F(PlayerControllerTest, FenceNamesSayWhichFencesMayBeJumped) {
    BuildLevel();
    struct Case {
        const char* name;
        bool closed;  // caramel zone inactive
        bool open;    // caramel zone active
    };
    // Only names whose first part is exactly "Fence" and that have an underscore are restricted.
    // Number 2 follows the caramel zone, even with a suffix, while 5 or an empty number stays
    // closed in both states.
    const Case cases[] = {
        {"Fence_2", false, true}, {"Fence_2_left", false, true}, {"Fence_5", false, false},
        {"Fence_", false, false}, {"Fence", true, true},         {"Wall_2", true, true},
        {"FenceA_2", true, true},
    };
    for (const Case& c : cases) {
        caramelZone->OnActive_ = false;
        EXPECT_EQ(PlayerController::FenceJumpable(c.name, zone), c.closed) << c.name;
        caramelZone->OnActive_ = true;
        EXPECT_EQ(PlayerController::FenceJumpable(c.name, zone), c.open) << c.name;
    }
}

TEST_F(PlayerControllerTest, ClosedZonesFenceStopsTheChefAndAnOpenOneIsJumpedAtSpeed) {
    BuildLevel();
    Fence("Fence_2", 2);
    Hold(engine::Key::D);
    // Unhindered, 1.5 s at speed 4 would carry the chef to x = 6.
    world.TickSeconds(1.5);
    EXPECT_LT(ChefPosition().x, 2) << "the caramel zone is closed";
    EXPECT_FALSE(player->OnAir());

    caramelZone->OnActive_ = true;
    // D is still held, so from the origin the chef runs up to the fence afresh.
    chefParts.Root->GetTransform().SetPosition(engine::Vec3::Zero());
    ASSERT_TRUE(world.TickUntil([&] { return player->OnAir(); }, 120)) << "walking into it again jumps";
    EXPECT_FALSE(solid->Enabled());
    EXPECT_FALSE(player->IsAllowJump());

    // In the air the keys are not read: the take-off direction at 105 % speed.
    Hold(engine::Key::D, false);
    Hold(engine::Key::W);
    StepPhysics(3);
    // 4 * 1.05 = 4.2 along x. If W were read, the velocity would turn toward y.
    EXPECT_NEAR(body->Velocity().x, 4.2f, 1e-4f);
    EXPECT_NEAR(body->Velocity().y, 0, 1e-5f);

    ASSERT_TRUE(world.TickUntil([&] { return !player->OnAir(); }, 120));
    EXPECT_GT(ChefPosition().x, 2.3f) << "over the fence";
    EXPECT_TRUE(solid->Enabled());
    EXPECT_TRUE(log.Contains("Physic On"));
    EXPECT_FLOAT_EQ(player->moveSpeed.Value(), 4);
    // Landing restores the collider and speed at once, but the next jump is allowed only after a
    // short delay, over by 0.12 s.
    EXPECT_FALSE(player->IsAllowJump());
    world.TickSeconds(0.12);
    EXPECT_TRUE(player->IsAllowJump());
}

TEST_F(PlayerControllerTest, TouchingAFenceStandingStillDoesNotJump) {
    BuildLevel();
    // The plain name rules out a closed zone as the reason for staying down, leaving only the lack
    // of movement.
    Fence("Fence", 0.35f);  // always jumpable; overlaps the chef's circle
    StepPhysics(5);
    EXPECT_FALSE(player->OnAir());
    EXPECT_TRUE(solid->Enabled());
    EXPECT_TRUE(player->IsAllowJump());
}

TEST_F(PlayerControllerTest, ASecondSpeedBuffReplacesTheFirstAndRestartsItsTime) {
    BuildLevel();
    auto speedBuffs = [&] {
        int n = 0;
        // Counted by source, so a second buff stacked on the first would show up as 2.
        for (const StatModifier& mod : player->moveSpeed.modifiers) n += mod.Source == "buffSpeed";
        return n;
    };
    player->BuffSpeed(50, 60);
    EXPECT_FLOAT_EQ(player->moveSpeed.Value(), 6);
    world.TickSeconds(30);
    player->BuffSpeed(20, 60);
    player->BuffDamage(100, 10);
    EXPECT_EQ(speedBuffs(), 1);
    // 4 * 1.2 = 4.8, taken from the base speed; stacking on the first buff would give more than 6.
    EXPECT_FLOAT_EQ(player->moveSpeed.Value(), 4.8f);
    EXPECT_FLOAT_EQ(player->atk.Value(), 20);

    world.TickSeconds(10.1);
    EXPECT_FLOAT_EQ(player->atk.Value(), 10) << "the damage buff ends on its own time";
    // The first buff would have ended at 60 s. The second began at 30 s and runs to 90 s, so it
    // still holds here and is gone after the next 15 s.
    world.TickSeconds(35);  // 75 s after the first speed buff
    EXPECT_FLOAT_EQ(player->moveSpeed.Value(), 4.8f);
    world.TickSeconds(15);
    EXPECT_FLOAT_EQ(player->moveSpeed.Value(), 4);
    EXPECT_EQ(speedBuffs(), 0);
    EXPECT_FALSE(player->buffSpeedDispose().IsPending());
}

}  // namespace
}  // namespace quill::test
