/*
 * Runs a built level frame by frame and checks the camera through its opening zoom, its follow and
 * zoom while the chef walks, and its shake. Held keys drive the chef, and the camera's size and
 * position are compared with the chef's. The flags OnStartPhase_ and OnLock_ are static, so the
 * tests read or set them directly on their classes.
 */
#include <gtest/gtest.h>

#include "game/combat/CameraShake.h"
#include "game/core/SilentAudioService.h"
#include "tests/game/combat/MovementFixture.h"

namespace quill::test {
namespace {

class CameraFollow2DTest : public MovementFixture {};

TEST_F(CameraFollow2DTest, OpeningZoomsInOverOneSecondWhileTheChefWaits) {
    BuildLevel(false);
    Input().SetKey(engine::Key::D, true);
    world.Tick();
    const uint64_t start = world->GetTime().FixedStepCount();
    EXPECT_TRUE(ProductZoneController::OnStartPhase_);

    float halfway = 0;
    // The limit of 100 steps makes an opening that never ends fail the step count below instead of
    // hanging the test.
    while (ProductZoneController::OnStartPhase_ && world->GetTime().FixedStepCount() < start + 100) {
        world.Tick();
        // Overwritten on each frame up to step 25, so it ends up holding the size at half of the
        // 50 steps.
        if (world->GetTime().FixedStepCount() - start <= 25) halfway = camera->OrthographicSize();
        EXPECT_FLOAT_EQ(ChefPosition().x, 0) << "no steering during the opening";
    }
    const uint64_t steps = world->GetTime().FixedStepCount() - start;
    EXPECT_NEAR(static_cast<double>(steps), 50, 1);
    // The zoom runs from 9 down by 2.58 to 6.42, so halfway it is 9 - 1.29 = 7.71.
    EXPECT_NEAR(halfway, 9 - 0.5f * 2.58f, 0.06f);
    // The frame of the last step already zooms a little toward 7 for the held key.
    EXPECT_NEAR(camera->OrthographicSize(), 6.42f + 0.58f * 3 / 70, 0.002f);
    EXPECT_EQ(analytics->Count("LEVEL_START"), 1);
    auto* audio = GM::Ins()->GetEntity().GetComponent<SilentAudioService>();
    ASSERT_NE(audio, nullptr);
    ASSERT_FALSE(audio->Backgrounds().empty());
    EXPECT_TRUE(audio->Backgrounds().back() == GameEnum::SoundBackgroundType::MainMenu);
    EXPECT_EQ(PlayerData::OnTutorial(), 1) << "a finished tutorial is ended without a save";

    StepPhysics(3);
    EXPECT_GT(ChefPosition().x, 0) << "the held key steers once the opening is over";
}

TEST_F(CameraFollow2DTest, FollowsTheChefZoomingOutWhileItMovesUnlessLocked) {
    BuildLevel();
    Input().SetKey(engine::Key::D, true);
    world.TickSeconds(2);
    EXPECT_FLOAT_EQ(rig.CameraRig->GetTransform().Position().x, ChefPosition().x);
    EXPECT_NEAR(camera->OrthographicSize(), 7, 0.02f);
    EXPECT_FLOAT_EQ(camera->Position().x, ChefPosition().x);

    Input().SetKey(engine::Key::D, false);
    world.TickSeconds(2);
    EXPECT_NEAR(camera->OrthographicSize(), 6.42f, 0.02f);

    CameraFollow2D::OnLock_ = true;
    const float lockedAt = rig.CameraRig->GetTransform().Position().x;
    Input().SetKey(engine::Key::A, true);
    world.TickSeconds(0.5);
    EXPECT_FLOAT_EQ(rig.CameraRig->GetTransform().Position().x, lockedAt);
    // The chef must have walked over a unit away, otherwise a rig that stayed put would prove
    // nothing about the lock.
    EXPECT_LT(ChefPosition().x, lockedAt - 1);
}

TEST_F(CameraFollow2DTest, ShakeJittersTheCameraWithinItsStrengthThenPutsItBack) {
    BuildLevel();
    const engine::Vec3 before = camera->GetTransform().LocalPosition();
    rig.Shake->Shake(0.075f, 0.1f);
    int moved = 0;
    for (int frame = 0; frame < 5; ++frame) {
        // Sampled before the tick, so the first pass sees the camera straight after Shake; one of
        // the five samples may be unmoved.
        const engine::Vec3 d = camera->GetTransform().LocalPosition() - before;
        EXPECT_LE(std::abs(d.x), 0.1f);
        EXPECT_LE(std::abs(d.y), 0.1f);
        moved += d.x != 0 || d.y != 0;
        world.Tick();
    }
    EXPECT_GE(moved, 4);
    world.Tick(2);
    EXPECT_FALSE(rig.Shake->IsShaking());
    EXPECT_EQ(camera->GetTransform().LocalPosition(), before);
}

}  // namespace
}  // namespace quill::test
