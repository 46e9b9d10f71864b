#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using quill::test::Get;
using quill::test::PhysicsScene;
using Events = PhysicsScene::Events;

namespace {

// One scene, one change: the events the first steps report, the events the change reports at once
// (before any further step), and the events of the steps after it.
struct EventCase {
    const char* name;
    std::function<void(PhysicsScene&)> build;
    std::function<void(PhysicsScene&)> change;
    Events afterBuild;
    Events atChange;
    Events afterChange;
};

Entity& Named(PhysicsScene& s, const char* name) {
    for (Transform* root : s.world->ActiveScene().Roots()) {
        if (root->GetEntity().Name() == name) return root->GetEntity();
    }
    throw std::runtime_error(name);
}

void Nothing(PhysicsScene&) {}

const EventCase kCases[] = {
    {"DynamicInsideStaticSensorThenTeleportedOut",
     [](PhysicsScene& s) {
         s.Area("pad", {0, 0});
         s.Mover("chef", {0, 0});
     },
     [](PhysicsScene& s) {
         Named(s, "chef").GetTransform().SetPosition({10, 0, 0});
     },
     {"pad:enter:chef", "chef:enter:pad"},
     {},
     {"pad:exit:chef", "chef:exit:pad"}},

    {"SensorAgainstSensor",
     [](PhysicsScene& s) {
         s.Area("zone", {0, 0});
         s.Mover("reach", {0.5f, 0}, BodyType::Dynamic, true);
     },
     Nothing,
     {"zone:enter:reach", "reach:enter:zone"},
     {},
     {}},

    // Box2D reports a contact only when one of the bodies is dynamic.
    {"KinematicAgainstStaticOrKinematicReportsNothing",
     [](PhysicsScene& s) {
         s.Area("pad", {0, 0});
         s.Mover("cart", {0, 0}, BodyType::Kinematic);
         s.Mover("cart2", {0.2f, 0}, BodyType::Kinematic, true);
     },
     Nothing,
     {},
     {},
     {}},

    {"ColliderSwitchedOffInsideReportsExitAtOnceAndEnterWhenBack",
     [](PhysicsScene& s) {
         s.Area("pad", {0, 0});
         s.Mover("chef", {0, 0});
     },
     [](PhysicsScene& s) {
         Get<CircleCollider>(Named(s, "chef")).SetEnabled(false);
         EXPECT_EQ(s.Take(), (Events{"pad:exit:chef", "chef:exit:pad"}));
         s.Steps(2);
         EXPECT_EQ(s.Take(), Events{});
         Get<CircleCollider>(Named(s, "chef")).SetEnabled(true);
     },
     {"pad:enter:chef", "chef:enter:pad"},
     {},
     {"pad:enter:chef", "chef:enter:pad"}},

    {"AreaSwitchedOnAroundRestingBody",
     [](PhysicsScene& s) {
         s.Mover("chef", {0, 0});
         s.Area("pad", {0, 0}).GetComponent<BoxCollider>()->SetEnabled(false);
     },
     [](PhysicsScene& s) { Get<BoxCollider>(Named(s, "pad")).SetEnabled(true); },
     {},
     {},
     {"chef:enter:pad", "pad:enter:chef"}},

    {"BodySwitchedOffAndOn",
     [](PhysicsScene& s) {
         s.Area("pad", {0, 0});
         s.Mover("chef", {0, 0});
     },
     [](PhysicsScene& s) {
         Get<Body>(Named(s, "chef")).SetSimulated(false);
         EXPECT_EQ(s.Take(), (Events{"pad:exit:chef", "chef:exit:pad"}));
         Get<Body>(Named(s, "chef")).SetSimulated(true);
     },
     {"pad:enter:chef", "chef:enter:pad"},
     {},
     {"pad:enter:chef", "chef:enter:pad"}},

    {"EntityDeactivatedInsideHearsItsOwnExit",
     [](PhysicsScene& s) {
         s.Area("pad", {0, 0});
         s.Mover("guest", {0, 0});
     },
     [](PhysicsScene& s) { Named(s, "guest").SetActive(false); },
     {"pad:enter:guest", "guest:enter:pad"},
     {"pad:exit:guest", "guest:exit:pad"},
     {}},

    {"AreaDeactivatedAroundBody",
     [](PhysicsScene& s) {
         s.Area("pad", {0, 0});
         s.Mover("guest", {0, 0});
     },
     [](PhysicsScene& s) { Named(s, "pad").SetActive(false); },
     {"pad:enter:guest", "guest:enter:pad"},
     {"pad:exit:guest", "guest:exit:pad"},
     {}},

    {"EntityDestroyedInsideReportsExitToTheOtherSide",
     [](PhysicsScene& s) {
         s.Area("pad", {0, 0});
         s.Mover("drop", {0, 0});
     },
     [](PhysicsScene& s) { Named(s, "drop").Destroy(); },
     {"pad:enter:drop", "drop:enter:pad"},
     {},
     {"pad:exit:drop"}},

    {"AreaMovedByCodeOntoRestingBody",
     [](PhysicsScene& s) {
         s.Area("pad", {5, 0});
         s.Mover("chef", {0, 0});
     },
     [](PhysicsScene& s) {
         Named(s, "pad").GetTransform().SetPosition({0.5f, 0, 0});
     },
     {},
     {},
     {"pad:enter:chef", "chef:enter:pad"}},

    {"LayersThatDoNotMeetReportNothingAndExitWhenTheTableChanges",
     [](PhysicsScene& s) {
         s.Area("pad", {0, 0}).SetLayer(3);
         s.Mover("chef", {0, 0}).SetLayer(4);
         s.Area("wall", {0, 0}).SetLayer(5);
         s.Physics().IgnoreLayerCollision(4, 5);
     },
     [](PhysicsScene& s) {
         s.Physics().IgnoreLayerCollision(3, 4);
         s.Physics().SetLayersCollide(4, 5, true);
     },
     {"pad:enter:chef", "chef:enter:pad"},
     {},
     {"pad:exit:chef", "chef:exit:pad", "chef:enter:wall", "wall:enter:chef"}},

    {"EntityMovedToAnIgnoredLayer",
     [](PhysicsScene& s) {
         s.Physics().IgnoreLayerCollision(0, 7);
         s.Area("pad", {0, 0});
         s.Mover("chef", {0, 0});
     },
     [](PhysicsScene& s) { Named(s, "chef").SetLayer(7); },
     {"pad:enter:chef", "chef:enter:pad"},
     {},
     {"pad:exit:chef", "chef:exit:pad"}},
};

class PhysicsEventTable : public ::testing::TestWithParam<EventCase> {};

TEST_P(PhysicsEventTable, Reports) {
    const EventCase& c = GetParam();
    PhysicsScene s;
    c.build(s);
    s.Steps(3);
    EXPECT_EQ(s.Take(), c.afterBuild) << "after the scene was built";
    c.change(s);
    EXPECT_EQ(s.Take(), c.atChange) << "at the change";
    s.Steps(3);
    EXPECT_EQ(s.Take(), c.afterChange) << "after the change";
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsEventTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsEvents, DynamicCrossingSensorEntersOnceAndExitsOnce) {
    PhysicsScene s;
    s.Area("pad", {0, 0});
    Entity& chef = s.Mover("chef", {-3, 0});
    Get<Body>(chef).SetVelocity({5, 0});
    s.Steps(10);  // 1 m in: the circle's edge reaches the pad at 1.5 m
    EXPECT_EQ(s.Take(), Events{});
    s.Steps(50);
    EXPECT_EQ(s.Take(), (Events{"pad:enter:chef", "chef:enter:pad", "pad:exit:chef", "chef:exit:pad"}));
}

TEST(PhysicsEvents, ChildTriggerMovesWithItsParentsBodyAndBothEntitiesHear) {
    PhysicsScene s;
    s.Area("shelf", {6, 0});
    Entity& chef = s.Mover("chef", {0, 0});
    Entity& reach = chef.CreateChild("reach");
    reach.AddComponent<quill::test::EventRecorder>(s.log);
    reach.GetTransform().SetLocalPosition({2, 0, 0});
    auto& area = reach.AddComponent<CircleCollider>(1.0f);
    area.SetTrigger(true);
    s.Steps(1);
    EXPECT_EQ(area.AttachedBody(), chef.GetComponent<Body>());
    EXPECT_EQ(s.Physics().BodyCount(), 2);  // the chef's and the shelf's own

    Get<Body>(chef).SetVelocity({4, 0});
    s.Steps(30);  // 2.4 m: the reach (1..3 at first) is over the shelf (5..7); the chef is not
    EXPECT_EQ(s.Take(), (Events{"shelf:enter:reach", "reach:enter:shelf", "chef:enter:shelf"}));
    EXPECT_NEAR(reach.GetTransform().Position().x, 4.4f, 0.01f);
}

TEST(PhysicsEvents, SolidFenceStopsADynamicCircleAndReportsOneCollision) {
    PhysicsScene s;
    s.Area("fence", {3, 0}, {1, 6}, false);
    Entity& guest = s.Mover("guest", {0, 0});
    Get<Body>(guest).SetVelocity({5, 0});
    s.Steps(50);
    EXPECT_EQ(s.Take(), (Events{"fence:hit:guest", "guest:hit:fence"}));
    // Fence face at 2.5, circle radius 0.5: stopped at 2 (within Box2D's slop).
    EXPECT_NEAR(guest.GetTransform().Position().x, 2.0f, 0.02f);
}

TEST(PhysicsEvents, CollidersAndBodiesAddedInAnyOrderEndUpAttached) {
    PhysicsScene s;
    s.Area("pad", {4, 0});
    // Collider first: it starts on a static body of its own.
    Entity& chef = s.Make("chef", {0, 0});
    auto& circle = chef.AddComponent<CircleCollider>(0.5f);
    Entity& hand = chef.CreateChild("hand");
    hand.GetTransform().SetLocalPosition({1, 0, 0});
    auto& handArea = hand.AddComponent<CircleCollider>(0.25f);
    handArea.SetTrigger(true);
    s.Steps(1);
    EXPECT_EQ(circle.AttachedBody(), nullptr);
    EXPECT_EQ(s.Physics().BodyCount(), 3);

    auto& body = chef.AddComponent<Body>();
    s.Steps(1);
    EXPECT_EQ(circle.AttachedBody(), &body);
    EXPECT_EQ(handArea.AttachedBody(), &body);
    EXPECT_EQ(body.Colliders().size(), 2u);
    EXPECT_EQ(s.Physics().BodyCount(), 2);

    body.SetVelocity({5, 0});
    s.Steps(30);  // 3 m: the hand (edge at 1.25) and then the chef (edge at 0.5) reach the pad at 3
    EXPECT_EQ(s.Take(), (Events{"pad:enter:hand", "chef:enter:pad", "pad:enter:chef", "chef:enter:pad"}));

    // Without its body the collider falls back to a static body where it stands.
    s.world->Destroy(body);
    s.Steps(1);
    EXPECT_EQ(circle.AttachedBody(), nullptr);
    EXPECT_TRUE(circle.IsAttached());
    EXPECT_EQ(s.Physics().BodyCount(), 3);
}

TEST(PhysicsEvents, ReparentedTriggerFollowsItsNewBodyAndLeavesItWhenReparentedAway) {
    PhysicsScene s;
    s.Area("pad", {0, 5});
    Entity& chef = s.Mover("chef", {0, 0});
    Entity& tray = s.Make("tray", {3, 0});
    auto& area = tray.AddComponent<CircleCollider>(0.5f);
    area.SetTrigger(true);
    Entity& shelf = s.Make("shelf", {-5, 0});
    s.Steps(1);
    EXPECT_EQ(area.AttachedBody(), nullptr);

    tray.GetTransform().SetParent(&chef.GetTransform());
    s.Steps(1);
    EXPECT_EQ(area.AttachedBody(), chef.GetComponent<Body>());
    Get<Body>(chef).SetVelocity({0, 5});
    s.Steps(25);  // 2.5 m up, the tray (still 3 m to the side) does not reach the pad yet
    EXPECT_EQ(s.Take(), Events{});
    Get<Body>(chef).SetVelocity({0, 0});
    tray.GetTransform().SetLocalPosition({0.5f, 2, 0});  // moved within the chef: onto the pad
    s.Steps(2);
    EXPECT_EQ(s.Take(), (Events{"pad:enter:tray", "tray:enter:pad", "chef:enter:pad"}));

    tray.GetTransform().SetParent(&shelf.GetTransform());  // no body up there: a static one of its own
    s.Steps(2);
    EXPECT_EQ(area.AttachedBody(), nullptr);
    EXPECT_EQ(s.Take(), (Events{"pad:exit:tray", "tray:exit:pad", "chef:exit:pad"}));
    EXPECT_EQ(s.Physics().BodyCount(), 3);
}

// Handlers that destroy and deactivate things while the events of one step are being delivered.
class Collector : public Component {
  public:
    void OnTriggerEnter(Collider& other) override {
        if (other.CompareTag("DropObject")) other.GetEntity().Destroy();
        if (other.CompareTag("Guest")) other.GetEntity().SetActive(false);
    }
};

TEST(PhysicsEvents, HandlersThatDestroyOrDeactivateDuringDeliveryKeepEnterAndExitPaired) {
    PhysicsScene s;
    s.Area("bin", {0, 0}).AddComponent<Collector>();
    s.Area("pad", {0, 0});
    s.Mover("drop", {0, 0}).SetTag("DropObject");
    s.Mover("guest", {0.1f, 0}).SetTag("Guest");
    s.Steps(3);
    const Events log = s.Take();
    // Whatever the bin handled first, every exit closes an enter delivered before it, and the
    // pad never hears of a drop that was gone before its turn.
    for (const char* other : {"drop", "guest"}) {
        for (const char* side : {"bin", "pad"}) {
            const std::string enter = std::string(side) + ":enter:" + other;
            const std::string exit = std::string(side) + ":exit:" + other;
            const auto e = std::find(log.begin(), log.end(), enter);
            const auto x = std::find(log.begin(), log.end(), exit);
            EXPECT_EQ(std::count(log.begin(), log.end(), enter), std::count(log.begin(), log.end(), exit))
                << enter;
            if (x != log.end()) {
                EXPECT_LT(e - log.begin(), x - log.begin()) << exit;
            }
        }
    }
    EXPECT_NE(std::find(log.begin(), log.end(), "bin:exit:drop"), log.end());
    // Box2D lists the bin's contacts first here: the drop is gone before the pad's turn.
    EXPECT_EQ(std::find(log.begin(), log.end(), "pad:enter:drop"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "pad:exit:drop"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "guest:exit:bin"), log.end());
    s.Steps(3);
    EXPECT_EQ(s.Take(), Events{});
}

TEST(PhysicsEvents, EventLoggerWritesEnterAndExitLines) {
    CapturingLogSink sink;
    PhysicsScene s;
    s.Area("pad", {0, 0}).AddComponent<PhysicsEventLogger>();
    Entity& chef = s.Mover("chef", {0, 0});
    s.Steps(1);
    chef.SetActive(false);
    EXPECT_TRUE(sink.Contains("enter pad chef"));
    EXPECT_TRUE(sink.Contains("exit pad chef"));
}

}  // namespace

// More pairs touching at once than the first sizes of the set of entered pairs hold, left and
// re-entered in an interleaved order: every exit closes the one enter of its pair, none is lost or
// doubled while the set grows and its runs close up.
TEST(PhysicsEvents, ManyPairsEnteredAtOnceEachExitOnceInAnyOrder) {
    constexpr int kMovers = 90;
    PhysicsScene s;
    s.Area("pad", {0, 0}, {20, 20});
    auto inside = [](int i) {
        return Vec2(static_cast<float>(i % 10) * 1.5f - 7, static_cast<float>(i / 10) * 1.5f - 7);
    };
    std::vector<Entity*> movers;
    for (int i = 0; i < kMovers; ++i)
        movers.push_back(&s.Mover("m" + std::to_string(i), inside(i), BodyType::Dynamic, true, 0.2f));
    // Moves every other mover (from `first` on) into the pad or far out of it.
    auto place = [&](int first, bool in) {
        for (int i = first; i < kMovers; i += 2)
            movers[static_cast<size_t>(i)]->GetTransform().SetPosition(Vec3(in ? inside(i) : Vec2(60, 60)));
    };
    // Every side's enters and exits must alternate, an enter first; `entered` holds
    // "self:other" while entered.
    std::set<std::string> entered;
    int unpaired = 0;
    // The pad's lines of the steps since the last call, sorted; every line is checked for pairing.
    auto padHeard = [&] {
        Events out;
        for (const std::string& e : s.Take()) {
            const size_t first = e.find(':');
            const size_t second = e.find(':', first + 1);
            const std::string side = e.substr(0, first) + e.substr(second);
            const bool enter = e.compare(first + 1, second - first - 1, "enter") == 0;
            if (enter ? !entered.insert(side).second : entered.erase(side) != 1) ++unpaired;
            if (e.rfind("pad:", 0) == 0) out.push_back(e);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    // "pad:<what>:m<i>" for i = first, first + stride, ..., added to `to`, sorted.
    auto lines = [](Events to, const char* what, int first, int stride) {
        for (int i = first; i < kMovers; i += stride)
            to.push_back(std::string("pad:") + what + ":m" + std::to_string(i));
        std::sort(to.begin(), to.end());
        return to;
    };
    s.Steps(1);
    EXPECT_EQ(padHeard(), lines({}, "enter", 0, 1));
    place(1, false);
    s.Steps(1);
    EXPECT_EQ(padHeard(), lines({}, "exit", 1, 2));
    place(1, true);
    place(0, false);
    s.Steps(1);
    EXPECT_EQ(padHeard(), lines(lines({}, "enter", 1, 2), "exit", 0, 2));
    place(1, false);
    s.Steps(1);
    EXPECT_EQ(padHeard(), lines({}, "exit", 1, 2));
    s.Steps(3);
    EXPECT_EQ(padHeard(), Events{});
    EXPECT_EQ(unpaired, 0);
    // All of them now stand on one spot, each touching every other one.
    EXPECT_EQ(entered.size(), static_cast<size_t>(kMovers * (kMovers - 1)));
}
