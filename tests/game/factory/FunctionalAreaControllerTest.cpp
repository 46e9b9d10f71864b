/*
 * Feeds guests into one area's queue by hand, advances the world, and reads who is current, how
 * many wait and how often service finished. The constructor builds a recording area with a ring
 * child, so a test starts with an empty queue. Waits are derived from the configured service time,
 * so the checks follow the config.
 */
#include "game/factory/FunctionalAreaController.h"

#include <gtest/gtest.h>

#include "game/core/GameConfig.h"
#include "tests/game/factory/FactoryAreaFixture.h"

namespace quill {
namespace {

using test::FactoryAreaFixture;
using test::RecordingArea;

class AreaQueueTest : public FactoryAreaFixture {
  protected:
    AreaQueueTest() {
        engine::Entity& e = W().CreateEntity("Area");
        area = &e.AddComponent<RecordingArea>();
        area->ImgTimeService_ = &e.CreateChild("Ring");
        // Hidden at the start, so that an active ring later proves the area itself switched it on.
        area->ImgTimeService_->SetActive(false);
    }
    RecordingArea* area = nullptr;
};

TEST_F(AreaQueueTest, FirstGuestIsServedAtOnceTheNextWaitsInOrder) {
    GuestController& first = AddGuest(1, 1);
    GuestController& second = AddGuest(1, 1);
    GuestController& third = AddGuest(1, 1);

    area->AddGuestToQueue(&first);
    EXPECT_EQ(area->CurrentGuest(), &first);
    EXPECT_EQ(area->QueueCount(), 0);
    EXPECT_EQ(area->arrivals, 1);

    area->AddGuestToQueue(&second);
    area->AddGuestToQueue(&third);
    EXPECT_EQ(area->CurrentGuest(), &first);
    EXPECT_EQ(area->QueueCount(), 2);

    // The extra 0.03 s carries the first service just past its end without finishing the second
    // guest, hence exactly one finish.
    TickSeconds(GameConfig::ServiceTime() + 0.03);
    EXPECT_EQ(area->finished, 1);
    EXPECT_EQ(area->CurrentGuest(), &second);
    EXPECT_EQ(area->QueueCount(), 1);
}

TEST_F(AreaQueueTest, ServiceRingSitsOverTheGuestAndEmptiesOverTheServiceTime) {
    GuestController& guest = AddGuest(1, 1);
    // With this off a finished guest stays current; the default, used by the queue-order test,
    // lets the next one move up.
    area->clearOnFinish = false;
    area->AddGuestToQueue(&guest);
    world.Tick();
    EXPECT_TRUE(area->ImgTimeService_->ActiveSelf());
    EXPECT_EQ(area->ImgTimeService_->GetTransform().Position(),
              guest.ServiceTimePos()->GetTransform().Position());

    TickSeconds(GameConfig::ServiceTime() / 2);
    EXPECT_NEAR(area->RingFill(), 0.5f, 0.1f);
    EXPECT_EQ(area->finished, 0);

    TickSeconds(GameConfig::ServiceTime() / 2 + 0.02);
    EXPECT_EQ(area->finished, 1);
    EXPECT_EQ(area->CurrentGuest(), &guest) << "the kind of area decides whether the guest goes on";
}

TEST_F(AreaQueueTest, NoServiceWhileTheAreaDoesNotAllowIt) {
    GuestController& guest = AddGuest(1, 1);
    area->allowService = false;
    area->AddGuestToQueue(&guest);
    TickSeconds(1);
    EXPECT_EQ(area->finished, 0);
    EXPECT_FLOAT_EQ(area->TimeCount(), 0);
    EXPECT_FALSE(area->ImgTimeService_->ActiveSelf());
}

TEST_F(AreaQueueTest, AGuestGoneBackToItsPoolIsNeverServed) {
    GuestController& first = AddGuest(1, 1);
    GuestController& second = AddGuest(1, 1);
    GuestController& third = AddGuest(1, 1);
    area->AddGuestToQueue(&first);
    area->AddGuestToQueue(&second);
    area->AddGuestToQueue(&third);
    // Removes the guest in the middle while the first is still being served, so the area has to
    // pass over a waiting entry.
    W().Destroy(second.GetEntity());

    TickSeconds(GameConfig::ServiceTime() + 0.03);
    EXPECT_EQ(area->CurrentGuest(), &third);
}

}  // namespace
}  // namespace quill
