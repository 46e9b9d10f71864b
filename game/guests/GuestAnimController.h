#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Vec3.h"
#include "engine/sequence/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "game/core/GameEnum.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace quill {

/// The animation of a walker (guest, waiter, automatic chef, and the chef through
/// `ChefAnimationController`): idle, move and jump states of its animator, a loop of joyful jumps,
/// and the idle turn-around that mirrors the walker now and then while it stands.
///
/// Lives on a child of the walker, on the same entity as the animator (whose events "CheckJumpLoop",
/// "PlaySoundOnWalk", "PlaySoundOnJump" and "TriggerEndOfJump" it hears), and scales its parent:
/// the turn-around squeezes the parent's x scale through `FlipCurve_` and mirrors `MainSprite_`.
class GuestAnimController : public engine::Behaviour {
  public:
    /// Seconds the turn-around takes.
    static constexpr float kFlipDuration = 0.2f;

    // --- Scene ---------------------------------------------------------------------------
    /// The sprite mirrored by the turn-around; may be null.
    engine::SpriteRenderer* MainSprite_ = nullptr;
    /// States "Idle", "Move", "Jump" (the content controllers "guest" and "chef"); may be null.
    engine::Animator* MainAnimator_ = nullptr;
    /// Shape of the turn-around on 0..1, as a factor of the parent's x scale: from 1 through 0 at
    /// the half (where the sprite is mirrored) to -1.
    engine::Curve FlipCurve_ = engine::Curve::Linear({{0, 1}, {1, -1}});

    // --- Properties ----------------------------------------------------------------------
    GameEnum::NPCActionStat NPCAcionStat() const { return NPCAcionStat_; }
    /// A jump is playing.
    bool OnAir() const { return OnAir_; }
    bool Flipable() const { return Flipable_; }
    int JumpLoopCount() const { return JumpLoopCount_; }
    float OriScaleX() const { return OriScaleX_; }

    // --- Operations ----------------------------------------------------------------------
    /// Standing: the "Idle" state and the turn-around armed. Nothing while in the air or idle already.
    void PlayIdle();
    /// Walking: the "Move" state, the parent's scale restored, a turn-around under way stopped.
    /// Nothing while in the air or moving already.
    void PlayMove();
    /// One jump ("Jump" state); the movement state stays.
    void PlayHappy();
    /// Three or four jumps in a row.
    void PlayJumpLoop();
    /// End of a jump: the next one of the loop, or back to the movement state's animation.
    void EndOfJump();
    /// Animation event at the end of each jump.
    void CheckJumpLoop();

    /// Arms the turn-around: after a random wait (real time), if still idle and active, it starts.
    virtual void FlipIdle();
    /// The turn-around itself, frame by frame while idle.
    virtual engine::Sequence FlipSequence();
    /// Animation events; nothing for a guest.
    virtual void PlaySoundOnWalk() {}
    virtual void PlaySoundOnJump() {}
    virtual void TriggerEndOfJump() {}

    void Awake() override;
    void OnAnimationEvent(std::string_view event) override;

  protected:
    /// FlipIdle with a wait of `minSeconds` to `maxSeconds` of real time.
    void ArmFlip(float minSeconds, float maxSeconds);
    /// The turn-around, then a rest of `minRest` to `maxRest` seconds before it is armed again.
    engine::Sequence TurnAround(float minRest, float maxRest);
    /// The parent's transform, or this entity's when it has no parent.
    engine::Entity& ScaledEntity() const;
    void CrossFade(const char* state);

    GameEnum::NPCActionStat NPCAcionStat_ = GameEnum::NPCActionStat::Idle;
    int JumpLoopCount_ = 0;
    bool OnAir_ = false;
    float OriScaleX_ = 1;
    bool Flipable_ = true;
    engine::Vec3 OriScale_ = engine::Vec3::One();

  private:
    void StartFlipIfIdle();
};

}  // namespace quill
