/*
 * Tests a list of object-and-method pairs that are called in the order added. Worker methods
 * append to the shared g_calls, so the tests compare the exact order of calls. The onStep hook
 * lets a test change the list, destroy an object or run the list again in the middle of a run,
 * which shows that a run works on a snapshot yet skips objects destroyed since.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/sequence/CallbackList.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
std::vector<std::string> g_calls;

struct Worker : Component {
    explicit Worker(std::string name) : name(std::move(name)) {}
    // Records the name before the hook runs, so calls made by a nested run appear after their
    // caller. The check matters because calling an empty std::function throws.
    void Step() {
        g_calls.push_back(name);
        if (onStep) onStep();
    }
    void Other() { g_calls.push_back(name + ".Other"); }
    std::string name;
    std::function<void()> onStep;
};

class CallbackListTest : public ::testing::Test {
  protected:
    // g_calls outlives the fixture, so entries from an earlier test must go first.
    void SetUp() override { g_calls.clear(); }
    using Calls = std::vector<std::string>;

    // Declared before a and b, whose initialisers create entities in it.
    quill::test::TestWorld world;
    Worker& a = world->CreateEntity("a").AddComponent<Worker>("a");
    Worker& b = world->CreateEntity("b").AddComponent<Worker>("b");
    CallbackList list;
};
}  // namespace

TEST_F(CallbackListTest, IdentityIsObjectAndOperationAndRemoveTakesTheLastOccurrence) {
    list.Add(a, &Worker::Step);
    list.Add(b, &Worker::Step);
    list.Add(&a, &Worker::Step);  // twice: runs twice
    list.Add(a, &Worker::Other);
    list.Run();
    EXPECT_EQ(g_calls, (Calls{"a", "b", "a", "a.Other"}));
    EXPECT_EQ(list.Count(), 4);

    g_calls.clear();
    // The list is a, b, a, a.Other. Taking the first match instead would leave b, a, a.Other.
    EXPECT_TRUE(list.Remove(a, &Worker::Step));  // the one after b
    list.Run();
    EXPECT_EQ(g_calls, (Calls{"a", "b", "a.Other"}));
    EXPECT_TRUE(list.Contains(a, &Worker::Step));
    EXPECT_TRUE(list.Remove(a, &Worker::Step));
    EXPECT_FALSE(list.Contains(a, &Worker::Step));
    EXPECT_TRUE(list.Contains(a, &Worker::Other));
    EXPECT_FALSE(list.Remove(a, &Worker::Step));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(CallbackListTest, RunGoesOverTheListAsItWasWhenItBegan) {
    Worker& c = world->CreateEntity("c").AddComponent<Worker>("c");
    list.Add(a, &Worker::Step);
    list.Add(b, &Worker::Step);
    a.onStep = [&] {
        list.Add(c, &Worker::Step);     // runs next time
        list.Remove(b, &Worker::Step);  // still runs this time
    };
    list.Run();
    EXPECT_EQ(g_calls, (Calls{"a", "b"}));
    a.onStep = nullptr;
    g_calls.clear();
    list.Run();
    EXPECT_EQ(g_calls, (Calls{"a", "c"}));
}

TEST_F(CallbackListTest, DestroyedObjectsAreNeverCalledAndAreDropped) {
    list.Add(a, &Worker::Step);
    list.Add(b, &Worker::Step);
    list.Add(b, &Worker::Other);
    world->Destroy(a);
    // The count drops as soon as Destroy returns, without waiting for a tick.
    EXPECT_EQ(list.Count(), 2);
    list.Run();
    EXPECT_EQ(g_calls, (Calls{"b", "b.Other"}));

    // Destroyed during a run, after the snapshot was taken: still not called.
    Worker& c = world->CreateEntity("c").AddComponent<Worker>("c");
    list.Add(c, &Worker::Step);
    b.onStep = [&] { world->Destroy(c); };
    g_calls.clear();
    list.Run();
    EXPECT_EQ(g_calls, (Calls{"b", "b.Other"}));
    EXPECT_EQ(list.Count(), 2);
    b.onStep = nullptr;
    world.Tick();  // the objects' memory goes; the list must not touch them again
    g_calls.clear();
    list.Run();
    EXPECT_EQ(g_calls, (Calls{"b", "b.Other"}));
}

TEST_F(CallbackListTest, ReentrantRunTakesItsOwnSnapshot) {
    list.Add(a, &Worker::Step);
    list.Add(b, &Worker::Step);
    int depth = 0;
    a.onStep = [&] {
        // Lets only the outermost call start a nested run; without it a would recurse without end.
        if (depth++ > 0) return;
        list.Add(b, &Worker::Other);  // seen by the nested run only
        list.Run();
    };
    list.Run();
    // The outer run holds a, b. Its a starts the nested run over a, b, b.Other, and then the outer
    // run finishes with its own b.
    EXPECT_EQ(g_calls, (Calls{"a", "a", "b", "b.Other", "b"}));
}
