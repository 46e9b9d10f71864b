/*
 * Follows guests from the pool through the small walk graph of the fixture, where areas count
 * arrivals and never serve, so a guest stays put after it arrives. A guest is given a start node
 * and a destination, asks each node for the next hop, walks that leg in physics steps with its
 * collider off, and snaps onto the target point. Arrival hands it to the area's queue, or back to
 * the pool at the spawn zone. The tests also cover drawing order, guest types and the jumps near
 * the chef.
 */
#include "game/guests/GuestController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/physics/Collider.h"
#include "game/core/SpriteConfig.h"
#include "tests/game/guests/GuestFixture.h"

namespace quill::test {
namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;

class GuestTest : public GuestFixture {
  protected:
    // The collider is off during a leg and on while the guest stands, so this also tells whether
    // others can push it.
    bool BodyOn(const GuestController& guest) const { return guest.Collider_->Enabled(); }
    engine::Vec3 At(const GuestController& guest) const { return guest.GetTransform().Position(); }
    // Borders count as inside. The shelf node at (3, 0) with size 2 x 1 accepts x from 2 to 4 and
    // y from -0.5 to 0.5.
    static bool Inside(engine::Vec3 p, const MapNode* node) {
        const engine::Vec3 c = node->GetTransform().Position();
        return std::abs(p.x - c.x) <= node->BoxSize_.x * 0.5f &&
               std::abs(p.y - c.y) <= node->BoxSize_.y * 0.5f;
    }
    uint64_t Steps() { return W().GetTime().FixedStepCount(); }
};

TEST_F(GuestTest, SentToTheNodeItStandsOnItQueuesAtOnceAndKeepsItsDrawingOrderByHeight) {
    MapNode* box = nodes.ShelfWaitingBoxes[0];
    GuestController& guest = GuestOn(box);
    guest.SetFunctionalZone(box, shelf);

    EXPECT_EQ(shelf->arrivals, 1) << "no walk, no frame of delay";
    EXPECT_EQ(shelf->CurrentGuest(), &guest);
    EXPECT_FALSE(guest.Walking());
    EXPECT_TRUE(guest.CheckingChef());
    EXPECT_TRUE(BodyOn(guest));
    EXPECT_EQ(At(guest), box->GetTransform().Position());

    // Physics may push a standing guest: every 0.5 s its drawing order follows its height.
    guest.GetTransform().SetPosition(engine::Vec3(3, -1.234f, 0));
    world.TickSeconds(0.52);
    // The order fits 4000 - 100 * y: y = -1.234 gives 4123.4, cut to 4123, and y = 0.5 gives 3950.
    // A guest lower on the screen gets the higher number and is drawn in front.
    EXPECT_EQ(guest.Render_->SortingOrder(), 4123);
    guest.GetTransform().SetPosition(engine::Vec3(3, 0.5f, 0));
    world.TickSeconds(0.5);
    EXPECT_EQ(guest.Render_->SortingOrder(), 3950);
}

TEST_F(GuestTest, WalksAtOneUnitPerStepSecondSnapsOntoACorridorCentreAndStartsTheNextLegAFrameLater) {
    GuestController& guest = GuestOn(nodes.Entry);
    MapNode* hall = nodes.Find("Hall");
    guest.SetFunctionalZone(nodes.Entry, shelf);
    ASSERT_TRUE(guest.Walking());
    EXPECT_EQ(guest.CurrentDesNode(), hall);
    EXPECT_EQ(guest.DesPoint(), engine::Vec3(0, 0, 0)) << "a Straight entry aims at the exact centre";

    // On the way up: 1 unit per second of physics steps, body off, drawn by height.
    const uint64_t start = Steps();
    world.TickSeconds(1.5);
    const float walked = At(guest).y - (-4.0f);
    // Compared with the physics steps that really ran, since 1.5 s of frames need not hold exactly
    // 1.5 s of steps.
    EXPECT_NEAR(walked, kStep * static_cast<float>(Steps() - start), 1e-4f);
    EXPECT_FALSE(BodyOn(guest));
    EXPECT_EQ(guest.Render_->SortingOrder(), GuestController::SortingOrderAt(At(guest).y));
    EXPECT_FALSE(guest.Render_->FlipX());

    // The step that would reach the centre puts the guest exactly on it and ends the leg.
    ASSERT_TRUE(world.TickUntil([&] { return !guest.Walking(); }));
    EXPECT_EQ(At(guest), engine::Vec3(0, 0, 0));
    EXPECT_TRUE(BodyOn(guest));
    // The start node changes when the next leg begins, not on arrival, so for this frame the guest
    // stands on the hall while still naming the entry.
    EXPECT_EQ(guest.StartNode(), nodes.Entry);
    world.Tick();  // Still the frame after the snap: nothing until its end.
    EXPECT_TRUE(guest.Walking()) << "the next leg one frame later";
    EXPECT_EQ(guest.StartNode(), hall);
    EXPECT_EQ(guest.CurrentDesNode(), nodes.ShelfWaitingBoxes[0]);
    EXPECT_EQ(At(guest), engine::Vec3(0, 0, 0))
        << "the first step of the leg comes with the next physics step";
    EXPECT_TRUE(Inside(guest.DesPoint(), nodes.ShelfWaitingBoxes[0]));

    ASSERT_TRUE(world.TickUntil([&] { return shelf->arrivals == 1; }));
    EXPECT_EQ(At(guest), guest.DesPoint());
    EXPECT_FALSE(guest.Render_->FlipX()) << "it walked right";
}

TEST_F(GuestTest, ARandomNodeGivesAFreshPointOnEveryPassAndAWalkLeftMirrorsTheGuest) {
    MapNode* box = nodes.ShelfWaitingBoxes[0];
    GuestController& guest = GuestOn(nodes.Find("Hall"));
    guest.SetFunctionalZone(nodes.Find("Hall"), shelf);
    // Copied by value, because the later legs replace the guest's target point.
    const engine::Vec3 first = guest.DesPoint();
    ASSERT_TRUE(world.TickUntil([&] { return shelf->arrivals == 1; }));

    // Over to the desk (walking left) and back to the shelf.
    guest.SetFunctionalZone(box, desk);
    // The way to the desk has two legs, through the hall. The target becomes the desk's node once
    // the second one starts, and the five frames after it let physics steps move the guest.
    ASSERT_TRUE(world.TickUntil([&] { return guest.CurrentDesNode() == nodes.DeskWaitingBox; }));
    world.Tick(5);
    EXPECT_TRUE(guest.Render_->FlipX()) << "walking left";
    ASSERT_TRUE(world.TickUntil([&] { return desk->arrivals == 1; }));
    guest.SetMapNode(nodes.DeskWaitingBox, box);
    ASSERT_TRUE(world.TickUntil([&] { return guest.CurrentDesNode() == box; }));
    world.Tick(5);
    EXPECT_FALSE(guest.Render_->FlipX()) << "walking right";

    const engine::Vec3 second = guest.DesPoint();
    EXPECT_TRUE(Inside(first, box));
    EXPECT_TRUE(Inside(second, box));
    // Both points lie in the same patch, so being inside proves nothing about a new draw; the
    // coordinates themselves must differ.
    EXPECT_FALSE(first.x == second.x && first.y == second.y);
}

TEST_F(GuestTest, ANodeWithoutAnEntryForTheDestinationStopsTheGuestAndIsLoggedOnce) {
    engine::Entity& island = W().CreateEntity("Island");
    island.GetTransform().SetPosition(engine::Vec3(10, 10, 0));
    MapNode& lost = island.AddComponent<MapNode>();
    // Added by hand and not built from a graph, so this node has no table of next hops at all.
    GuestController& a = GuestOn(&lost);
    GuestController& b = GuestOn(&lost);
    b.GetTransform().SetPosition(engine::Vec3(11, 10, 0));
    a.SetFunctionalZone(&lost, shelf);
    b.SetFunctionalZone(&lost, shelf);
    world.TickSeconds(1);

    // Two guests ask the same node for the same destination, yet one message is logged. Without
    // that rule a crowd stuck at one node would flood the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Island\" has no next hop to \"Shelf\""), 1);
    // A guest without a route stays active and solid where it stands; it is neither moved on nor
    // returned to the pool.
    for (GuestController* guest : {&a, &b}) {
        EXPECT_FALSE(guest->Walking());
        EXPECT_TRUE(BodyOn(*guest));
        EXPECT_TRUE(guest->GetEntity().ActiveSelf());
    }
    EXPECT_EQ(shelf->arrivals, 0);
}

TEST_F(GuestTest, TheTwentyNinthFortyNinthAndHundredFortyNinthGuestsAreSpecial) {
    std::set<int> influencers;
    std::set<int> magicians;
    GuestController& guest = GuestOn(nodes.Entry);
    for (int k = 1; k <= 150; ++k) {
        ProductZoneController::GuestAmount_ = k;  // the spawner counts the k-th guest first
        // The same guest is set up again for each k, so type, sprite and wanted amount must all be
        // replaced, with nothing left from the previous round.
        guest.SetData(1);
        const GameEnum::GuestType type = guest.GType();
        if (type == GameEnum::GuestType::Influencer) influencers.insert(k);
        if (type == GameEnum::GuestType::Magican) magicians.insert(k);
        const std::string& sprite = type == GameEnum::GuestType::Influencer ? SpriteConfig::SprG_Influencer()
                                    : type == GameEnum::GuestType::Magican  ? SpriteConfig::SprG_Magican()
                                                                            : SpriteConfig::SprG_Casual();
        EXPECT_EQ(guest.Render_->SpriteName(), sprite) << "guest " << k;
        EXPECT_GE(guest.RequireAmount(), 1);
        EXPECT_LE(guest.RequireAmount(), 3);
    }
    // Influencers come at 29 and every 30 guests after it, magicians at 49 and every 50 after it.
    // Both series reach 149 (29 + 4 * 30 and 49 + 2 * 50), and there the influencer wins, so 149
    // is missing from the magicians.
    EXPECT_EQ(influencers, (std::set<int>{29, 59, 89, 119, 149}));
    EXPECT_EQ(magicians, (std::set<int>{49, 99}));
}

TEST_F(GuestTest, AGuestReachingTheSpawnZoneReturnsWhatItHoldsAndGoesBackToThePool) {
    GuestController& guest = GuestOn(nodes.Entry);
    guest.SetPay(2.5);
    std::vector<engine::Entity*> held;
    for (engine::Entity* root : {guest.ItemRoot1_, guest.ItemRoot2_}) {
        engine::Entity* product = ProductZoneController::SpawnProduct();
        product->GetTransform().SetParent(&root->GetTransform(), false);
        guest.AddProduct(product->GetComponent<engine::SpriteRenderer>());
        // These pointers are read again after the products went back to the pool, which works
        // because the pool deactivates entities and does not destroy them.
        held.push_back(product);
    }
    const int alive = ProductZoneController::CurrentGuestAmount_;
    guest.SetMapNode(nodes.Entry, nodes.SpawnZone);
    world.Tick(3);
    const int order = guest.Render_->SortingOrder();
    // The items take the orders right above the guest's own, first item +1 and second +2, so they
    // stay in front of it while its order changes with height.
    EXPECT_EQ(held[0]->GetComponent<engine::SpriteRenderer>()->SortingOrder(), order + 1);
    EXPECT_EQ(held[1]->GetComponent<engine::SpriteRenderer>()->SortingOrder(), order + 2);

    ASSERT_TRUE(world.TickUntil([&] { return !guest.GetEntity().ActiveSelf(); }));
    EXPECT_TRUE(Inside(At(guest), nodes.SpawnZone));
    EXPECT_EQ(ProductZoneController::CurrentGuestAmount_, alive - 1);
    EXPECT_EQ(zone->PoolGuest().CountActive(), 0u);
    EXPECT_EQ(zone->PoolProduct().CountActive(), 0u);
    for (engine::Entity* product : held) {
        EXPECT_FALSE(product->ActiveSelf());
        // A product must leave the guest's hand when it is returned; still parented, it would
        // follow the pooled guest around on its next use.
        EXPECT_EQ(product->Parent(), nullptr);
    }
    EXPECT_TRUE(guest.ListProduct().empty());
    EXPECT_FALSE(guest.CheckingChef());
}

TEST_F(GuestTest, TheChefNearAQueueMakesAGuestJumpThreeOrFourTimesThenRestThreeToFiveSeconds) {
    MapNode* box = nodes.ShelfWaitingBoxes[0];
    GuestController& guest = GuestOn(box);
    guest.SetFunctionalZone(box, shelf);
    GuestAnimController& anim = *guest.AnimController_;
    world.TickSeconds(2.5);
    EXPECT_FALSE(anim.OnAir()) << "the chef is far away";

    // 1.5 units beside the queue's centre counts as near, while the fixture's starting place at
    // (-30, 30) does not.
    chefEntity->GetTransform().SetPosition(box->GetTransform().Position() + engine::Vec3(1.5f, 0, 0));
    const double near = W().GetTime().UnscaledTime();
    ASSERT_TRUE(world.TickUntil([&] { return anim.OnAir(); }));
    const double firstJump = W().GetTime().UnscaledTime();
    EXPECT_LE(firstJump - near, 1.0 + TestWorld::kFrame) << "looked for once a second";
    EXPECT_TRUE(anim.JumpLoopCount() == 3 || anim.JumpLoopCount() == 4);
    EXPECT_FALSE(guest.CheckingChef()) << "resting";

    // The jumps end on the animation's own events; the next loop waits for the rest and the next
    // one-second look.
    ASSERT_TRUE(world.TickUntil([&] { return !anim.OnAir(); }));
    const double landed = W().GetTime().UnscaledTime();
    // Three jumps last 1.5 s and four last 2 s; the accepted range of 0.95 to 2.05 s covers both.
    EXPECT_NEAR(landed - firstJump, 0.5 * 3, 0.5 + 0.05) << "three or four jumps of 0.5 s";
    ASSERT_TRUE(world.TickUntil([&] { return anim.OnAir(); }));
    const double secondJump = W().GetTime().UnscaledTime();
    EXPECT_GE(secondJump - firstJump, 3.0);
    // The rest runs from the start of the jumps, not from the landing: at most 5 s of it, plus up
    // to 1 s until the next look for the chef, makes 6 s.
    EXPECT_LE(secondJump - firstJump, 6.0 + TestWorld::kFrame);

    // Walking on ends the joy check.
    guest.SetFunctionalZone(box, desk);
    EXPECT_FALSE(guest.CheckingChef());
}

}  // namespace
}  // namespace quill::test
