/*
 * Tests easing curves and the tweens that move, scale, fade or count over time. The fixture's Step
 * advances the world in short frames, after which a test reads the transform or a local variable
 * and compares it with a value worked out by hand. Most tweens are set to linear easing so that
 * half the time means half the way. Later tests cover delays, real time, killing, sequences of
 * tweens and loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/sequence/Tween.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
/// Stands in for a sprite renderer or UI image: something with an alpha.
struct Faded : Component {
    float alpha = 1;
};

// Tolerance for values in the middle of a tween; end values are mostly compared exactly.
constexpr float kTol = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
    EXPECT_NEAR(actual.z, expected.z, kTol);
}

class TweenTest : public ::testing::Test {
  protected:
    /// Advances `seconds` in frames of at most 0.25 s (a frame simulates at most 1/3 s of game
    /// time); 0 runs one frame in which no time passes.
    void Step(float seconds) {
        // Rounds up so that no frame exceeds 0.25 s: 0.75 gives 3 frames and 0.125 gives one. For
        // 0 the ceiling is 0, and max raises it to the one frame wanted.
        const int frames = std::max(1, static_cast<int>(std::ceil(seconds / 0.25f)));
        world.Tick(frames, seconds / static_cast<float>(frames));
    }

    quill::test::TestWorld world;
    // Comes from the world, so it has to be declared after it.
    TweenManager& tweens = Tweens(*world);
    Entity& entity = world->CreateEntity("e");
    Transform& transform = entity.GetTransform();
};
}  // namespace

TEST(Ease, CurvesAtAFewPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const float s = 1.70158f;
    // The expected values follow from the curve formulas. OutQuad at 0.5 is 1 - 0.5 x 0.5 = 0.75,
    // and InBack at 0.5 is about 0.338 - 0.425 = -0.088, below its start.
    for (const Case c :
         {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
          Case{Ease::InOutQuad, 0.25f, 0.125f}, Case{Ease::InOutQuad, 0.75f, 0.875f},
          Case{Ease::OutCubic, 0.5f, 0.875f}, Case{Ease::InOutSine, 0.5f, 0.5f},
          Case{Ease::InOutSine, 0.25f, 0.1464466f}, Case{Ease::InBack, 0.5f, (s + 1) * 0.125f - s * 0.25f},
          Case{Ease::OutBack, 0.5f, 1 - (s + 1) * 0.125f + s * 0.25f},
          Case{Ease::OutBounce, 0.2f, 7.5625f * 0.04f}, Case{Ease::OutBounce, 0.5f, 0.765625f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
        // The ends are compared exactly, so a finished tween lands on its target without a
        // rounding remainder.
        EXPECT_EQ(Evaluate(c.ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1), 1.0f);
    }
    // With the s above this is 1 - 0.0216 + 0.0681, about 1.046.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST_F(TweenTest, TransformTweensAtStartMiddleAndEnd) {
    Entity& parent = world->CreateEntity("parent");
    // The offset separates world from local coordinates: with local position 0 the entity stands
    // at world x = 10, so Move and MoveLocal need different targets for the same path.
    parent.GetTransform().SetPosition({10, 0, 0});
    entity.GetTransform().SetParent(&parent.GetTransform(), false);
    struct Case {
        std::string name;
        // Plain function pointers are enough, since the lambdas in the table capture nothing and
        // convert to them.
        Tween (*make)(TweenManager&, Entity&);
        Vec3 (*read)(const Transform&);
        Vec3 start, middle, end;
    };
    auto position = [](const Transform& t) { return t.Position(); };
    auto local = [](const Transform& t) { return t.LocalPosition(); };
    auto scale = [](const Transform& t) { return t.LocalScale(); };
    const std::vector<Case> cases = {
        {"Move",
         [](TweenManager& m, Entity& e) {
             // The target is in world space: 12 here is local x = 2 under the parent.
             return m.Move(e, {12, 4, 0}, 1);
         },
         position,
         {10, 0, 0},
         {11, 2, 0},
         {12, 4, 0}},
        {"MoveLocal",
         [](TweenManager& m, Entity& e) {
             return m.MoveLocal(e, {2, 4, 0}, 1);
         },
         local,
         {0, 0, 0},
         {1, 2, 0},
         {2, 4, 0}},
        // Two arcs 3 units high: at the middle the first has landed, so only the base line shows.
        {"Jump",
         [](TweenManager& m, Entity& e) {
             // The target is followed by the height 3, the number of jumps 2 and the duration 1.
             return m.Jump(e, {14, 0, 0}, 3, 2, 1);
         },
         position,
         {10, 0, 0},
         {12, 0, 0},
         {14, 0, 0}},
        {"Scale",
         [](TweenManager& m, Entity& e) { return m.Scale(e, 3, 1); },
         scale,
         {1, 1, 1},
         {2, 2, 2},
         {3, 3, 3}},
        // One swing out and back over the duration: at the middle, sin(pi/2) x (1 - 0.5).
        {"PunchScale",
         [](TweenManager& m, Entity& e) {
             // The swing adds to the scale of 1: at the middle half the punch remains, giving 1 +
             // 0.5, 1 + 1 and 1 + 0, and at the end nothing is left of it.
             return m.PunchScale(e, {1, 2, 0}, 1, 1, 1);
         },
         scale,
         {1, 1, 1},
         {1.5f, 2, 1},
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one entity, so what the previous tween left behind is undone first.
        entity.GetTransform().SetLocalPosition({0, 0, 0});
        entity.GetTransform().SetLocalScale({1, 1, 1});
        c.make(tweens, entity).SetEase(Ease::Linear);
        // A frame without elapsed time still updates the tween, at its start value.
        Step(0);
        ExpectNear(c.read(transform), c.start);
        Step(0.25f);
        Step(0.25f);
        ExpectNear(c.read(transform), c.middle);
        Step(0.5f);
        // The last update has to write the target itself, not a sum of small steps.
        EXPECT_EQ(c.read(transform), c.end);  // exactly
        EXPECT_EQ(tweens.ActiveCount(), 0);
    }
}

TEST_F(TweenTest, JumpArcPeaksAtItsHeightMidwayThroughEachJump) {
    tweens.Jump(entity, {4, 0, 0}, 3, 2, 1).SetEase(Ease::Linear);
    // Each jump lasts 0.5 s, so q is 0.5 here and 4 q (1 - q) is 1: the full height of 3, a
    // quarter of the way along.
    Step(0.25f);  // the top of the first of two jumps
    ExpectNear(transform.Position(), {1, 3, 0});
    Step(0.125f);  // half way down: 4 q (1 - q) with q = 0.75
    ExpectNear(transform.Position(), {1.5f, 2.25f, 0});
}

TEST_F(TweenTest, FadeAndValueDriveAnyFloat) {
    Faded& image = entity.AddComponent<Faded>();
    // The image is the target, and the two lambdas read and write its alpha, so any float can be
    // faded this way. It goes to 0 over 1 s.
    tweens
        .Fade(
            image, [&] { return image.alpha; }, [&](float a) { image.alpha = a; }, 0, 1)
        .SetEase(Ease::Linear);
    // Lies outside the range 10 to 20, so the check for 10 proves that the first frame wrote the
    // start value.
    float value = -1;
    int updates = 0;
    tweens.Value(10, 20, 1, [&](float v) { value = v; }).SetEase(Ease::InQuad).OnUpdate([&] { ++updates; });
    Step(0);
    EXPECT_FLOAT_EQ(image.alpha, 1);
    EXPECT_FLOAT_EQ(value, 10);
    Step(0.5f);
    EXPECT_NEAR(image.alpha, 0.5f, kTol);
    // InQuad at half time is 0.25, so 10 + 10 x 0.25 = 12.5.
    EXPECT_NEAR(value, 12.5f, kTol);
    Step(0.5f);
    EXPECT_EQ(image.alpha, 0.0f);
    EXPECT_EQ(value, 20.0f);
    // Step(0) runs one frame and each Step(0.5f) runs two.
    EXPECT_EQ(updates, 5);  // one per frame
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    tweens.Move(entity, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.25f);
    transform.SetPosition({6, 0, 0});  // moved by someone else during the delay
    Step(0.25f);
    ExpectNear(transform.Position(), {6, 0, 0});
    Step(0.5f);
    // Halfway from 6 to 10. A start value taken when the tween was created would give 5 instead.
    ExpectNear(transform.Position(), {8, 0, 0});
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    int completed = 0;
    tweens.Scale(entity, 2, 0).OnComplete([&] { ++completed; });
    // Creating the tween does not complete it, so a callback attached afterwards is not missed.
    EXPECT_EQ(completed, 0);
    Step(0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(transform.LocalScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, RealtimeTweensRunUnderTimeScaleZero) {
    world->GetTime().SetTimeScale(0);
    Entity& other = world->CreateEntity("other");
    tweens.Move(entity, {1, 0, 0}, 0.5f).SetRealtime(true);
    // The control: the same move on game time stays at its start.
    tweens.Move(other, {1, 0, 0}, 0.5f);
    bool called = false;
    tweens.DelayedCall(0.5f, [&] { called = true; });  // real time unless told otherwise
    world.TickSeconds(0.5);
    EXPECT_EQ(transform.Position(), Vec3(1, 0, 0));
    EXPECT_EQ(other.GetTransform().Position(), Vec3(0, 0, 0));
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, TweenDiesWithItsTargetOrLinkWithoutCompleting) {
    Entity& owner = world->CreateEntity("owner");
    int completed = 0;
    Tween move = tweens.Move(entity, {1, 0, 0}, 1).OnComplete([&] { ++completed; });
    // A delayed call has no target of its own, so the link supplies the entity whose destruction
    // ends it.
    Tween call = tweens.DelayedCall(0.5f, [&] { ++completed; }).SetLink(owner);
    Step(0.25f);
    world->Destroy(entity);
    world->Destroy(owner);
    // Reaches 0.5 s, when the delayed call would have been due.
    Step(0.25f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    world.TickSeconds(2);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, KillWithAndWithoutComplete) {
    Entity& other = world->CreateEntity("other");
    int completedA = 0, completedB = 0;
    Tween a = tweens.Move(entity, {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completedA; });
    Tween b = tweens.Move(other, {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completedB; });
    Step(0.5f);
    // A plain kill leaves the entity halfway at x = 2 and skips OnComplete, while Kill(true) on
    // the next line first jumps to the end value and calls it.
    a.Kill();
    b.Kill(true);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    ExpectNear(transform.Position(), {2, 0, 0});
    EXPECT_EQ(other.GetTransform().Position(), Vec3(4, 0, 0));
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(completedB, 1);
    Step(1);
    ExpectNear(transform.Position(), {2, 0, 0});

    // An old handle never reaches the tween that took its place.
    Tween c = tweens.Scale(entity, 2, 1);
    // Both handles belong to ended tweens. They must do nothing, or c would be completed, or
    // completedB would rise to 2.
    a.Kill(true);
    b.Kill(true);
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(completedB, 1);
    // Kills by target and returns how many were ended; only c is left on this entity.
    EXPECT_EQ(tweens.Kill(entity), 1);
    EXPECT_FALSE(c.IsActive());
}

TEST_F(TweenTest, SequenceAppendJoinIntervalAndCallbacks) {
    std::vector<std::string> log;
    Tween sequence = tweens.CreateSequence();
    // Append places a step after the end so far, and Join starts one alongside the step before it.
    // The timeline is: "begin" at 0, first move and scale from 0 to 1, second move from 1 to 2,
    // pause until 2.5, then "end" and the sequence's own completion.
    sequence.AppendCallback([&] { log.push_back("begin"); })
        .Append(tweens.Move(entity, {2, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
            log.push_back("moved");
        }))
        .Join(tweens.Scale(entity, 3, 1).SetEase(Ease::Linear))
        .Append(tweens.Move(entity, {2, 4, 0}, 1).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("end"); })
        .OnComplete([&] { log.push_back("complete"); });
    Step(0);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Step(0.5f);
    ExpectNear(transform.Position(), {1, 0, 0});
    // Half of the way from 1 to 3, in step with the move it was joined to.
    ExpectNear(transform.LocalScale(), {2, 2, 2});
    Step(1);  // t = 1.5: the second move starts where the first ended
    ExpectNear(transform.Position(), {2, 2, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "moved"}));
    Step(0.75f);  // t = 2.25: in the interval
    EXPECT_EQ(transform.Position(), Vec3(2, 4, 0));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(sequence.IsActive());
    Step(0.25f);
    // The last callback sits at the very end, at 2.5, and runs before OnComplete in the same
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "moved", "end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequenceDiesWhenATargetGoesAndCompletesOnKill) {
    Entity& other = world->CreateEntity("other");
    int called = 0;
    Tween doomed = tweens.CreateSequence()
                       .Append(tweens.Move(other, {1, 0, 0}, 1))
                       .AppendCallback([&] { ++called; })
                       .OnComplete([&] { ++called; });
    Tween finished = tweens.CreateSequence()
                         .Append(tweens.Move(entity, {1, 0, 0}, 1))
                         .Append(tweens.Scale(entity, 2, 1))
                         .OnComplete([&] { called += 10; });
    Step(0.5f);
    world->Destroy(other);
    // Also applies the steps not yet reached: the scale was due to start at 1 s but still ends at
    // 2.
    finished.Kill(true);
    world.TickSeconds(2);
    EXPECT_FALSE(doomed.IsActive());
    EXPECT_EQ(called, 10);
    EXPECT_EQ(transform.Position(), Vec3(1, 0, 0));
    EXPECT_EQ(transform.LocalScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    Entity& other = world->CreateEntity("other");
    int completed = 0;
    tweens.Move(entity, {4, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart).OnComplete([&] {
        ++completed;
    });
    tweens.Move(other, {4, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Step(1.5f);
    // In the middle of the second pass both tweens are at 2, one going out and the other coming
    // back. The check at 1.75 s tells them apart: 3 for Restart, 1 for Yoyo.
    ExpectNear(transform.Position(), {2, 0, 0});
    ExpectNear(other.GetTransform().Position(), {2, 0, 0});
    Step(0.25f);
    ExpectNear(transform.Position(), {3, 0, 0});
    ExpectNear(other.GetTransform().Position(), {1, 0, 0});
    Step(0.25f);
    EXPECT_EQ(transform.Position(), Vec3(4, 0, 0));
    // An even number of Yoyo passes ends back at the start value.
    EXPECT_EQ(other.GetTransform().Position(), Vec3(0, 0, 0));
    // Completion is reported once after the last loop, not after each pass.
    EXPECT_EQ(completed, 1);
}
