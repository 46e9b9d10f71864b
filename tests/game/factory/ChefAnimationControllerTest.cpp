/*
 * Checks how the chef's animation follows standing, walking and jumping. The tests call the play
 * methods directly, let the world tick and then read the animator state, the chef's scale, the
 * sprite's mirroring, the speed stat and the sounds. Standing arms a delayed turn, which moving
 * cancels. A jump keeps the movement state underneath and returns to it on landing. Delays and the
 * number of looped jumps vary, so the tests check against their limits or read the chosen number
 * first.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ContentDir.h"
#include "game/factory/ChefAnimationController.h"
#include "tests/game/factory/ChefFixture.h"

namespace quill::test {
namespace {

using Sound = GameEnum::UISoundType;
using State = GameEnum::NPCActionStat;

/// The chef of `ChefFixture` with its animation: a child "Anim" holding the animator (content
/// controller "chef") and the animation component, and under it the "Visual" sprite.
class ChefAnimationControllerTest : public ChefFixture {
  protected:
    // The base set-up runs first because it creates the `chef` and `player` used here. The player
    // and the animation component point at each other, and both links are set before the tick that
    // gives the new components their first frame.
    void SetUp() override {
        ChefFixture::SetUp();
        ASSERT_TRUE(library.LoadFile((ContentDir() / "anim" / "chef.json").string()));
        engine::Entity& holder = chef->GetEntity().CreateChild("Anim");
        sprite = &holder.CreateChild("Visual").AddComponent<engine::SpriteRenderer>();
        animator = &holder.AddComponent<engine::Animator>(library.Controller("chef"));
        anim = &holder.AddComponent<ChefAnimationController>();
        anim->MainSprite_ = sprite;
        anim->MainAnimator_ = animator;
        anim->MainController_ = player;
        player->AnimController_ = anim;
        world.Tick();
    }

    // The turn squeezes the whole chef, while the mirroring is a flag on the sprite. That is why
    // the tests read the width here and the facing from `sprite->FlipX()`.
    float ChefScaleX() const { return chef->GetTransform().LocalScale().x; }

    engine::AnimationLibrary library;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Animator* animator = nullptr;
    ChefAnimationController* anim = nullptr;
};

TEST_F(ChefAnimationControllerTest, StandingChefTurnsAroundAfterEightToTwelveSecondsAndRearms) {
    anim->PlayMove();
    anim->PlayIdle();
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(anim->Flipable()) << "armed";

    // 7.9 s stays just under the shortest delay of 8 s, so no turn may have begun yet.
    world.TickSeconds(7.9);
    EXPECT_FLOAT_EQ(ChefScaleX(), 1);
    EXPECT_FALSE(sprite->FlipX());
    ASSERT_TRUE(world.TickUntil([&] { return ChefScaleX() < 1; }, 70 * 5)) << "the turn starts by 12 s";

    // The turn: squeezed through the curve, mirrored once at its half, back to full width at its end.
    float narrowest = 1;
    // Counts the changes and not just the final side: a sprite mirrored three times would end up
    // facing the same way as one mirrored once.
    int mirrors = 0;
    bool wasMirrored = sprite->FlipX();
    for (int frame = 0; frame < 20; ++frame) {
        world.Tick();
        narrowest = std::min(narrowest, std::abs(ChefScaleX()));
        if (sprite->FlipX() != wasMirrored) ++mirrors;
        wasMirrored = sprite->FlipX();
    }
    EXPECT_LT(narrowest, 0.2f);
    EXPECT_EQ(mirrors, 1);
    EXPECT_TRUE(sprite->FlipX());
    EXPECT_FLOAT_EQ(ChefScaleX(), 1);

    // Rested 2 to 3 s, it arms itself again; the next turn comes 8 to 12 s after that.
    world.TickSeconds(3.1);
    // 3.1 s is past the longest rest, so the chef is armed again whichever rest was chosen.
    EXPECT_FALSE(anim->Flipable());
    world.TickSeconds(7.8);
    EXPECT_TRUE(sprite->FlipX()) << "no second turn before 10 s";
    EXPECT_TRUE(world.TickUntil([&] { return !sprite->FlipX(); }, 70 * 6));
}

TEST_F(ChefAnimationControllerTest, MovingStopsATurnAndRestoresTheScale) {
    anim->PlayMove();
    anim->PlayIdle();
    ASSERT_TRUE(world.TickUntil([&] { return ChefScaleX() < 1; }, 70 * 13));
    anim->PlayMove();
    // No frame runs between the call and this check, so `PlayMove` itself has to put the scale
    // back.
    EXPECT_FLOAT_EQ(ChefScaleX(), 1);
    // The side is noted after the stop, whichever way the sprite faces by then. What counts is
    // that the cancelled turn no longer changes it.
    const bool mirrored = sprite->FlipX();
    world.TickSeconds(0.5);
    EXPECT_FLOAT_EQ(ChefScaleX(), 1);
    EXPECT_EQ(sprite->FlipX(), mirrored);
    EXPECT_TRUE(animator->IsInState("Move"));
}

TEST_F(ChefAnimationControllerTest, FenceJumpBuffsTheSpeedUntilTheJumpEnds) {
    const float speed = player->moveSpeed.Value();
    anim->PlayMove();
    anim->BuffPlayerSpeed();
    EXPECT_TRUE(anim->OnAir());
    EXPECT_TRUE(animator->IsInState("Jump"));
    EXPECT_EQ(anim->NPCAcionStat(), State::Move) << "a jump keeps the movement state";
    // The buff adds 5 %: a speed of 4 would become 4.2 while the chef is in the air.
    EXPECT_NEAR(player->moveSpeed.Value(), speed * 1.05f, 1e-4f);
    EXPECT_EQ(Played(Sound::ChefJump), 1);

    anim->PlayIdle();
    EXPECT_EQ(anim->NPCAcionStat(), State::Move) << "nothing changes state in the air";

    world.TickSeconds(0.7);  // one pass of the chef's jump
    EXPECT_FALSE(anim->OnAir());
    EXPECT_FLOAT_EQ(player->moveSpeed.Value(), speed);
    EXPECT_TRUE(animator->IsInState("Move"));
}

TEST_F(ChefAnimationControllerTest, JumpLoopJumpsThreeOrFourTimes) {
    anim->PlayJumpLoop();
    const int jumps = anim->JumpLoopCount();
    ASSERT_TRUE(jumps == 3 || jumps == 4);
    // Read while the jump is playing, because the length is that of the animator's current state.
    const float jumpSeconds = animator->CurrentStateLength();
    // Leaves half a jump of margin on either side of the landing. With 3 jumps the first check
    // falls at 2.5 lengths, still in the air, and the second at 3.5, after the end.
    world.TickSeconds(jumpSeconds * (static_cast<float>(jumps) - 0.5f));
    EXPECT_TRUE(anim->OnAir());
    world.TickSeconds(jumpSeconds);
    EXPECT_FALSE(anim->OnAir());
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(Played(Sound::ChefJump), 1) << "one sound for the whole loop";
}

TEST_F(ChefAnimationControllerTest, WalkingPlaysFootsteps) {
    anim->PlayMove();
    world.TickSeconds(1.0);
    EXPECT_GE(Played(Sound::ChefWalk), 3);
    anim->PlayIdle();
    // The baseline is taken after `PlayIdle`, so footsteps from the walk do not count against the
    // silent second that follows.
    const int steps = Played(Sound::ChefWalk);
    world.TickSeconds(1.0);
    EXPECT_EQ(Played(Sound::ChefWalk), steps);
}

}  // namespace
}  // namespace quill::test
