/*
 * Tests one-shot and repeating timers owned by a component or an entity. Callbacks change locals,
 * and the tests tick the world and compare counts, order and whether a handle is still pending.
 * They also fix how timers end: by firing, by cancelling, or with their owner.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/sequence/Timer.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
struct Owner : Component {};

class TimerTest : public ::testing::Test {
  protected:
    quill::test::TestWorld world;
    Entity& entity = world->CreateEntity("e");
    Owner& owner = entity.AddComponent<Owner>();
    TimerManager& timers = Timers(*world);
};
}  // namespace

TEST_F(TimerTest, OneShotFiresOnceThenIsNoLongerPending) {
    int calls = 0;
    Timer timer = timers.After(owner, 0.5f, [&] { ++calls; });
    EXPECT_TRUE(timer.IsPending());
    // At 70 frames per second 0.5 s is 35 frames, so this stops one frame early.
    world.Tick(34);
    EXPECT_EQ(calls, 0);
    world.Tick(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer.IsPending());
    timer.Cancel();  // an ended timer: nothing happens
    world.Tick(70);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, IntervalFiresEveryPeriodUntilCancelledEvenFromItsOwnCallback) {
    int calls = 0;
    // Declared on its own first, because the callback captures it by reference and cancels through
    // it later.
    Timer timer;
    timer = timers.Every(entity, 0.25f, [&] {
        if (++calls == 3) timer.Cancel();
    });
    world.TickSeconds(0.6);
    // Fired at 0.25 and 0.5. The third call, at 0.75, cancels the timer from inside its own
    // callback; otherwise 2.6 s would give 10 calls.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(timer.IsPending());
    world.TickSeconds(2.0);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(timer.IsPending());
}

TEST_F(TimerTest, TimersDieSilentlyWithTheirOwner) {
    int componentCalls = 0, entityCalls = 0;
    Entity& other = world->CreateEntity("other");
    Timer a = timers.After(owner, 0.1f, [&] { ++componentCalls; });
    Timer b = timers.Every(other, 0.1f, [&] { ++entityCalls; });
    world->Destroy(owner);
    world->Destroy(other);
    // Both timers stop being pending as soon as their owners are destroyed, before any tick.
    EXPECT_FALSE(a.IsPending());
    EXPECT_FALSE(b.IsPending());
    world.TickSeconds(1.0);
    EXPECT_EQ(componentCalls, 0);
    EXPECT_EQ(entityCalls, 0);
    EXPECT_EQ(timers.PendingCount(), 0u);
}

TEST_F(TimerTest, RealTimeTimersIgnoreTheTimeScale) {
    world->GetTime().SetTimeScale(0);
    int game = 0, real = 0;
    timers.Every(owner, 0.1f, [&] { ++game; });
    // The same period on both clocks; at time scale 0 only the real clock moves, giving 10 calls
    // in 1 s.
    timers.Every(
        owner, 0.1f, [&] { ++real; }, Clock::Real);
    world.TickSeconds(1.0);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 10);
}

TEST_F(TimerTest, SameDueTimeFiresInSchedulingOrderAndNewTimersWaitAFrame) {
    std::vector<int> order;
    timers.After(owner, 0.1f, [&] {
        order.push_back(1);
        // A zero delay set from inside a callback still waits for the next frame, so 3 is missing
        // from the first check. This keeps a timer that schedules itself again from looping within
        // one frame.
        timers.After(owner, 0, [&] { order.push_back(3); });
    });
    timers.After(owner, 0.1f, [&] { order.push_back(2); });
    world.TickSeconds(0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    world.Tick(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
