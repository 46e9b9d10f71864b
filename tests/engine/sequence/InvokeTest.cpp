/*
 * Tests named delayed and repeating calls on a Behaviour. The callbacks count into locals, and the
 * tests advance the world by frames or seconds and compare the counts. Together they cover the
 * time scale, cancelling by name or all at once, and what ends a pending call.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/sequence/Behaviour.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
struct Host : Behaviour {};

class InvokeTest : public ::testing::Test {
  protected:
    quill::test::TestWorld world;
    Entity& entity = world->CreateEntity("e");
    Host& host = entity.AddComponent<Host>();
};
}  // namespace

TEST_F(InvokeTest, InvokeCallsOnceAfterItsDelayOnGameTime) {
    int calls = 0;
    // At half speed 35 frames of 1/70 s last 0.5 s but add just 0.25 s of game time, so frame 34
    // is still too early.
    world->GetTime().SetTimeScale(0.5f);
    host.Invoke("CheckLayer", 0.25f, [&] { ++calls; });
    EXPECT_TRUE(host.IsInvoking("CheckLayer"));
    EXPECT_FALSE(host.IsInvoking("Other"));
    world.Tick(34);  // 0.25 s of game time = 35 frames at half speed
    EXPECT_EQ(calls, 0);
    world.Tick(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.IsInvoking("CheckLayer"));
    EXPECT_FALSE(host.IsInvoking());
    world.Tick(100);
    EXPECT_EQ(calls, 1);
}

TEST_F(InvokeTest, InvokeRepeatingKeepsItsRhythmUntilCancelledByName) {
    int ticks = 0, others = 0;
    host.InvokeRepeating("Tick", 0.1f, 0.2f, [&] { ++ticks; });
    host.InvokeRepeating("Other", 0.5f, 0.5f, [&] { ++others; });
    world.TickSeconds(1.0);
    EXPECT_EQ(ticks, 5);  // 0.1, 0.3, 0.5, 0.7, 0.9
    // Due at 0.5 and 1.0; a call due right at the end of the ticked span counts. The next second
    // adds 1.5 and 2.0, making 4.
    EXPECT_EQ(others, 2);
    host.CancelInvoke("Tick");
    EXPECT_FALSE(host.IsInvoking("Tick"));
    EXPECT_TRUE(host.IsInvoking("Other"));
    EXPECT_TRUE(host.IsInvoking());
    world.TickSeconds(1.0);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(others, 4);
    // Without a name it cancels whatever is still pending, here "Other".
    host.CancelInvoke();
    EXPECT_FALSE(host.IsInvoking());
    world.TickSeconds(1.0);
    EXPECT_EQ(others, 4);
}

TEST_F(InvokeTest, InvokesKeepRunningWhileInactiveAndDieWithTheComponent) {
    int calls = 0;
    host.InvokeRepeating("Tick", 0, 0.1f, [&] { ++calls; });
    // Neither an inactive entity nor a disabled component holds the calls back.
    entity.SetActive(false);
    host.SetEnabled(false);
    world.TickSeconds(0.35);
    EXPECT_EQ(calls, 4);  // 0, 0.1, 0.2, 0.3
    world->Destroy(host);
    // The calls are gone as soon as Destroy returns, before another frame runs.
    EXPECT_FALSE(host.IsInvoking());
    world.TickSeconds(1.0);
    EXPECT_EQ(calls, 4);
}
