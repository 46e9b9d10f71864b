/*
 * Keeps a walker's movement state apart from its jumps, and turns the walker around while it
 * idles. PlayIdle and PlayMove set the state, while OnAir_ blocks both until animation events have
 * counted the jumps down and EndOfJump returns to the state's clip. Idling runs a cycle: ArmFlip
 * waits, TurnAround squeezes and mirrors, rests, and arms again through FlipIdle.
 */
#include "game/guests/GuestAnimController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/TweenManager.h"

namespace quill {

namespace {
// Seconds of standing before a guest turns around, and of rest after a turn.
constexpr float kGuestArmMin = 5;
constexpr float kGuestArmMax = 8;
constexpr float kGuestRestMin = 1;
constexpr float kGuestRestMax = 2;
}  // namespace

void GuestAnimController::Awake() {
    // Whatever scale the parent has now becomes the resting scale that turns and walks restore, so
    // it must not be squeezed at this moment.
    const engine::Vec3 scale = ScaledEntity().GetTransform().LocalScale();
    OriScaleX_ = scale.x;
    OriScale_ = scale;
}

engine::Entity& GuestAnimController::ScaledEntity() const {
    engine::Entity* parent = GetEntity().Parent();
    return parent ? *parent : GetEntity();
}

void GuestAnimController::CrossFade(const char* state) {
    if (MainAnimator_) MainAnimator_->CrossFade(state, 0);
}

void GuestAnimController::PlayIdle() {
    // The state starts out as Idle, so a call before the first PlayMove returns here.
    if (OnAir_ || NPCAcionStat_ == GameEnum::NPCActionStat::Idle) return;
    NPCAcionStat_ = GameEnum::NPCActionStat::Idle;
    CrossFade("Idle");
    // A walk may have stopped a turn before it could set this again; without it ArmFlip would
    // refuse.
    Flipable_ = true;
    FlipIdle();
}

void GuestAnimController::PlayMove() {
    if (OnAir_ || NPCAcionStat_ == GameEnum::NPCActionStat::Move) return;
    NPCAcionStat_ = GameEnum::NPCActionStat::Move;
    CrossFade("Move");
    // A turn cut off halfway would otherwise leave the walker squeezed for the whole walk.
    ScaledEntity().GetTransform().SetLocalScale(OriScale_);
    StopAllSequences();
}

void GuestAnimController::PlayHappy() {
    PlaySoundOnJump();
    // The movement state is left alone, so EndOfJump knows which clip to go back to.
    OnAir_ = true;
    CrossFade("Jump");
}

void GuestAnimController::PlayJumpLoop() {
    JumpLoopCount_ = engine::Random::Shared().Range(3, 5);
    PlayHappy();
}

void GuestAnimController::CheckJumpLoop() {
    // A loop of 3 counts 2, 1, 0 and ends at the third event. A single jump goes from 0 to -1 and
    // ends at its first.
    --JumpLoopCount_;
    EndOfJump();
}

void GuestAnimController::EndOfJump() {
    if (JumpLoopCount_ > 0) return;
    OnAir_ = false;
    TriggerEndOfJump();
    // Fades directly, because PlayIdle and PlayMove would return early: the state already has that
    // value.
    if (NPCAcionStat_ == GameEnum::NPCActionStat::Move) {
        CrossFade("Move");
    } else if (NPCAcionStat_ == GameEnum::NPCActionStat::Idle) {
        CrossFade("Idle");
    }
}

void GuestAnimController::OnAnimationEvent(std::string_view event) {
    if (event == "CheckJumpLoop") {
        CheckJumpLoop();
    } else if (event == "PlaySoundOnWalk") {
        PlaySoundOnWalk();
    } else if (event == "PlaySoundOnJump") {
        PlaySoundOnJump();
    } else if (event == "TriggerEndOfJump") {
        TriggerEndOfJump();
    }
}

void GuestAnimController::FlipIdle() {
    ArmFlip(kGuestArmMin, kGuestArmMax);
}

engine::Sequence GuestAnimController::FlipSequence() {
    return TurnAround(kGuestRestMin, kGuestRestMax);
}

void GuestAnimController::ArmFlip(float minSeconds, float maxSeconds) {
    if (!Flipable_) return;
    // Cleared while a turn is pending or running, so that repeated calls do not stack up turns.
    Flipable_ = false;
    const float delay = engine::Random::Shared().Range(minSeconds, maxSeconds);
    engine::Tweens(GetWorld())
        .DelayedCall(delay, [this] { StartFlipIfIdle(); })
        .SetRealtime(true)
        .SetLink(*this);
}

void GuestAnimController::StartFlipIfIdle() {
    // The walker may have set off or been switched off during the wait. A turn dropped because of
    // a walk is armed anew by the next PlayIdle.
    if (NPCAcionStat_ != GameEnum::NPCActionStat::Idle || !GetEntity().ActiveInHierarchy()) return;
    StartSequence(FlipSequence());
}

engine::Sequence GuestAnimController::TurnAround(float minRest, float maxRest) {
    engine::Transform& target = ScaledEntity().GetTransform();
    float elapsed = 0;
    bool mirrored = false;
    while (NPCAcionStat_ == GameEnum::NPCActionStat::Idle) {
        elapsed += GetTime().DeltaTime();
        const float u = elapsed / kFlipDuration;
        // Read afresh each frame and changed only in x, so y and z keep what other code gives
        // them.
        engine::Vec3 scale = target.LocalScale();
        if (u >= 1) {
            scale.x = OriScaleX_;
            target.SetLocalScale(scale);
            co_await engine::WaitSeconds(engine::Random::Shared().Range(minRest, maxRest));
            if (NPCAcionStat_ == GameEnum::NPCActionStat::Idle) {
                Flipable_ = true;
                FlipIdle();
            }
            co_return;
        }
        float x = FlipCurve_.Evaluate(u) * OriScaleX_;
        if (u >= 0.5f && !mirrored) {
            mirrored = true;
            if (MainSprite_) MainSprite_->SetFlipX(!MainSprite_->FlipX());
        }
        // Past the half the curve is negative, and the flipped sprite already shows the mirroring,
        // so the sign is undone. At 0.05 s the factor is 0.5; at 0.15 s it is -0.5, turned back
        // into 0.5.
        if (mirrored) x = -x;
        scale.x = x;
        target.SetLocalScale(scale);
        co_await engine::NextFrame();
    }
}

}  // namespace quill
