#pragma once

#include <functional>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/sequence/Coroutine.h"
#include "game/autoplay/BotTask.h"

namespace engine {
class Input;
class UiRect;
class World;
}  // namespace engine

namespace quill {

class LevelView;

/// The bot's hands and eyes over time: the moves every errand is written in (walk to a place,
/// follow something that runs, tap a node of the interface, wait for something to happen), each a
/// `BotTask` that pushes input into the world's `engine::Input` one frame at a time. A thumb on
/// the on-screen joystick steers the chef, exactly as a person's does; a finger taps the screen at
/// a node's middle. Nothing else in the world is touched.
///
/// It also runs the frames: `Resume` (from the bot's per-frame call, between `World::Tick`s)
/// continues the task that last waited for a frame.
class BotMoves {
  public:
    /// Pointer ids of the thumb and of the tapping finger: apart from the mouse (0) and from the
    /// touches a person may add in a window.
    static constexpr int kThumbPointer = 20;
    static constexpr int kTapPointer = 21;
    /// Screen pixels between the press point and the drag point: any distance steers at full
    /// speed, this one keeps the knob clearly off centre.
    static constexpr float kDragPixels = 60;
    /// A walk gives up when the chef has not come this much closer (world units) ...
    static constexpr float kProgress = 0.05f;
    /// ... within this much game time (seconds).
    static constexpr double kStuckSeconds = 3;
    /// Like a person, the bot lifts its thumb and presses again when the chef does not answer
    /// for this long (game seconds): a press the game ignored leaves the knob where it was.
    static constexpr double kRetrySeconds = 0.5;

    explicit BotMoves(engine::World& world);

    /// The level the moves look at; null while there is none (walks then fail at once).
    void SetView(const LevelView* view) { view_ = view; }

    // --- Running the frames ----------------------------------------------------------------
    /// Waits for the next frame: `co_await moves.NextFrame();`.
    struct FrameAwaiter {
        BotMoves& moves;
        bool await_ready() const noexcept { return false; }
        void await_suspend(engine::co::coroutine_handle<> waiting) const noexcept {
            moves.waiting_ = waiting;
        }
        void await_resume() const noexcept {}
    };
    FrameAwaiter NextFrame() { return FrameAwaiter{*this}; }
    /// Runs `task` up to its first wait.
    void Start(BotTask& task);
    /// Continues the task that waits for this frame, up to its next wait (or its end).
    void Resume();
    /// Forgets the waiting task (its owner is destroying it) and lifts the thumb.
    void Drop();
    /// Frames resumed so far: a loop that saw no new frame must wait for one.
    long Frames() const { return frames_; }

    // --- Moves -------------------------------------------------------------------------------
    /// Game seconds since the world started.
    double Now() const;
    /// Frames until `done` holds; fails after `seconds` of game time.
    BotTask WaitFor(std::function<bool()> done, double seconds, std::string what);
    /// Stands still for `seconds` of game time.
    BotTask Idle(double seconds);
    /// A finger on `node`'s middle, pressed in one frame and lifted in the next. Fails, tapping
    /// nothing, when the node is not on screen.
    BotTask TapOn(const engine::UiRect* node);
    /// The thumb put on the joystick and lifted again.
    BotTask TapJoystick();
    /// Steers the chef straight at `target` until it is within `radius` (world units), then lets
    /// go. Fails when the chef stops getting closer or `seconds` of game time pass.
    BotTask WalkTo(engine::Vec2 target, float radius, std::string what, double seconds = 20);
    /// Steers the chef toward `target()`, read again every frame (a monster that runs), standing
    /// still while within `radius` of it, until `done()` holds; fails after `seconds`.
    BotTask Follow(std::function<engine::Vec2()> target, float radius, std::function<bool()> done,
                   double seconds, std::string what);
    /// Takes the thumb off the joystick and lets go of the keys.
    void Lift();

    /// Why the last move failed, with where the chef was: for the errand's log line.
    const std::string& LastFailure() const { return failure_; }
    void ClearFailure() { failure_.clear(); }

  private:
    engine::Input& Input() const;
    engine::Vec2 Chef() const;
    /// Where the thumb comes down: low in the middle of the screen, pixels.
    engine::Vec2 Thumb() const;
    void Press();
    void Steer(engine::Vec2 direction);
    bool Fail(const std::string& why, engine::Vec2 target, const std::string& what);

    engine::World& world_;
    const LevelView* view_ = nullptr;
    engine::co::coroutine_handle<> waiting_;
    long frames_ = 0;
    bool pressed_ = false;
    std::string failure_;
};

}  // namespace quill
