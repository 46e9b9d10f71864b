#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec3.h"
#include "engine/core/WorldSystem.h"
#include "engine/sequence/Clock.h"
#include "engine/sequence/Ease.h"
#include "engine/sequence/Tween.h"

namespace engine {

class Entity;
class World;

/// The world's tweens: `engine::Tweens(world).Scale(entity, 1.2f, 0.3f).SetEase(Ease::OutBack);`
///
/// Tweens update in frame stage 4, scaled ones on game time, real-time ones on unscaled time, in
/// order of creation. A tween takes its start value when it starts (after its delay), so tweens
/// chained in a sequence start where the previous one ended; at its end the value is exactly the
/// target, and a tween of duration 0 completes on its first update. A tween holds its target
/// (entity or object) and its link weakly: once either is destroyed the tween dies at its next
/// update without calling OnComplete; a sequence dies when any of its tweens' targets goes.
/// Tweens go on while their target is inactive. The default ease is OutQuad, as in the usual
/// tween engines; sequences, punches and value-free timers are linear.
class TweenManager final : public WorldSystem {
  public:
    using Callback = std::function<void()>;
    using FloatGetter = std::function<float()>;
    using FloatSetter = std::function<void(float)>;

    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// World position to `to`, over `duration` seconds.
    Tween Move(Entity& target, Vec3 to, float duration);
    /// Local position (relative to the parent) to `to`.
    Tween MoveLocal(Entity& target, Vec3 to, float duration);
    /// World position to `to` along `jumps` arcs `height` world units high (up the y axis): the
    /// move eased as a whole, each arc a parabola.
    Tween Jump(Entity& target, Vec3 to, float height, int jumps, float duration);
    Tween JumpLocal(Entity& target, Vec3 to, float height, int jumps, float duration);
    /// Local scale to `to`.
    Tween Scale(Entity& target, Vec3 to, float duration);
    Tween Scale(Entity& target, float to, float duration) {
        return Scale(target, Vec3(to, to, to), duration);
    }
    /// Local scale oscillating around its start value and decaying back to it: the first swing
    /// goes `strength` out, `vibrations` swings in all, each swing back (below the start) scaled
    /// by `elasticity` (0: never below the start, 1: as far as forward).
    Tween PunchScale(Entity& target, Vec3 strength, float duration, int vibrations = 10,
                     float elasticity = 1);
    /// Any float of `target` (an alpha, a fill amount) from its current value to `to`; `get` is
    /// read once, at the start.
    Tween Fade(Object& target, FloatGetter get, FloatSetter set, float to, float duration);
    /// A float from `from` to `to`, handed to `onValue` at every update.
    Tween Value(float from, float to, float duration, FloatSetter onValue);
    /// Calls `fn` after `seconds`. On real time by default (as delayed calls usually are);
    /// SetRealtime(false) puts it on game time. SetLink ties it to an object.
    Tween DelayedCall(float seconds, Callback fn);
    /// An empty sequence to Append, Join, Insert into.
    Tween CreateSequence();

    /// Kills every tween whose target or link is `target` (sequences holding one included);
    /// returns how many.
    int Kill(const Object& target, bool complete = false);
    bool IsTweening(const Object& target) const;
    /// Tweens playing or waiting for their delay (tweens inside sequences not counted).
    int ActiveCount() const;

    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    void FrameUpdate() override;

  private:
    friend class Tween;
    static constexpr uint32_t kNone = UINT32_MAX;

    enum class Kind : uint8_t { Move, MoveLocal, Jump, JumpLocal, Scale, Punch, Float, Call, Sequence };
    enum class State : uint8_t { Free, Alive, Dead };
    struct Element {
        double start;  ///< Seconds from the sequence's start.
        uint32_t child;
    };
    struct Record {
        uint32_t generation = 1;
        State state = State::Free;
        Kind kind = Kind::Call;
        Ease ease = Ease::Linear;
        LoopType loopType = LoopType::Restart;
        Clock clock = Clock::Game;
        bool started = false;    ///< Has taken its start value.
        bool completed = false;  ///< Reached its end (in the current loop of its sequence).
        uint32_t parent = kNone;
        int loops = 1;
        int count = 0;          ///< Jumps or vibrations.
        double startClock = 0;  ///< Clock reading at creation (top-level tweens).
        double duration = 0;    ///< One loop, seconds; a sequence's timeline length.
        double delay = 0;
        double position = 0;  ///< Last time applied, seconds after the delay.
        WeakRef<Object> target;
        Entity* entity = nullptr;  ///< The target, for transform tweens; read only while it is live.
        WeakRef<Object> link;
        Vec3 from, to;
        float height = 0;
        float elasticity = 0;
        FloatGetter get;
        FloatSetter set;
        Callback action;  ///< A delayed call's or a sequence callback's work.
        Callback onComplete;
        Callback onUpdate;
        // Sequences
        std::vector<Element> elements;  ///< Sorted by start.
        double lastStart = 0;           ///< Where Join places the next tween.
        int currentLoop = 0;
    };

    Tween Create(Kind kind, double duration, Ease ease, Clock clock = Clock::Game);
    Tween CreateTransform(Kind kind, Entity& target, Vec3 to, float duration);
    Record* Find(uint32_t index, uint32_t generation);
    const Record* Find(uint32_t index, uint32_t generation) const;
    double Now(Clock clock) const;
    static double TotalLength(const Record& r);

    // Playing
    void Goto(uint32_t index, double time);
    void TakeStartValue(Record& r);
    void Apply(Record& r, int loop, double phase);
    bool AdvanceSequence(uint32_t index, int loop, double phase);
    bool RunElements(uint32_t index, double time);
    void RestartChildren(uint32_t index);

    // Ending
    bool TargetsGone(uint32_t index) const;
    bool RefersTo(uint32_t index, ObjectId id) const;
    void Kill(uint32_t index, bool complete);
    void Finish(uint32_t index);
    void MarkDead(uint32_t index);
    void Free(uint32_t index);
    void Compact();

    // Sequences
    void Place(uint32_t sequence, double start, Tween tween, bool movesJoinPoint);

    World& world_;
    std::deque<Record> records_;  ///< A deque, so callbacks that create tweens never move a record.
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;  ///< Top-level tweens in creation order (dead ones until compaction).
    std::vector<uint32_t> dying_;
    bool compactionDue_ = false;  ///< A tween died or joined a sequence since the last compaction.
    Ease defaultEase_ = Ease::OutQuad;
};

/// The world's tween service.
TweenManager& Tweens(World& world);

}  // namespace engine
