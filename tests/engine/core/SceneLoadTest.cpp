/*
 * Follows a scene that is built in the background, one stage per frame, and held until activation
 * is allowed. The fixture starts each test in "old" and registers "new", whose builders put their
 * probes into a shared list. Hooks go to g_events, so the tests can show that held entities stay
 * asleep, that activation wakes them together, and that an abandoned load leaves nothing behind.
 */
#include "engine/core/SceneLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
std::vector<std::string> g_events;

class Probe : public Component {
  public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    void Awake() override { g_events.push_back(name_ + ":Awake"); }
    void Start() override { g_events.push_back(name_ + ":Start"); }
    void Update() override { ++updates; }
    void OnDestroy() override { g_events.push_back(name_ + ":OnDestroy"); }
    int updates = 0;

  private:
    std::string name_;
};

/// "old" holds one probe; "new" is built in three stages, one probe each, the second stage's
/// entity switched on explicitly and given a child, as builders do.
class SceneLoadTest : public ::testing::Test {
  protected:
    SceneLoadTest() {
        g_events.clear();
        world->RegisterScene("old",
                             [](World& w, Scene&) { w.CreateEntity("old").AddComponent<Probe>("old"); });
        std::vector<World::SceneBuilder> stages;
        for (int i = 0; i < 3; ++i) {
            // Captures i by value because the builder runs long after the loop has ended.
            stages.push_back([this, i](World& w, Scene& scene) {
                Entity& e = w.CreateEntity("stage" + std::to_string(i));
                // No scene is passed to CreateEntity, so this checks that the entity lands in the
                // one under construction and not in the active one.
                EXPECT_EQ(&e.GetScene(), &scene);
                probes.push_back(&e.AddComponent<Probe>("stage" + std::to_string(i)));
                if (i == 1) {
                    // Switching an entity off and on would normally wake it; while the scene is
                    // held it must not.
                    e.SetActive(false);
                    e.SetActive(true);
                    e.CreateChild("child").AddComponent<Probe>("child");
                }
            });
        }
        world->RegisterScene("new", std::move(stages));
        world->LoadScene("old");
        // The load is applied at the end of the first tick, so the old probe gets its first update
        // in the second.
        world.Tick(2);
        g_events.clear();
    }
    // Finds the old probe even when new ones exist, since searches pass over held entities.
    Probe* OldProbe() { return world->FindFirst<Probe>(); }

    quill::test::TestWorld world;
    std::vector<Probe*> probes;
};
}  // namespace

TEST_F(SceneLoadTest, BuildsOneStagePerFrameHeldThenActivatesAtOnce) {
    std::shared_ptr<SceneLoad> load = world->LoadSceneAsync("new");
    ASSERT_TRUE(load);
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
    for (int frame = 1; frame <= 3; ++frame) {
        world.Tick();
        // Three stages share the 0.9 that stands for ready, 0.3 each; the rest comes with
        // activation.
        EXPECT_FLOAT_EQ(load->Progress(), 0.3f * static_cast<float>(frame));
    }
    // Ready and held: nothing of the new scene has woken, the old one runs on.
    world.Tick(10);
    EXPECT_FLOAT_EQ(load->Progress(), SceneLoad::kReadyProgress);
    EXPECT_FALSE(load->IsDone());
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(world->ActiveScene().Name(), "old");
    for (Probe* p : probes) EXPECT_EQ(p->updates, 0);
    EXPECT_EQ(world->FindAll<Probe>().size(), 1u);
    // One update from the fixture, three while building and ten while held.
    EXPECT_EQ(OldProbe()->updates, 14);

    load->SetAllowSceneActivation(true);
    world.Tick();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->WasAbandoned());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(world->ActiveScene().Name(), "new");
    EXPECT_EQ(world->Scenes().size(), 2u);
    // The old scene is destroyed before the new one wakes. The new entities then wake in the order
    // they were built, the child ahead of the next stage.
    EXPECT_EQ(g_events, (std::vector<std::string>{"old:OnDestroy", "stage0:Awake", "stage1:Awake",
                                                  "child:Awake", "stage2:Awake"}));
    world.Tick();
    // Activation came at the end of the previous tick, so this is the first update they get.
    for (Probe* p : probes) EXPECT_EQ(p->updates, 1);
}

TEST_F(SceneLoadTest, AllowedFromTheStartActivatesTheFrameAfterTheLastStage) {
    std::shared_ptr<SceneLoad> load = world->LoadSceneAsync("new");
    load->SetAllowSceneActivation(true);
    world.Tick(3);
    // Three ticks build the three stages; activation takes a fourth even when it was allowed from
    // the start.
    EXPECT_FALSE(load->IsDone());
    world.Tick();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(world->ActiveScene().Name(), "new");
}

TEST_F(SceneLoadTest, APlainLoadOrASecondBackgroundLoadAbandonsTheHeldScene) {
    std::shared_ptr<SceneLoad> first = world->LoadSceneAsync("new");
    world.Tick(2);
    world->LoadScene("old");
    world.Tick();
    // An abandoned load also reports done, so a caller that waits for IsDone does not wait
    // forever; WasAbandoned tells the two outcomes apart.
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(first->WasAbandoned());
    EXPECT_EQ(world->Scenes().size(), 2u);
    // The held entities never woke, so they have nothing to undo.
    EXPECT_EQ(g_events, (std::vector<std::string>{"old:OnDestroy", "old:Awake"}));

    // These pointers belong to entities that were destroyed with the abandoned scene.
    probes.clear();
    std::shared_ptr<SceneLoad> second = world->LoadSceneAsync("new");
    world.Tick(2);
    std::shared_ptr<SceneLoad> third = world->LoadSceneAsync("new");
    // Abandoned within the call itself, before the next tick.
    EXPECT_TRUE(second->WasAbandoned());
    third->SetAllowSceneActivation(true);
    world.Tick(4);
    EXPECT_TRUE(third->IsDone());
    EXPECT_EQ(world->Scenes().size(), 2u);
    // Three stage probes and the child; neither the old probe nor those of the second load are
    // left.
    EXPECT_EQ(world->FindAll<Probe>().size(), 4u);
}

TEST_F(SceneLoadTest, UnknownSceneIsALoggedErrorAndNoLoad) {
    CapturingLogSink log;
    EXPECT_EQ(world->LoadSceneAsync("nowhere"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "nowhere"), 1);
    world.Tick();
    EXPECT_EQ(world->ActiveScene().Name(), "old");
}

TEST_F(SceneLoadTest, AnEntityMadePersistentWhileHeldWakesAtOnce) {
    world->RegisterScene("keeper", [](World& w, Scene&) {
        Entity& e = w.CreateEntity("keeper");
        e.AddComponent<Probe>("keeper");
        // Takes the entity out of the held scene, so it no longer waits for an activation that is
        // never allowed here.
        w.DontDestroyOnLoad(e);
    });
    std::shared_ptr<SceneLoad> load = world->LoadSceneAsync("keeper");
    world.Tick();
    EXPECT_EQ(g_events, (std::vector<std::string>{"keeper:Awake"}));
}
