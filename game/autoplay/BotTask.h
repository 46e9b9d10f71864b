#pragma once

#include <exception>
#include <utility>

#include "engine/sequence/Coroutine.h"

namespace quill {

/// One step of the bot's play written as a coroutine that ends with success or failure:
///
///     BotTask Fetch() {
///         if (!co_await moves.WalkTo(pad, 0.3f, "the pad")) co_return false;
///         co_return co_await moves.WaitFor(...);
///     }
///
/// The bot's own frame loop resumes it once per game frame, between frames (never from inside
/// `World::Tick`, whose input the app forgets right after it). A task does nothing until it is
/// started by `BotFrames::Start` or awaited by another task, which then resumes when the child
/// ends, with the child's result. Owns its coroutine frame: destroying a task destroys the frames
/// of the children it is waiting on too, which is how an errand is dropped mid-way. Move-only.
class BotTask {
  public:
    struct promise_type;
    using Handle = engine::co::coroutine_handle<promise_type>;

    struct promise_type {
        /// At the end, control goes back to the awaiting parent, or to whoever resumed the root.
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            engine::co::coroutine_handle<> await_suspend(Handle self) const noexcept {
                engine::co::coroutine_handle<> parent = self.promise().parent;
                if (parent) return parent;
                return engine::co::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };

        BotTask get_return_object() noexcept { return BotTask(Handle::from_promise(*this)); }
        engine::co::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_value(bool ok) noexcept { result = ok; }
        /// The bot has no caller to report to: an escaping exception is a programming error.
        void unhandled_exception() const noexcept { std::terminate(); }

        bool result = false;
        engine::co::coroutine_handle<> parent;  ///< The awaiting task, if this one is a child.
    };

    /// Runs a child task inside its parent's coroutine; the parent resumes with its result.
    class ChildAwaiter {
      public:
        explicit ChildAwaiter(Handle child) : child_(child) {}
        bool await_ready() const noexcept { return !child_ || child_.done(); }
        engine::co::coroutine_handle<> await_suspend(engine::co::coroutine_handle<> parent) noexcept {
            child_.promise().parent = parent;
            return child_;
        }
        bool await_resume() const noexcept { return child_ && child_.promise().result; }

      private:
        Handle child_;
    };

    BotTask() = default;
    BotTask(BotTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    BotTask& operator=(BotTask&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    BotTask(const BotTask&) = delete;
    BotTask& operator=(const BotTask&) = delete;
    ~BotTask() { Reset(); }

    /// Awaiting a task runs it as a child; the task object must outlive the wait (a temporary in
    /// the `co_await` expression does).
    ChildAwaiter operator co_await() const& noexcept { return ChildAwaiter(handle_); }
    ChildAwaiter operator co_await() const&& noexcept { return ChildAwaiter(handle_); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    /// The result of a finished task; false for an unfinished or empty one.
    bool Succeeded() const { return handle_ && handle_.done() && handle_.promise().result; }
    Handle GetHandle() const { return handle_; }
    /// Destroys the coroutine frame (and with it every child it waits on).
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

  private:
    explicit BotTask(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace quill
