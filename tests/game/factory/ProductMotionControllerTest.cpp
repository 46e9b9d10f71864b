/*
 * Flies items between two points or to a parent and checks their place on chosen frames, the
 * moment of arrival and what is left afterwards. A test adds the motion component to an item,
 * starts one form of flight, and advances the world with Frames. Expected positions are computed
 * from the share of the flight that has passed, so frame count, frame length and duration have to
 * fit together. The finish callbacks write to locals of the test, which is how arrival is seen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/GameConfig.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductZoneController.h"
#include "tests/game/factory/ChefFixture.h"

namespace quill::test {
namespace {

using engine::Vec3;
using Pool = GameEnum::PoolObject;

/// Frames of 1/64 s: exact in binary, so flight times land on known frames.
constexpr float kFrame = 1.0f / 64.0f;

class ProductMotionControllerTest : public ChefFixture {
  protected:
    void Frames(int n) { world.Tick(n, kFrame); }

    engine::Entity& Item(Vec3 at) {
        engine::Entity& item = world->CreateEntity("Item");
        item.GetTransform().SetPosition(at);
        return item;
    }

    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
};

TEST_F(ProductMotionControllerTest, EachFormTakesItsDuration) {
    const float pmt = GameConfig::ProductionMotionTime();
    struct Case {
        const char* form;
        float expected;
    };
    // Gives each form a fresh item, so no duration or height carries over from the form before. No
    // frame runs before the checks, so the returned reference is still valid.
    auto start = [&](int form) -> ProductMotionController& {
        auto& motion = Item(Vec3(0, 5, 0)).AddComponent<ProductMotionController>();
        const Vec3 a(0, 5, 0), b(2, 5, 0);
        switch (form) {
            case 0:
                motion.StartMotion(a, b, {});
                break;
            case 1:
                motion.StartMotion(a, b, 8 * pmt, {});
                break;
            case 2:
                motion.StartMotion(a, b, Pool::Ingredient, {});
                break;
            case 3:
                motion.StartMotion(a, b, Pool::Product, {});
                break;
            case 4:
                motion.StartMotion(Item(b), Pool::Ingredient, {});
                break;
            default:
                motion.StartMotionCurve(a, b, {}, false);
                break;
        }
        return motion;
    };
    // Indexed by the form number, so the order must match the switch above.
    const Case cases[] = {{"plain", pmt},   {"timed (camera move)", 8 * pmt}, {"ingredient", 0.15f},
                          {"product", pmt}, {"parent, ingredient", 0.15f},    {"curve", pmt}};
    for (int form = 0; form < 6; ++form) {
        ProductMotionController& motion = start(form);
        EXPECT_FLOAT_EQ(motion.TimeMove(), cases[form].expected) << cases[form].form;
        EXPECT_FLOAT_EQ(motion.HeightMove(), form == 5 ? 0.5f : 0.0f) << cases[form].form;
    }
}

TEST_F(ProductMotionControllerTest,
       IngredientArrivesAfterFifteenHundredthsAndGoesBackToItsPoolAfterTheFinish) {
    engine::Entity* ingredient = ProductZoneController::SpawnIngredient();
    ProductZoneController::Pool& pool = zone->PoolIngredient();
    // Counted after the spawn, so the ingredient in flight is not included and its return adds
    // exactly one.
    const size_t waiting = pool.CountInactive();
    const int listed = ProductZoneController::LoopAction_.Count();
    bool finished = false;
    bool activeAtFinish = false;
    size_t waitingAtFinish = 0;
    ingredient->AddComponent<ProductMotionController>().StartMotion(
        Vec3(0, 5, 0), Vec3(3, 5, 0), Pool::Ingredient, [&] {
            // Sampled inside the callback: once Frames returns, the ingredient is already released
            // and the order of the two could no longer be told.
            finished = true;
            activeAtFinish = ingredient->ActiveSelf();
            waitingAtFinish = pool.CountInactive();
        });
    Frames(9);  // 0.140625 s
    EXPECT_FALSE(finished);
    EXPECT_TRUE(ingredient->ActiveSelf());
    // The flight needs 0.15 * 64 = 9.6 frames. After 9 of them the share is 0.9375, which puts x
    // at 2.8125.
    ExpectNear(ingredient->GetTransform().Position(), Vec3(3 * 9 * kFrame / 0.15f, 5, 0));

    Frames(1);  // 0.15625 s
    ASSERT_TRUE(finished);
    EXPECT_TRUE(activeAtFinish) << "the finish action runs before the ingredient is released";
    EXPECT_EQ(waitingAtFinish, waiting);
    EXPECT_EQ(pool.CountInactive(), waiting + 1);
    EXPECT_FALSE(ingredient->ActiveSelf());
    // Ten frames overshoot the duration; without a limit the share of 1.04 would carry x to 3.125.
    ExpectNear(ingredient->GetTransform().Position(), Vec3(3, 5, 0));
    EXPECT_EQ(ingredient->GetComponent<ProductMotionController>(), nullptr) << "the flight removes itself";
    EXPECT_EQ(ProductZoneController::LoopAction_.Count(), listed) << "and leaves the per-frame list";
}

TEST_F(ProductMotionControllerTest, ItemHandedToAMovingParentLandsOnIt) {
    engine::Entity& guest = Item(Vec3(4, 5, 0));
    engine::Entity& hand = guest.CreateChild("ItemRoot1");
    hand.GetTransform().SetLocalPosition(Vec3(0, 0.5f, 0));
    engine::Entity& product = Item(Vec3(0, 5, 0));
    bool arrived = false;
    product.AddComponent<ProductMotionController>().StartMotion(hand, Pool::Product, [&] { arrived = true; });
    for (int frame = 0; frame < 64 && !arrived; ++frame) {
        // The guest moves before each frame, so a flight aimed at the hand's first position, (4,
        // 5.5, 0), would miss it.
        guest.GetTransform().SetPosition(guest.GetTransform().Position() + Vec3(0.05f, -0.02f, 0));
        Frames(1);
    }
    ASSERT_TRUE(arrived);
    ExpectNear(product.GetTransform().Position(), hand.GetTransform().Position());
    // At 0.05 per frame this takes about 20 frames. A flight with the ingredient's 0.15 s would
    // land after 10, at x = 4.5.
    EXPECT_GT(hand.GetTransform().Position().x, 4 + 1.0f) << "the guest walked on meanwhile";
}

TEST_F(ProductMotionControllerTest, CurvedFlightRisesHalfAUnitAtHalfTimeAndIsOnTheLineAtBothEnds) {
    const float pmt = GameConfig::ProductionMotionTime();
    // Rounded because the float quotient may fall just beside a whole number. The quarter marks
    // below also rely on a count divisible by 4.
    const int frames = static_cast<int>(std::lround(pmt / kFrame));
    ASSERT_FLOAT_EQ(frames * kFrame, pmt) << "the content's flight time falls on a frame";
    const Vec3 from(0, 5, 0), to(4, 7, 0);
    // Placed off the path, so the check before any frame proves that starting the flight already
    // moves the item to its first point.
    engine::Entity& item = Item(Vec3(9, 9, 0));
    bool arrived = false;
    item.AddComponent<ProductMotionController>().StartMotionCurve(
        from, to, [&] { arrived = true; }, false);
    ExpectNear(item.GetTransform().Position(), from);

    Frames(frames / 4);
    // The height follows half a sine wave. At a quarter the line is at (1, 5.5, 0) and the rise is
    // 0.5 * sin 45° = 0.354, so y is about 5.854; at half time it is 6 + 0.5 = 6.5.
    ExpectNear(item.GetTransform().Position(),
               Vec3::Lerp(from, to, 0.25f) + Vec3(0, 0.5f * std::sqrt(0.5f), 0));
    Frames(frames / 4);
    ExpectNear(item.GetTransform().Position(), Vec3::Lerp(from, to, 0.5f) + Vec3(0, 0.5f, 0));
    EXPECT_FALSE(arrived);
    Frames(frames / 2);
    EXPECT_TRUE(arrived);
    ExpectNear(item.GetTransform().Position(), to);
}

TEST_F(ProductMotionControllerTest, SpinningFlightTurnsBackOverTheFlightAndEndsUnrotated) {
    const float pmt = GameConfig::ProductionMotionTime();
    const int frames = static_cast<int>(std::lround(pmt / kFrame));
    engine::Entity& item = Item(Vec3(0, 5, 0));
    auto& motion = item.AddComponent<ProductMotionController>();
    motion.StartMotionCurve(Vec3(0, 5, 0), Vec3(2, 5, 0), {}, true);
    // The angle is random, so it is read back and the later values derive from it: a spin of 120
    // stands at 120 degrees at the start and 60 at half time.
    const float spin = motion.RandomAngle();
    ASSERT_GT(spin, 0);
    ASSERT_LE(spin, 180);
    EXPECT_NEAR(item.GetTransform().Rotation().ZDegrees(), spin, 1e-2f);

    Frames(frames / 2);
    EXPECT_NEAR(item.GetTransform().Rotation().ZDegrees(), spin / 2, 1e-2f);
    Frames(frames / 2);
    // Compared without tolerance, so even a tiny leftover turn at the end fails.
    EXPECT_EQ(item.GetTransform().Rotation(), engine::Quat::Identity());

    // Without the random angle the item never turns.
    engine::Entity& still = Item(Vec3(0, 6, 0));
    auto& straight = still.AddComponent<ProductMotionController>();
    straight.StartMotionCurve(Vec3(0, 6, 0), Vec3(2, 6, 0), {}, false);
    EXPECT_EQ(straight.RandomAngle(), 0);
    Frames(frames / 2);
    EXPECT_NEAR(still.GetTransform().Rotation().ZDegrees(), 0, 1e-4f);
}

}  // namespace
}  // namespace quill::test
