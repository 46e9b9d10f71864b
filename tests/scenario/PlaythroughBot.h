#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Vec2.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "game/combat/CameraFollow2D.h"
#include "game/combat/VitualJoystick.h"
#include "tests/support/TestWorld.h"

namespace quill::test {

/// Plays the level the way a person does: a thumb on the on-screen joystick (or the arrow keys),
/// eyes on the screen. It never moves the chef itself; it presses, drags and lets go through the
/// world's `engine::Input`, one frame at a time, and gives up with a message saying where the chef
/// is and where it was going when the chef stops getting closer.
class PlaythroughBot {
  public:
    enum class Steering { Joystick, Keys };

    /// Where the thumb comes down: low in the middle of a portrait screen, pixels.
    static constexpr engine::Vec2 kThumb{270, 800};
    /// Screen pixels between the press point and the drag point: any distance steers at full
    /// speed, this one keeps the knob clearly off centre.
    static constexpr float kDragPixels = 60;
    /// A walk gives up when the chef has not come this much closer (world units) ...
    static constexpr float kProgress = 0.05f;
    /// ... within this much game time (seconds).
    static constexpr double kStuckSeconds = 3;
    /// Like a person, the bot lifts its thumb and presses again when the chef does not answer
    /// for this long (game seconds): a press the game ignored leaves the pad where it was.
    static constexpr double kRetrySeconds = 0.5;

    /// `frameBudget` caps the frames of the whole session, so a level that never lets the player
    /// through ends the test instead of running on.
    PlaythroughBot(TestWorld& world, int frameBudget) : world_(world), budget_(frameBudget) {}

    /// The chef's root entity, once the level is up.
    void Attach(engine::Entity& chef) { chef_ = &chef; }
    void SetSteering(Steering steering) { steering_ = steering; }
    /// Runs after every frame (the test's bookkeeping: tutorial steps, pays).
    void SetObserver(std::function<void()> observer) { observer_ = std::move(observer); }

    engine::Input& Input() { return world_->Service<engine::Input>(); }
    double GameSeconds() { return world_->GetTime().GameTime(); }
    engine::Vec2 Chef() const {
        const engine::Vec3 p = chef_->GetTransform().Position();
        return {p.x, p.y};
    }

    /// One frame as the app runs it: the world's tick, then the frame's input is forgotten.
    bool Frame() {
        if (frames_ >= budget_) return false;
        ++frames_;
        world_.Tick();
        Input().EndFrame();
        if (observer_) observer_();
        return true;
    }

    /// Frames until `done` holds, at most `seconds` of game time.
    ::testing::AssertionResult WaitFor(const std::function<bool()>& done, double seconds,
                                       const std::string& what) {
        const double end = GameSeconds() + seconds;
        while (!done()) {
            if (GameSeconds() >= end || !Frame()) {
                return ::testing::AssertionFailure()
                       << "waited " << seconds << " s for " << what << " in vain; " << Where();
            }
        }
        return ::testing::AssertionSuccess();
    }
    /// Stands still for `seconds` of game time.
    ::testing::AssertionResult Idle(double seconds) {
        const double end = GameSeconds() + seconds;
        while (GameSeconds() < end) {
            if (!Frame()) return ::testing::AssertionFailure() << "out of frames while idle; " << Where();
        }
        return ::testing::AssertionSuccess();
    }

    /// A finger on a node of the interface: pressed in one frame, lifted in the next, at the
    /// node's middle, as the app feeds a tap.
    void TapOn(const engine::UiRect& node) {
        const engine::Vec2 at = node.ScreenRect().Center();
        Input().PushPointer({7, engine::PointerEvent::Phase::Down, at});
        Frame();
        Input().PushPointer({7, engine::PointerEvent::Phase::Up, at});
        Frame();
    }

    /// A thumb put on the joystick and lifted again.
    void Tap() {
        Press();
        Frame();
        Lift();
        Frame();
    }

    /// Steers the chef straight at `target` until it is within `radius` (world units), then lets
    /// go. Fails when the chef stops getting closer or `seconds` of game time pass.
    ::testing::AssertionResult WalkTo(engine::Vec2 target, float radius, const std::string& what,
                                      double seconds = 20) {
        target_ = target;
        what_ = what;
        const double end = GameSeconds() + seconds;
        float best = Distance();
        double bestAt = GameSeconds();
        double retryAt = bestAt + kRetrySeconds;
        while (Distance() > radius) {
            if (GameSeconds() >= end) return Stuck("took longer than " + std::to_string(seconds) + " s");
            if (GameSeconds() - bestAt > kStuckSeconds) return Stuck("stopped getting closer");
            if (GameSeconds() >= retryAt) {
                Lift();
                retryAt = GameSeconds() + kRetrySeconds;
            } else {
                Steer(target - Chef());
            }
            if (!Frame()) return Stuck("ran out of frames");
            if (Distance() < best - kProgress) {
                best = Distance();
                bestAt = GameSeconds();
                retryAt = bestAt + kRetrySeconds;
            }
        }
        Lift();
        Frame();
        return ::testing::AssertionSuccess();
    }

    /// Steers the chef toward `target()`, read again every frame (a monster that runs), standing
    /// still while within `radius` of it, until `done()` holds; fails after `seconds` of game time.
    ::testing::AssertionResult Follow(const std::function<engine::Vec2()>& target, float radius,
                                      const std::function<bool()>& done, double seconds,
                                      const std::string& what) {
        what_ = what;
        const double end = GameSeconds() + seconds;
        while (!done()) {
            target_ = target();
            if (GameSeconds() >= end) return Stuck("took longer than " + std::to_string(seconds) + " s");
            if (Distance() > radius) {
                Steer(target_ - Chef());
            } else {
                Lift();
            }
            if (!Frame()) return Stuck("ran out of frames");
        }
        Lift();
        Frame();
        return ::testing::AssertionSuccess();
    }

    /// Where the chef is and what it was doing, for failure messages.
    std::string Where() const {
        std::ostringstream out;
        const engine::Vec2 at = Chef();
        out << "chef at (" << at.x << ", " << at.y << ")";
        if (!what_.empty())
            out << ", last walking to " << what_ << " at (" << target_.x << ", " << target_.y << ")";
        out << ", joystick " << (VitualJoystick::DoLockJotStick_ ? "locked" : "free") << ", camera "
            << (CameraFollow2D::OnLock_ ? "locked" : "free");
        return out.str();
    }

  private:
    float Distance() const { return (target_ - Chef()).Length(); }

    void Press() {
        if (pressed_) return;
        Input().PushPointer({0, engine::PointerEvent::Phase::Down, kThumb});
        pressed_ = true;
    }
    void Lift() {
        if (pressed_) Input().PushPointer({0, engine::PointerEvent::Phase::Up, kThumb});
        pressed_ = false;
        SetKeys(engine::Vec2::Zero());
    }
    void Steer(engine::Vec2 direction) {
        if (steering_ == Steering::Keys) {
            SetKeys(direction);
            return;
        }
        if (!pressed_) {
            Press();
            return;
        }
        // Screen y runs down, the world's y up.
        const engine::Vec2 d = direction.Normalized() * kDragPixels;
        Input().PushPointer({0, engine::PointerEvent::Phase::Drag, kThumb + engine::Vec2(d.x, -d.y)});
    }
    /// Eight directions: an axis's key is held while that axis is more than a third of the way.
    void SetKeys(engine::Vec2 direction) {
        const engine::Vec2 d = direction.SqrLength() > 0 ? direction.Normalized() : direction;
        Input().SetKey(engine::Key::Right, d.x > 0.38f);
        Input().SetKey(engine::Key::Left, d.x < -0.38f);
        Input().SetKey(engine::Key::Up, d.y > 0.38f);
        Input().SetKey(engine::Key::Down, d.y < -0.38f);
    }

    ::testing::AssertionResult Stuck(const std::string& why) {
        Lift();
        return ::testing::AssertionFailure() << "the walk " << why << ": " << Where() << ", " << Distance()
                                             << " units away, at " << GameSeconds() << " s";
    }

    TestWorld& world_;
    int budget_;
    int frames_ = 0;
    engine::Entity* chef_ = nullptr;
    std::function<void()> observer_;
    Steering steering_ = Steering::Joystick;
    bool pressed_ = false;
    engine::Vec2 target_;
    std::string what_;
};

}  // namespace quill::test
