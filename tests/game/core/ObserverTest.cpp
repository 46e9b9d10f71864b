/*
 * Checks how Observer delivers notices to the components listed under a topic name. Entries are
 * kept in a list that allows duplicates, and an entry is matched by component and method together.
 * The delicate cases are lists that change while a notice is under way and listeners whose entity
 * has been destroyed. The observer is shared through its singleton, and game::ResetRunState()
 * brings an empty one.
 */
#include "game/core/Observer.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "game/core/Singleton.h"
#include "tests/game/core/CoreFixture.h"

namespace quill {
namespace {

using test::CoreFixture;

struct Listener : engine::Component {
    // The pointer form of any_cast gives null for empty data or another type, so `last` then keeps
    // its old value instead of throwing.
    void OnEnemyDead(const std::any& data) {
        ++calls;
        if (const int* n = std::any_cast<int>(&data)) last = *n;
        // Removal builds a new CallBackObserver, which works because entries compare by what they
        // refer to, not by identity.
        if (leaveOnCall)
            Observer::Instance().RemoveObserver("EnemyDead", CallBackObserver(*this, &Listener::OnEnemyDead));
    }
    void OnOther(const std::any&) { ++others; }
    int calls = 0;
    int others = 0;
    int last = -1;
    bool leaveOnCall = false;
};

using ObserverTest = CoreFixture;

TEST_F(ObserverTest, UnknownTopicGetsAnEmptyListAndCallsNothing) {
    Observer& observer = Singleton<Observer>::Instance();
    EXPECT_EQ(&observer, &Observer::Instance());
    EXPECT_FALSE(observer.HasTopic("ClickSkillNote"));
    // The notice itself creates the topic, with an empty list: HasTopic turns true though nobody
    // was added.
    observer.Notify("ClickSkillNote");
    EXPECT_TRUE(observer.HasTopic("ClickSkillNote"));
    EXPECT_EQ(observer.CountObservers("ClickSkillNote"), 0);
}

TEST_F(ObserverTest, DuplicatesRunTwiceAndRemovalTakesTheFirst) {
    auto& a = world->CreateEntity("a").AddComponent<Listener>();
    auto& b = world->CreateEntity("b").AddComponent<Listener>();
    Observer& observer = Observer::Instance();
    const CallBackObserver onA(a, &Listener::OnEnemyDead);
    observer.AddObserver("EnemyDead", onA);
    observer.AddObserver("EnemyDead", CallBackObserver(b, &Listener::OnEnemyDead));
    observer.AddObserver("EnemyDead", onA);
    observer.AddObserver("EnemyDead", CallBackObserver(a, &Listener::OnOther));

    // The list is now a, b, a and a's OnOther, so one notice makes two calls of OnEnemyDead on a
    // and one on b.
    observer.Notify("EnemyDead", 42);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(a.last, 42);
    EXPECT_EQ(a.others, 1);
    EXPECT_EQ(b.calls, 1);

    observer.RemoveObserver("EnemyDead", CallBackObserver(a, &Listener::OnEnemyDead));
    // Both b and OnOther occur in the list, but not in the same entry.
    observer.RemoveObserver("EnemyDead", CallBackObserver(b, &Listener::OnOther));  // not there: nothing
    EXPECT_EQ(observer.CountObservers("EnemyDead"), 3);
    observer.Notify("EnemyDead");
    EXPECT_EQ(a.calls, 3);
    EXPECT_EQ(a.last, 42);  // no data this time
    EXPECT_EQ(b.calls, 2);
}

TEST_F(ObserverTest, LeavingDuringANoticeAndDestroyedListeners) {
    auto& a = world->CreateEntity("a").AddComponent<Listener>();
    auto& b = world->CreateEntity("b").AddComponent<Listener>();
    a.leaveOnCall = true;
    Observer& observer = Observer::Instance();
    observer.AddObserver("EnemyDead", CallBackObserver(a, &Listener::OnEnemyDead));
    observer.AddObserver("EnemyDead", CallBackObserver(b, &Listener::OnEnemyDead));
    observer.Notify("EnemyDead", 1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);  // the notice went over the list as it was
    EXPECT_EQ(observer.CountObservers("EnemyDead"), 1);

    // Destroying the entity does not need a RemoveObserver call: the next notice finds the dead
    // listener and takes its entry out, leaving 0.
    world->Destroy(b.GetEntity());
    observer.Notify("EnemyDead", 2);  // b is dropped, never called
    EXPECT_EQ(observer.CountObservers("EnemyDead"), 0);
    world.Tick();
}

TEST_F(ObserverTest, ResetRunStateGivesAFreshObserver) {
    auto& a = world->CreateEntity("a").AddComponent<Listener>();
    Observer::Instance().AddObserver("EnemyDead", CallBackObserver(a, &Listener::OnEnemyDead));
    game::ResetRunState();
    EXPECT_EQ(Observer::Instance().CountObservers("EnemyDead"), 0);
}

}  // namespace
}  // namespace quill
