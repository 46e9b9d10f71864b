/*
 * Turns the bot's moves into pointer events for `engine::Input`, spread over frames by coroutines.
 * `NextFrame` leaves the suspended coroutine in `waiting_`, and `Resume` takes it out and runs it
 * to its next wait, so one coroutine at a time can wait here. The walking moves share one thumb
 * through `pressed_`: `Press` and `Lift` keep it in step with the events sent, and `Steer` relies
 * on it to choose between pressing and dragging. A move that fails leaves its reason in `failure_`
 * and returns false.
 */
#include "game/autoplay/BotMoves.h"

#include <sstream>
#include <utility>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "game/autoplay/LevelView.h"

namespace quill {

namespace {
/// The thumb's spot as a share of the screen: the middle, near the bottom edge, below the HUD's
/// notice box (a notice popping up under a thumb higher up takes its press off the joystick).
constexpr float kThumbAcross = 0.5f;
// On a 540 by 960 screen the thumb lands at (270, 902.4).
constexpr float kThumbDown = 0.94f;
/// The screen of a portrait phone, when the HUD cannot be asked.
constexpr engine::Vec2 kFallbackThumb{270, 900};
}  // namespace

BotMoves::BotMoves(engine::World& world) : world_(world) {}

void BotMoves::Start(BotTask& task) {
    // Cleared before the resume, because the task's first `NextFrame` fills it again during that
    // call.
    waiting_ = {};
    if (task.Valid() && !task.Done()) task.GetHandle().resume();
}

void BotMoves::Resume() {
    ++frames_;
    // Emptied before resuming: the coroutine stores its next wait while `resume` is still running,
    // and clearing afterwards would lose it.
    engine::co::coroutine_handle<> next = std::exchange(waiting_, {});
    if (next) next.resume();
}

void BotMoves::Drop() {
    // The handle owns nothing; resuming it after its frame is destroyed would be undefined
    // behaviour.
    waiting_ = {};
    Lift();
}

double BotMoves::Now() const {
    return world_.GetTime().GameTime();
}

engine::Input& BotMoves::Input() const {
    return world_.Service<engine::Input>();
}

engine::Vec2 BotMoves::Chef() const {
    return view_ ? view_->ChefPosition() : engine::Vec2::Zero();
}

engine::Vec2 BotMoves::Thumb() const {
    if (!view_ || !view_->Screen) return kFallbackThumb;
    const engine::Rect screen = view_->Screen->ScreenRect();
    return {screen.x + screen.width * kThumbAcross, screen.y + screen.height * kThumbDown};
}

BotTask BotMoves::WaitFor(std::function<bool()> done, double seconds, std::string what) {
    const double end = Now() + seconds;
    // The condition is asked before the clock, so one that already holds costs no frame, and one
    // met just as time runs out still succeeds.
    while (!done()) {
        if (Now() >= end) {
            failure_ = "waited " + std::to_string(static_cast<int>(seconds)) + " s for " + what + " in vain";
            co_return false;
        }
        co_await NextFrame();
    }
    co_return true;
}

BotTask BotMoves::Idle(double seconds) {
    const double end = Now() + seconds;
    while (Now() < end) co_await NextFrame();
    co_return true;
}

BotTask BotMoves::TapOn(const engine::UiRect* node) {
    if (!node || !node->ActiveInHierarchy()) {
        failure_ = "a button to tap was not on screen";
        co_return false;
    }
    // Read once, so the release lands where the press did and `node` is not touched again after
    // the wait.
    const engine::Vec2 at = node->ScreenRect().Center();
    Input().PushPointer({kTapPointer, engine::PointerEvent::Phase::Down, at});
    co_await NextFrame();
    Input().PushPointer({kTapPointer, engine::PointerEvent::Phase::Up, at});
    co_await NextFrame();
    co_return true;
}

BotTask BotMoves::TapJoystick() {
    // `Press` does nothing while the thumb is down, so a thumb left from an earlier move has to
    // come off first.
    Lift();
    Press();
    co_await NextFrame();
    Lift();
    co_await NextFrame();
    co_return true;
}

BotTask BotMoves::WalkTo(engine::Vec2 target, float radius, std::string what, double seconds) {
    if (!view_) co_return Fail("no level to walk in", target, what);
    const double end = Now() + seconds;
    float best = (target - Chef()).Length();
    double bestAt = Now();
    // With the last gain at 10.0 s, the thumb lifts at about 10.5 s, presses in the next frame and
    // drags in the one after; this repeats every half second until the walk gives up just past
    // 13.0 s.
    double retryAt = bestAt + kRetrySeconds;
    while ((target - Chef()).Length() > radius) {
        if (Now() >= end)
            co_return Fail("took longer than " + std::to_string(int(seconds)) + " s", target, what);
        if (Now() - bestAt > kStuckSeconds) co_return Fail("stopped getting closer", target, what);
        if (Now() >= retryAt) {
            Lift();
            retryAt = Now() + kRetrySeconds;
        } else {
            Steer(target - Chef());
        }
        co_await NextFrame();
        const float distance = (target - Chef()).Length();
        // Measured against the best distance so far, not the last frame's: slow steps add up to a
        // gain, while swinging back and forth does not.
        if (distance < best - kProgress) {
            best = distance;
            bestAt = Now();
            retryAt = bestAt + kRetrySeconds;
        }
    }
    Lift();
    co_await NextFrame();
    co_return true;
}

BotTask BotMoves::Follow(std::function<engine::Vec2()> target, float radius, std::function<bool()> done,
                         double seconds, std::string what) {
    if (!view_) co_return Fail("no level to walk in", engine::Vec2::Zero(), what);
    const double end = Now() + seconds;
    while (!done()) {
        const engine::Vec2 at = target();
        if (Now() >= end) co_return Fail("took longer than " + std::to_string(int(seconds)) + " s", at, what);
        if ((at - Chef()).Length() > radius) {
            Steer(at - Chef());
        } else {
            Lift();
        }
        co_await NextFrame();
    }
    Lift();
    co_await NextFrame();
    co_return true;
}

void BotMoves::Press() {
    if (pressed_) return;
    Input().PushPointer({kThumbPointer, engine::PointerEvent::Phase::Down, Thumb()});
    pressed_ = true;
}

void BotMoves::Lift() {
    if (pressed_) Input().PushPointer({kThumbPointer, engine::PointerEvent::Phase::Up, Thumb()});
    pressed_ = false;
}

void BotMoves::Steer(engine::Vec2 direction) {
    // Press and drag go out in separate calls, so the direction first counts in the frame after
    // the press.
    if (!pressed_) {
        Press();
        return;
    }
    if (direction.SqrLength() <= 0) return;
    // Screen y runs down, the world's y up.
    const engine::Vec2 d = direction.Normalized() * kDragPixels;
    // A direction of (3, 4) becomes (36, 48) pixels, so the drag point lies 36 right of the thumb
    // and 48 above it.
    Input().PushPointer(
        {kThumbPointer, engine::PointerEvent::Phase::Drag, Thumb() + engine::Vec2(d.x, -d.y)});
}

bool BotMoves::Fail(const std::string& why, engine::Vec2 target, const std::string& what) {
    Lift();
    std::ostringstream out;
    const engine::Vec2 at = Chef();
    out << "the walk to " << what << " (" << target.x << ", " << target.y << ") " << why << "; chef at ("
        << at.x << ", " << at.y << "), " << (target - at).Length() << " units away";
    failure_ = out.str();
    return false;
}

}  // namespace quill
