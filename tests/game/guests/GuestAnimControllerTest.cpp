/*
 * Drives the guest's animation component alone, on a bare walker without guest logic, and reads
 * the outcome from the walker's scale, the sprite's flip and the animator's state. Turning around
 * squeezes the walker's x scale and ends with the sprite mirrored, so both are watched. A jump
 * blocks other actions until its animation has run out.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ContentDir.h"
#include "game/guests/GuestAnimController.h"
#include "tests/game/factory/ChefFixture.h"

namespace quill::test {
namespace {

/// A walker with the guest's animation: the walker, its "Anim" child with the animator (content
/// controller "guest") and the animation component, and the "Visual" sprite under it.
class GuestAnimControllerTest : public ChefFixture {
  protected:
    void SetUp() override {
        ChefFixture::SetUp();
        ASSERT_TRUE(library.LoadFile((ContentDir() / "anim" / "guest.json").string()));
        walker = &world->CreateEntity("Walker");
        // Set before the animation component exists, so the scale it takes as its original is 0.8
        // and not the default 1.
        walker->GetTransform().SetLocalScale(engine::Vec3(0.8f, 0.8f, 1));
        engine::Entity& holder = walker->CreateChild("Anim");
        sprite = &holder.CreateChild("Visual").AddComponent<engine::SpriteRenderer>();
        animator = &holder.AddComponent<engine::Animator>(library.Controller("guest"));
        anim = &holder.AddComponent<GuestAnimController>();
        anim->MainSprite_ = sprite;
        anim->MainAnimator_ = animator;
        world.Tick();
    }

    float ScaleX() const { return walker->GetTransform().LocalScale().x; }

    engine::AnimationLibrary library;
    engine::Entity* walker = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Animator* animator = nullptr;
    GuestAnimController* anim = nullptr;
};

TEST_F(GuestAnimControllerTest, StandingGuestTurnsAroundAfterFiveToEightSecondsKeepingItsScale) {
    EXPECT_FLOAT_EQ(anim->OriScaleX(), 0.8f);
    anim->PlayMove();
    anim->PlayIdle();
    world.TickSeconds(4.9);
    EXPECT_FLOAT_EQ(ScaleX(), 0.8f);
    // The wait counts from PlayIdle(): 4.9 s have passed, and 220 frames at about 70 per second
    // add 3.1 s, just past the 8 s maximum.
    ASSERT_TRUE(world.TickUntil([&] { return ScaleX() < 0.8f; }, 70 * 3 + 10)) << "by 8 s";
    world.TickSeconds(0.25);
    EXPECT_FLOAT_EQ(ScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(walker->GetTransform().LocalScale().y, 0.8f);
    EXPECT_TRUE(sprite->FlipX());
    // Rested 1 to 2 s, then armed again: the next turn comes within 2 + 8 s.
    EXPECT_TRUE(world.TickUntil([&] { return !sprite->FlipX(); }, 70 * 10 + 10));
}

TEST_F(GuestAnimControllerTest, MoveDuringAJumpWaitsForTheJumpToEnd) {
    anim->PlayHappy();
    anim->PlayMove();
    EXPECT_EQ(anim->NPCAcionStat(), GameEnum::NPCActionStat::Idle) << "ignored in the air";
    EXPECT_TRUE(animator->IsInState("Jump"));
    world.TickSeconds(animator->CurrentStateLength() + 0.05);
    EXPECT_FALSE(anim->OnAir());
    EXPECT_TRUE(animator->IsInState("Idle"));
    // The earlier request was dropped, not queued: after landing the guest idles until PlayMove()
    // is called again.
    anim->PlayMove();
    EXPECT_TRUE(animator->IsInState("Move"));
}

}  // namespace
}  // namespace quill::test
