#pragma once

#include <cstdint>
#include <functional>

#include "engine/sequence/Ease.h"

namespace engine {

class Object;
class TweenManager;

/// How a looping tween starts its next loop.
enum class LoopType : uint8_t {
    Restart,  ///< Jumps back to the start value.
    Yoyo,     ///< Plays backwards every other loop (simple tweens; a sequence always restarts).
};

/// A handle to a tween of `TweenManager`, and its builder:
///
///     engine::Tweens(world).Move(entity, target, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([] {...});
///
/// Safe to keep and use after the tween ended: it then reads as inactive and every call does
/// nothing. The settings (ease, delay, loops, clock, link, appends) are meant to be given before
/// the tween's first update, which is in frame stage 4 of the frame it was created in (or of the
/// next frame, when created in stage 4 itself). Must not be used after its world is gone.
class Tween {
  public:
    using Callback = std::function<void()>;

    Tween() = default;

    /// True until the tween completes or is killed (or its target goes).
    bool IsActive() const;
    /// Ends the tween. With `complete`, it first jumps to its end (a looping one to the end of
    /// its current loop) and calls OnComplete; without, the values stay where they are and
    /// OnComplete is not called. Nothing for an ended tween, or for a tween inside a sequence.
    void Kill(bool complete = false);

    Tween& SetEase(Ease ease);
    /// Seconds on the tween's clock before it starts (and takes its start value).
    Tween& SetDelay(float seconds);
    /// Plays `loops` times; -1 = until killed. A sequence may not hold an endless tween.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs on unscaled real time (true) or on game time (false, the default except for DelayedCall).
    Tween& SetRealtime(bool realtime = true);
    /// Same as SetRealtime, under the name the usual tween engines give it.
    Tween& SetUpdate(bool independentOfTimeScale) { return SetRealtime(independentOfTimeScale); }
    /// The tween dies silently (no OnComplete) once `object` is destroyed, as it does with its target.
    Tween& SetLink(Object& object);
    /// Called once, after the end value has been applied.
    Tween& OnComplete(Callback fn);
    /// Called after every update that changed the value.
    Tween& OnUpdate(Callback fn);

    /// Sequences only (TweenManager::CreateSequence). `tween` must be fresh: not yet updated and
    /// in no other sequence; the sequence takes it over (its own handle then only reads IsActive).
    /// Appends `tween` at the current end of the sequence.
    Tween& Append(Tween tween);
    /// Starts `tween` together with the last appended, joined or inserted one.
    Tween& Join(Tween tween);
    /// Starts `tween` at `atSeconds` from the sequence's start.
    Tween& Insert(float atSeconds, Tween tween);
    /// Lengthens the sequence by `seconds` of nothing.
    Tween& AppendInterval(float seconds);
    /// Calls `fn` at the current end of the sequence.
    Tween& AppendCallback(Callback fn);
    /// Calls `fn` at `atSeconds` from the sequence's start.
    Tween& InsertCallback(float atSeconds, Callback fn);

  private:
    friend class TweenManager;
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    TweenManager* manager_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine

#include "engine/sequence/TweenManager.h"
