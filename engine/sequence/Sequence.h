#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/sequence/Coroutine.h"

namespace engine {

class SequenceRunner;

/// A timed sequence of steps written as a coroutine:
///
///     engine::Sequence Blink() {
///         for (int i = 0; i < 3; ++i) {
///             Show(false);
///             co_await engine::WaitSeconds(0.1f);
///             Show(true);
///             co_await engine::NextFrame();
///         }
///     }
///     ... StartSequence(Blink());
///
/// A sequence does nothing until it is started with `Behaviour::StartSequence` (which runs it at
/// once up to its first wait) or awaited by another sequence (`co_await Child();` runs the child
/// and resumes when it ends). Owns its coroutine frame: destroying a sequence that has not been
/// handed over destroys the frame and its locals. Move-only.
class Sequence {
  public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    struct promise_type {
        /// At the end, control goes back to the awaiting parent, or to whoever resumed the root.
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            co::coroutine_handle<> await_suspend(Handle self) const noexcept {
                co::coroutine_handle<> parent = self.promise().parent;
                if (parent) return parent;
                return co::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };

        Sequence get_return_object() noexcept { return Sequence(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        /// A sequence has no caller to report to: an escaping exception is a programming error.
        void unhandled_exception() const noexcept { std::terminate(); }

        SequenceRunner* runner = nullptr;  ///< Set when started or awaited.
        uint32_t task = 0;                 ///< The runner's record of the root sequence.
        co::coroutine_handle<> parent;     ///< The awaiting sequence, if this one is a child.
    };

    /// Runs a child sequence inside its parent's coroutine; the parent resumes when it ends.
    class ChildAwaiter {
      public:
        explicit ChildAwaiter(Handle child) : child_(child) {}
        bool await_ready() const noexcept { return !child_ || child_.done(); }
        co::coroutine_handle<> await_suspend(Handle parent) const noexcept {
            promise_type& p = child_.promise();
            p.parent = parent;
            p.runner = parent.promise().runner;
            p.task = parent.promise().task;
            return child_;
        }
        void await_resume() const noexcept {}

      private:
        Handle child_;
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    /// False for a default-constructed or handed-over sequence.
    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// `co_await Child();` or `co_await std::move(child);` — the frame stays owned by this
    /// object, which lives until the parent resumes.
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter(handle_); }

  private:
    friend class SequenceRunner;

    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

namespace detail {
enum class WaitKind : uint8_t { NextFrame, GameSeconds, RealSeconds, Condition, PhysicsStep };

/// What a suspended sequence waits for; filled in by the awaitables below.
struct SequenceWait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    bool (*condition)(void* context) = nullptr;
    void* context = nullptr;
};

/// Hands a suspending sequence to its runner.
void SuspendSequence(Sequence::Handle sequence, const SequenceWait& wait);
}  // namespace detail

/// Resumes in frame stage 4 of the next frame. A sequence suspended during the physics steps of a
/// frame (stage 2) resumes in stage 4 of that same frame, as "next frame" means the next frame update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::SuspendSequence(h, {detail::WaitKind::NextFrame});
    }
    void await_resume() const noexcept {}
};

/// Resumes in frame stage 2 right after the next physics step (the current one, when suspended
/// during a FixedUpdate or a physics event). Frames without a physics step do not count.
struct NextPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::SuspendSequence(h, {detail::WaitKind::PhysicsStep});
    }
    void await_resume() const noexcept {}
};

/// Resumes in stage 4 of the first frame (after this one) at which `seconds` of game time have
/// passed; game time follows the time scale, so at time scale 0 it never resumes.
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::SuspendSequence(h, {detail::WaitKind::GameSeconds, seconds});
    }
    void await_resume() const noexcept {}
    float seconds;
};

/// As WaitSeconds, in unscaled real seconds: unaffected by the time scale.
struct WaitRealSeconds {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::SuspendSequence(h, {detail::WaitKind::RealSeconds, seconds});
    }
    void await_resume() const noexcept {}
    float seconds;
};

/// Waits while `predicate()` differs from `Until`: does not suspend at all if it already holds,
/// otherwise checks once per frame in stage 4 (from the next frame on). The predicate is kept in
/// the sequence's frame; it is called with no arguments and must not outlive what it captures.
template <typename Predicate, bool Until>
class WaitCondition {
  public:
    explicit WaitCondition(Predicate predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() { return Holds(&predicate_); }
    void await_suspend(Sequence::Handle h) {
        detail::SuspendSequence(h, {detail::WaitKind::Condition, 0, &Holds, &predicate_});
    }
    void await_resume() const noexcept {}

  private:
    static bool Holds(void* predicate) {
        return static_cast<bool>((*static_cast<Predicate*>(predicate))()) == Until;
    }
    Predicate predicate_;
};

/// `co_await WaitUntil([&] { return door.IsOpen(); });`
template <typename Predicate>
WaitCondition<Predicate, true> WaitUntil(Predicate predicate) {
    return WaitCondition<Predicate, true>(std::move(predicate));
}

/// `co_await WaitWhile([&] { return busy; });`
template <typename Predicate>
WaitCondition<Predicate, false> WaitWhile(Predicate predicate) {
    return WaitCondition<Predicate, false>(std::move(predicate));
}

}  // namespace engine
