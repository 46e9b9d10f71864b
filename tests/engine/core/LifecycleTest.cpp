/*
 * Pins down which component hooks run, in which order and in which frame, as entities are created,
 * switched on and off, destroyed and moved between scenes. Recorder and StageProbe append to the
 * shared g_events list, and the tests compare that whole list, so an extra or missing call fails
 * as surely as a wrong order. Counter serves where the number of updates is enough. Tests usually
 * clear the list after their setup, so that it holds just the step under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
// Shared by the recorders and the stage probe, so one list shows the order across objects. It
// lives outside the world because hooks still write to it while a world is torn down.
std::vector<std::string> g_events;

/// Records every hook it receives as "name:Hook".
class Recorder : public Component {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { g_events.push_back(name_ + ":" + hook); }
    std::string name_;
};

/// Only overrides Update; counts calls.
class Counter : public Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

/// A world service that notes the stages it is called in.
class StageProbe : public WorldSystem {
public:
    void PhysicsStep(float) override { g_events.push_back("physics"); }
    void AfterPhysicsStep() override { g_events.push_back("afterPhysics"); }
    void FrameUpdate() override { g_events.push_back("sequences"); }
    void Render() override { g_events.push_back("render"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Drops what the previous test's world wrote while it was being destroyed, after that test's
    // body had ended.
    void SetUp() override { g_events.clear(); }
    quill::test::TestWorld world;
};

using Events = std::vector<std::string>;
}  // namespace

TEST_F(LifecycleTest, AwakeAndOnEnableAtOnceStartBeforeFirstUpdate) {
    world->CreateEntity("a").AddComponent<Recorder>("a");
    // Both hooks have run inside AddComponent, before any tick.
    EXPECT_EQ(g_events, (Events{"a:Awake", "a:OnEnable"}));
    g_events.clear();
    world.Tick(1, 0.001f);  // too short for a physics step
    EXPECT_EQ(g_events, (Events{"a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, FrameOrderWithFixedSteps) {
    world->Service<StageProbe>();
    world->CreateEntity("a").AddComponent<Recorder>("a");
    g_events.clear();
    // 0.045 s holds two steps of 0.02 s and carries 0.005 s over to the next tick. Start comes
    // ahead of the first FixedUpdate, not just ahead of Update.
    world.Tick(1, 0.045f);  // two physics steps of 0.02 s
    EXPECT_EQ(g_events, (Events{"a:Start", "a:FixedUpdate", "physics", "afterPhysics", "a:FixedUpdate", "physics",
                                "afterPhysics", "a:Update", "sequences", "a:LateUpdate", "render"}));
    g_events.clear();
    world.Tick(1, 0.016f);  // 0.005 + 0.016 = 0.021: one more step
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "physics"), 1);
}

TEST_F(LifecycleTest, PhysicsRunsFiftyStepsPerGameSecondAtAnyFrameRate) {
    for (float fps : {30.0f, 60.0f, 70.0f, 144.0f}) {
        quill::test::TestWorld w;
        // At 30 fps a frame of 0.033 s takes one or two steps, at 144 fps many frames take none;
        // the carried remainder must still bring the total to 1 / 0.02 = 50.
        w.TickSeconds(1.0, 1.0f / fps);
        EXPECT_EQ(w->GetTime().FixedStepCount(), 50u) << fps;
    }
}

TEST_F(LifecycleTest, TimeScaleSlowsGameTimeNotRealTime) {
    world->GetTime().SetTimeScale(0.5f);
    // 70 frames of 1/70 s make one real second, thus half a game second and 0.5 / 0.02 = 25 steps.
    world.Tick(70);
    EXPECT_NEAR(world->GetTime().UnscaledTime(), 1.0, 1e-5);
    EXPECT_NEAR(world->GetTime().GameTime(), 0.5, 1e-5);
    EXPECT_EQ(world->GetTime().FixedStepCount(), 25u);
    world->GetTime().SetTimeScale(0);
    world.Tick(10);
    // A scale of zero stops the fixed steps, yet frames go on counting: 70 + 10 = 80.
    EXPECT_EQ(world->GetTime().FixedStepCount(), 25u);
    EXPECT_EQ(world->GetTime().FrameCount(), 80u);
}

TEST_F(LifecycleTest, DisableAndDeactivate) {
    Entity& e = world->CreateEntity("a");
    auto& r = e.AddComponent<Recorder>("a");
    g_events.clear();
    r.SetEnabled(false);
    world.Tick();
    EXPECT_EQ(g_events, (Events{"a:OnDisable"}));  // Start waits until it runs
    g_events.clear();
    r.SetEnabled(true);
    // The component is enabled again, but its entity is off during the tick, so Start is still
    // held back.
    e.SetActive(false);
    world.Tick();
    e.SetActive(true);
    // Awake is not repeated; switching the component or its entity produces just the enable and
    // disable hooks.
    EXPECT_EQ(g_events, (Events{"a:OnEnable", "a:OnDisable", "a:OnEnable"}));
    g_events.clear();
    world.Tick(1, 0.001f);
    EXPECT_EQ(g_events, (Events{"a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveEntityWakesWhenActivated) {
    Entity& parent = world->CreateEntity("parent");
    parent.SetActive(false);
    Entity& child = parent.CreateChild("child");
    // The child's own flag is on, but its parent is off, so even Awake waits until the parent is
    // activated.
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(g_events.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(g_events, (Events{"c:Awake", "c:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotEnabled) {
    Entity& e = world->CreateEntity("a");
    e.SetActive(false);
    auto& r = e.AddComponent<Recorder>("a");
    // Switched off before it ever woke: activating the entity then brings Awake without OnEnable.
    r.SetEnabled(false);
    e.SetActive(true);
    EXPECT_EQ(g_events, (Events{"a:Awake"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    Entity& e = world->CreateEntity("a");
    e.AddComponent<Recorder>("a");
    Entity& child = e.CreateChild("b");
    child.AddComponent<Recorder>("b");
    WeakRef<Entity> handle(e);
    WeakRef<Entity> childHandle(child);
    world.Tick();
    g_events.clear();

    world->Destroy(e);
    EXPECT_FALSE(handle);       // handles read empty at once
    EXPECT_FALSE(childHandle);  // children go with their parent
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(world->EntityCount(), 2u);  // memory goes at the end of the frame
    world.Tick(1, 0.001f);
    // The parent's hooks come before the child's, and neither gets an Update in this tick,
    // although the memory was still there when it began.
    EXPECT_EQ(g_events, (Events{"a:OnDisable", "a:OnDestroy", "b:OnDisable", "b:OnDestroy"}));
    EXPECT_EQ(world->EntityCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheEntity) {
    Entity& e = world->CreateEntity("a");
    auto& counter = e.AddComponent<Counter>();
    auto& r = e.AddComponent<Recorder>("r");
    world->Destroy(r);
    world.Tick();
    // The lookup no longer finds the destroyed component, while its sibling keeps its address and
    // got its update in the same tick.
    EXPECT_EQ(e.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(e.GetComponent<Counter>(), &counter);
    EXPECT_EQ(counter.updates, 1);
    EXPECT_EQ(e.Components().size(), 1u);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void Update() override {
            // The check keeps it to one spawn; without it the pointer would move to a new counter
            // in each frame and its count would stay at 0.
            if (!spawned) spawned = &GetWorld().CreateEntity("late").AddComponent<Counter>();
        }
        Counter* spawned = nullptr;
    };
    auto& spawner = world->CreateEntity("s").AddComponent<Spawner>();
    world.Tick();
    ASSERT_NE(spawner.spawned, nullptr);
    // Created in the middle of the update pass, the counter is not visited by that same pass.
    EXPECT_EQ(spawner.spawned->updates, 0);
    world.Tick();
    EXPECT_EQ(spawner.spawned->updates, 1);
}

TEST_F(LifecycleTest, UpdateSkipsComponentsThatDoNotOverrideIt) {
    struct Plain : Component {};
    Entity& e = world->CreateEntity("a");
    e.AddComponent<Plain>();
    auto& c = e.AddComponent<Counter>();
    world.Tick(3);
    EXPECT_EQ(c.updates, 3);
}

TEST_F(LifecycleTest, FindFirstSkipsInactiveAndDestroyed) {
    Entity& a = world->CreateEntity("a");
    auto& first = a.AddComponent<Counter>();
    Entity& b = world->CreateEntity("b");
    auto& second = b.AddComponent<Counter>();
    // Both match, and the one added first is returned.
    EXPECT_EQ(world->FindFirst<Counter>(), &first);
    a.SetActive(false);
    EXPECT_EQ(world->FindFirst<Counter>(), &second);
    world->Destroy(b);
    // No tick has run since Destroy, so the search must skip b while it still sits in memory.
    EXPECT_EQ(world->FindFirst<Counter>(), nullptr);
    EXPECT_EQ(world->FindFirst<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ActivationEpochChangesWhenLeavingTheHierarchy) {
    Entity& parent = world->CreateEntity("p");
    Entity& child = parent.CreateChild("c");
    const uint32_t before = child.ActivationEpoch();
    parent.SetActive(false);
    parent.SetActive(true);
    // The child is active before and after, so the flag alone cannot show that it was off in
    // between; the changed epoch can.
    EXPECT_NE(child.ActivationEpoch(), before);
}

TEST_F(LifecycleTest, ScenesLoadByNameAndPersistentObjectsSurvive) {
    int built = 0;
    world->RegisterScene("4.Gameplay", [&](World& w, Scene& scene) {
        ++built;
        // Passing the scene puts the entity into the one being built.
        w.CreateEntity("level", &scene).AddComponent<Recorder>("level");
    });
    Entity& hub = world->CreateEntity("hub");
    hub.AddComponent<Recorder>("hub");
    world->DontDestroyOnLoad(hub);
    Entity& old = world->CreateEntity("old");
    WeakRef<Entity> oldHandle(old);

    CapturingLogSink log;
    // An unknown name is refused at the call, with an error that names it, instead of at the end
    // of the frame.
    EXPECT_FALSE(world->LoadScene("9.Missing"));
    EXPECT_EQ(log.Count(LogLevel::Error, "9.Missing"), 1);

    EXPECT_TRUE(world->LoadScene("4.Gameplay"));
    EXPECT_EQ(built, 0);  // applied at the end of the frame
    world.Tick();
    EXPECT_EQ(built, 1);
    // The entity of the previous scene went with it, while the hub lives on in a scene of its own.
    EXPECT_FALSE(oldHandle);
    EXPECT_EQ(world->ActiveScene().Name(), "4.Gameplay");
    EXPECT_EQ(hub.GetScene().Name(), "DontDestroyOnLoad");
    EXPECT_NE(world->FindFirst<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, WorldEndDestroysEverything) {
    {
        // The inner scope ends this world before the check. Clearing the list inside it removes
        // the creation hooks, so just the teardown remains.
        quill::test::TestWorld w;
        w->CreateEntity("a").AddComponent<Recorder>("a");
        g_events.clear();
    }
    EXPECT_EQ(g_events, (Events{"a:OnDisable", "a:OnDestroy"}));
}
