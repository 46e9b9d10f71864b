/*
 * Tests coroutine sequences that a Behaviour starts and the world resumes frame by frame. Small
 * coroutines write frame numbers, log lines or counters through references, and the tests tick the
 * world and compare them. The first tests fix when a wait ends: by game or real time, between
 * Update and LateUpdate, after a physics step, or on a condition. The later ones cover nesting and
 * stopping, where Guard reveals when a coroutine's locals are destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "engine/sequence/Behaviour.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
struct Host : Behaviour {};

/// Notes its hooks, to show in which frame stage sequences resume.
struct StageNotes : Component {
    explicit StageNotes(std::vector<std::string>& log) : log(log) {}
    void Update() override { log.push_back("Update"); }
    void LateUpdate() override { log.push_back("LateUpdate"); }
    std::vector<std::string>& log;
};

/// Sets a flag when destroyed: shows that a stopped sequence's locals were destroyed.
struct Guard {
    bool& destroyed;
    ~Guard() { destroyed = true; }
};

/// Stands in for the physics service: counts its steps.
struct PhysicsProbe : WorldSystem {
    void PhysicsStep(float) override { ++steps; }
    int steps = 0;
};

// Frame numbers start at 0 in a new world, so 0 in a resumedAt variable also serves as "not
// resumed yet".
uint64_t Frame(World& w) {
    return w.GetTime().FrameCount();
}

// The reference parameters are not copied into the coroutine, so the caller's variables must still
// exist when it resumes.
Sequence WaitGame(float seconds, uint64_t& resumedAt, World& w) {
    co_await WaitSeconds(seconds);
    resumedAt = Frame(w);
}

Sequence WaitReal(float seconds, uint64_t& resumedAt, World& w) {
    co_await WaitRealSeconds(seconds);
    resumedAt = Frame(w);
}

// The name is taken by value because the coroutine uses it long after the caller's temporary
// string is gone.
Sequence EveryFrame(std::string name, std::vector<std::string>& log) {
    log.push_back(name + " starts");
    for (;;) {
        co_await NextFrame();
        log.push_back(name);
    }
}

Sequence Forever(bool& destroyed, int& resumes) {
    // Lives in the coroutine's frame. The loop has no exit, so the flag gets set only when that
    // frame is destroyed from outside.
    Guard guard{destroyed};
    for (;;) {
        co_await NextFrame();
        ++resumes;
    }
}

class SequenceTest : public ::testing::Test {
  protected:
    quill::test::TestWorld world;
    Entity& entity = world->CreateEntity("e");
    Host& host = entity.AddComponent<Host>();
};
}  // namespace

TEST_F(SequenceTest, GameSecondsFollowTheTimeScaleRealSecondsDoNot) {
    world->GetTime().SetTimeScale(0.5f);
    uint64_t game = 0, real = 0;
    host.StartSequence(WaitGame(1.0f, game, *world));
    host.StartSequence(WaitReal(0.5f, real, *world));
    // One frame short of the 140 that 1 s of game time takes at half speed.
    world.Tick(139);
    EXPECT_EQ(game, 0u);
    EXPECT_EQ(real, 35u);  // 0.5 s at 70 frames per second
    world.Tick(1);
    EXPECT_EQ(game, 140u);  // 1 s of game time = 2 s of real time at half speed

    world->GetTime().SetTimeScale(0);
    uint64_t frozen = 0, stillReal = 0;
    host.StartSequence(WaitGame(0.1f, frozen, *world));
    host.StartSequence(WaitReal(0.1f, stillReal, *world));
    world.Tick(70);
    EXPECT_EQ(frozen, 0u);
    // 0.1 s of real time is 7 frames, counted from frame 140. The game-time wait never ends,
    // because at scale 0 its clock stands still.
    EXPECT_EQ(stillReal, 147u);
}

TEST_F(SequenceTest, RunsAtOnceToItsFirstWaitThenOncePerFrameBetweenUpdateAndLateUpdate) {
    std::vector<std::string> log;
    entity.AddComponent<StageNotes>(log);
    host.StartSequence(EveryFrame("a", log));
    // Logged inside StartSequence, before any tick.
    EXPECT_EQ(log, (std::vector<std::string>{"a starts"}));
    world.Tick(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a starts", "Update", "a", "LateUpdate", "Update", "a",
                                             "LateUpdate"}));
}

TEST_F(SequenceTest, ResumesInTheOrderStarted) {
    std::vector<std::string> log;
    Host& other = world->CreateEntity("other").AddComponent<Host>();
    host.StartSequence(EveryFrame("a", log));
    other.StartSequence(EveryFrame("b", log));
    // Started on the first host after b was started on the other one, so the expected a, b, c
    // shows that start order counts and sequences are not grouped by host.
    host.StartSequence(EveryFrame("c", log));
    log.clear();
    world.Tick(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
}

namespace {
struct StepSeen {
    uint64_t frame = 0;
    uint64_t step = 0;
    int physicsSteps = 0;
    bool inFixedStep = false;
};

// Takes the array by reference with its size, so the loop waits exactly twice and fills one entry
// after each step.
Sequence TwoPhysicsSteps(World& w, PhysicsProbe& physics, StepSeen (&seen)[2]) {
    for (StepSeen& s : seen) {
        co_await NextPhysicsStep();
        s = {Frame(w), w.GetTime().FixedStepCount(), physics.steps, w.GetTime().InFixedStep()};
    }
}
}  // namespace

TEST_F(SequenceTest, NextPhysicsStepResumesAfterThePhysicsStepOfTheNextFrameThatHasOne) {
    PhysicsProbe& physics = world->Service<PhysicsProbe>();
    StepSeen seen[2];
    host.StartSequence(TwoPhysicsSteps(*world, physics, seen));
    // Frames of 0.01 s: a physics step (0.02 s) every second frame.
    world.Tick(1, 0.01f);
    // Only 0.01 s has passed, less than one physics step, so the sequence is still waiting.
    EXPECT_EQ(seen[0].frame, 0u);
    world.Tick(1, 0.01f);
    EXPECT_EQ(seen[0].frame, 2u);
    EXPECT_EQ(seen[0].step, 1u);
    EXPECT_EQ(seen[0].physicsSteps, 1);  // after the step, not before it
    EXPECT_TRUE(seen[0].inFixedStep);
    // Awaiting again from inside the step waits for the next step, not the same one.
    world.Tick(2, 0.01f);
    EXPECT_EQ(seen[1].frame, 4u);
    EXPECT_EQ(seen[1].step, 2u);
}

namespace {
Sequence MarkAfterStep(World& w, uint64_t& step) {
    co_await NextPhysicsStep();
    step = w.GetTime().FixedStepCount();
}

/// Starts a physics wait from inside its first FixedUpdate.
struct StartsInFixedUpdate : Behaviour {
    void FixedUpdate() override {
        // StartSequence runs the coroutine up to its wait at once, so the wait is already
        // registered while this physics step is still under way.
        if (!started) StartSequence(MarkAfterStep(GetWorld(), resumedAfterStep));
        started = true;
    }
    bool started = false;
    uint64_t resumedAfterStep = 0;
};
}  // namespace

TEST_F(SequenceTest, PhysicsWaitFromAFixedUpdateResumesAfterThatSameStep) {
    auto& starter = world->CreateEntity("starter").AddComponent<StartsInFixedUpdate>();
    world.Tick(1, 0.02f);
    // The frame of 0.02 s holds a single step. Had the wait skipped the step it was started in,
    // the value would still be 0.
    EXPECT_EQ(starter.resumedAfterStep, 1u);
}

namespace {
Sequence UntilFlag(bool& flag, uint64_t& resumedAt, World& w) {
    // Captures the flag by reference, since the condition is tested again on later frames and must
    // see the test change it.
    co_await WaitUntil([&flag] { return flag; });
    resumedAt = Frame(w);
}
}  // namespace

TEST_F(SequenceTest, WaitUntilChecksOncePerFrameAndDoesNotWaitWhenTheConditionHolds) {
    bool flag = false;
    uint64_t resumedAt = 0;
    host.StartSequence(UntilFlag(flag, resumedAt, *world));
    world.Tick(3);
    EXPECT_EQ(resumedAt, 0u);
    flag = true;
    world.Tick(1);
    // Three frames passed with the flag false; the check on the fourth sees it true.
    EXPECT_EQ(resumedAt, 4u);

    world.Tick(1);
    // A value no frame here has, so the 5 below must have been written by the new sequence.
    resumedAt = 99;
    host.StartSequence(UntilFlag(flag, resumedAt, *world));
    EXPECT_EQ(resumedAt, 5u);  // went on at once, inside StartSequence
}

namespace {
Sequence Child(std::vector<std::string>& log, World& w, bool& childLocalGone) {
    Guard guard{childLocalGone};
    log.push_back(Format("child begins {0}", Frame(w)));
    co_await NextFrame();
    co_await NextFrame();
    log.push_back(Format("child ends {0}", Frame(w)));
}

Sequence Parent(std::vector<std::string>& log, World& w, bool& childLocalGone, bool& parentLocalGone) {
    Guard guard{parentLocalGone};
    // The child runs at once up to its own first wait, and the parent goes on in the same frame in
    // which the child ends. Hence "child ends 2", "parent resumes 2" and "child begins 2" share a
    // frame.
    co_await Child(log, w, childLocalGone);
    log.push_back(Format("parent resumes {0}", Frame(w)));
    co_await Child(log, w, childLocalGone);
    log.push_back("parent ends");
}
}  // namespace

TEST_F(SequenceTest, AwaitedSequenceRunsAsAChildAndStopsWithItsParent) {
    std::vector<std::string> log;
    bool childGone = false, parentGone = false;
    SequenceHandle handle = host.StartSequence(Parent(log, *world, childGone, parentGone));
    world.Tick(2);
    EXPECT_EQ(log, (std::vector<std::string>{"child begins 0", "child ends 2", "parent resumes 2",
                                             "child begins 2"}));
    EXPECT_TRUE(childGone);  // the first child's frame is gone once the parent went on
    // Both children report to the same flag, so it is cleared to observe the second one.
    childGone = false;
    EXPECT_TRUE(handle.IsRunning());
    // Stopping the parent also destroys the child it is waiting for, so both guards fire at once.
    handle.Stop();
    EXPECT_TRUE(childGone);
    EXPECT_TRUE(parentGone);
    EXPECT_FALSE(handle.IsRunning());
    world.Tick(5);
    // Four lines as before: neither "child ends" nor "parent ends" is logged after the stop.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SequenceTest, StopsOnDeactivationDestructionAndStopAllButNotOnDisable) {
    enum class Cause { Deactivate, DeactivateParent, DestroyComponent, DestroyEntity, StopAll, Disable };
    // One way of interrupting a running sequence and what it should do. Deactivation and StopAll
    // destroy the coroutine's locals immediately, destruction does so later, and disabling the
    // component leaves the sequence running.
    struct Case {
        Cause cause;
        bool stops;
        bool localsGoAtOnce;  // false: at the end of the frame the destruction is due in
    };
    for (const Case c : {Case{Cause::Deactivate, true, true}, Case{Cause::DeactivateParent, true, true},
                         Case{Cause::DestroyComponent, true, false}, Case{Cause::DestroyEntity, true, false},
                         Case{Cause::StopAll, true, true}, Case{Cause::Disable, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.cause));
        // Each case gets its own world, since the causes leave entities inactive or destroyed.
        quill::test::TestWorld w;
        Entity& parent = w->CreateEntity("parent");
        Entity& child = parent.CreateChild("child");
        Host& owner = child.AddComponent<Host>();
        bool destroyed = false;
        int resumes = 0;
        SequenceHandle handle = owner.StartSequence(Forever(destroyed, resumes));
        w.Tick(1);
        ASSERT_EQ(resumes, 1);
        switch (c.cause) {
            case Cause::Deactivate:
                child.SetActive(false);
                break;
            case Cause::DeactivateParent:
                parent.SetActive(false);
                break;
            case Cause::DestroyComponent:
                w->Destroy(owner);
                break;
            case Cause::DestroyEntity:
                w->Destroy(child);
                break;
            case Cause::StopAll:
                owner.StopAllSequences();
                break;
            case Cause::Disable:
                owner.SetEnabled(false);
                break;
        }
        // Checked before any further tick, which is what separates immediate destruction of the
        // locals from deferred.
        EXPECT_EQ(destroyed, c.localsGoAtOnce);
        w.Tick(3);
        EXPECT_EQ(destroyed, c.stops);
        // One resume came before the cause. A sequence that survives gains one for each of the 3
        // ticks, making 4, and a fifth after the reactivation below.
        EXPECT_EQ(resumes, c.stops ? 1 : 4);
        EXPECT_EQ(handle.IsRunning(), !c.stops);
        if (c.cause == Cause::DestroyEntity) continue;  // the entity is gone
        // Coming back does not bring a stopped sequence back.
        child.SetActive(true);
        parent.SetActive(true);
        w.Tick(1);
        EXPECT_EQ(resumes, c.stops ? 1 : 5);
    }
}

namespace {
// Deactivates the entity that runs it while it is itself executing. It cannot be torn down in the
// middle of a statement, so step reaches 1 and the frame is destroyed at the second wait; step 2
// is never reached.
Sequence DeactivatesItsOwnEntity(Entity& e, bool& destroyed, int& step) {
    Guard guard{destroyed};
    co_await NextFrame();
    e.SetActive(false);
    step = 1;  // goes on up to its next suspension, as the usual engines do
    co_await NextFrame();
    step = 2;
}
}  // namespace

TEST_F(SequenceTest, SequenceStoppingItselfEndsAtItsNextSuspension) {
    bool destroyed = false;
    int step = 0;
    host.StartSequence(DeactivatesItsOwnEntity(entity, destroyed, step));
    world.Tick(1);
    EXPECT_EQ(step, 1);
    EXPECT_TRUE(destroyed);
    // Reactivating shows that the sequence was ended and not just paused.
    entity.SetActive(true);
    world.Tick(2);
    EXPECT_EQ(step, 1);
}

TEST_F(SequenceTest, StartingOnAnInactiveEntityRunsNothingAndWarns) {
    CapturingLogSink log;
    entity.SetActive(false);
    bool destroyed = false;
    int resumes = 0;
    SequenceHandle handle = host.StartSequence(Forever(destroyed, resumes));
    // The handle of a refused start reports not running, so callers can tell without reading the
    // log.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Count(LogLevel::Warning, "inactive"), 1);
    // The refused sequence is not kept for later either: activating the entity does not start it.
    entity.SetActive(true);
    world.Tick(2);
    EXPECT_EQ(resumes, 0);
}
