// The run checker on the shipped level: a healthy floor passes, and each invariant, broken by
// one small change, is reported by its name with the values that broke it and the game time.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "game/core/DataManager.h"
#include "game/core/PlayerData.h"
#include "game/diagnostics/InvariantChecker.h"
#include "game/factory/ChefController.h"
#include "game/factory/ItemCensus.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductZoneController.h"
#include "tests/scenario/GameplayFixture.h"

namespace quill::test {
namespace {

// Gives each test a running level with the first line paid, 1000 money and 8 s of game time behind
// it. The expected messages quote both numbers, so changing either here means changing those texts
// too.
class InvariantCheckerTest : public GameplayFixture {
  protected:
    void SetUp() override {
        FirstLinePaid();
        PlayerData::SetMoney(1000);
        objects = Build();
        // Past the opening, with guests coming to the open line.
        world.TickSeconds(8);
    }
    // Filled by SetUp; the tests reach into the scene through it to change one thing at a time.
    GameplaySceneObjects objects;
};

TEST_F(InvariantCheckerTest, AHealthyFloorPasses) {
    InvariantChecker checker(world.Get());
    EXPECT_EQ(checker.Check(), "");
    // Going through AddMoney with a reason keeps the ledger in step with the balance, unlike the
    // direct writes to Money_ in the broken cases.
    PlayerData::AddMoney(50, LedgerReason::Sale);
    objects.Chef->CollectedIngredients()[1] += 2;
    ItemCensus::Created(ItemKind::Ingredient, 1, 2);
    EXPECT_EQ(checker.Check(), "");
}

// One way to break a healthy floor: `breakIt` changes the scene, `caps` are the limits handed to
// the checker, and `expected` is a piece of text that the report must contain.
struct BrokenCase {
    const char* name;
    std::function<void(GameplaySceneObjects&)> breakIt;
    InvariantChecker::Caps caps;
    std::string expected;
};

// GoogleTest finds this overload by argument lookup, so it must stay in the namespace of
// BrokenCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenInvariantTest : public InvariantCheckerTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenInvariantTest, IsReportedByNameWithItsValues) {
    const BrokenCase& c = GetParam();
    c.breakIt(objects);
    // The checker is built after the damage, so it has no earlier snapshot to compare with: the
    // fault must show from the current state against the ledger, the census and the caps.
    const std::string text = InvariantChecker(world.Get(), c.caps).Check();
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    EXPECT_NE(text.find(" s of game time: "), std::string::npos) << text;
}

// Starts from the default caps and lets the caller lower one, so the other limits stay as they are
// and do not muddy the report.
InvariantChecker::Caps Tight(std::function<void(InvariantChecker::Caps&)> set) {
    InvariantChecker::Caps caps;
    set(caps);
    return caps;
}

// Most rows break one record without its counterpart, such as a balance without a ledger entry:
// 1010 held against 1000 + 0 - 0 is off by 10. The entity and component rows leave the scene alone
// and lower the cap below what the level already holds. The last argument turns `name` into the
// test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EachInvariant, BrokenInvariantTest,
    ::testing::Values(
        BrokenCase{
            "MoneyWrittenPastTheLedger",
            [](GameplaySceneObjects&) { DataManager::Player().Money_ += 10; },
            {},
            "invariant \"money conserved\" broken at 8.00 s of game time: money balance 1010.00 is not "
            "start 1000.00 + credits 0.00 - debits 0.00 = 1000.00 (off by 10.00)"},
        BrokenCase{"DiamondsWrittenPastTheLedger",
                   [](GameplaySceneObjects&) { DataManager::Player().Diamond_ += 1; },
                   {},
                   "invariant \"diamonds conserved\""},
        BrokenCase{"IngredientsFromNowhere",
                   [](GameplaySceneObjects& o) { o.Chef->CollectedIngredients()[2] += 3; },
                   {},
                   "invariant \"items accounted\" broken at 8.00 s of game time: ingredients of line 2: "
                   "created 0 - consumed 0 = 0, but the places hold 3 (carriers 3, machines 0, ingredient "
                   "areas 0, shelves 0, guests 0, floor 0) and 0 are in flight"},
        BrokenCase{"AProductLostInFlight",
                   [](GameplaySceneObjects& o) {
                       // A product leaves the chef for a place and its flight is cut short.
                       ItemCensus::Created(ItemKind::Product, 1);
                       engine::Entity* product = ProductZoneController::SpawnProduct();
                       auto& flight = product->AddComponent<ProductMotionController>();
                       flight.SetCargo(ItemKind::Product, 1);
                       flight.StartMotion(engine::Vec3(), engine::Vec3(1, 0, 0), [] {});
                       // Destroyed before landing, so the empty arrival callback plays no part and
                       // no place receives the product.
                       o.Chef->GetWorld().Destroy(*product);
                       // One frame passes so that the destruction is carried through before the
                       // check. The creation stays counted, leaving 1 expected and 0 held.
                       o.Chef->GetWorld().Tick(1.0f / 70);
                   },
                   {},
                   "products of line 1: created 1 - consumed 0 = 1, but the places hold 0"},
        BrokenCase{
            "TooManyProductsOut", [](GameplaySceneObjects&) { ProductZoneController::SpawnProduct(); },
            Tight([](InvariantChecker::Caps& caps) { caps.products = 0; }),
            "invariant \"pools within caps\" broken at 8.00 s of game time: products out of their pool 1, "
            "past the cap of 0"},
        BrokenCase{"TooManyGuests",
                   [](GameplaySceneObjects&) { ProductZoneController::CurrentGuestAmount_ += 60; },
                   {},
                   "invariant \"guests at most 51\""},
        BrokenCase{"TooManyEntities", [](GameplaySceneObjects&) {},
                   Tight([](InvariantChecker::Caps& caps) { caps.entities = 10; }),
                   "invariant \"entities bounded\""},
        BrokenCase{"TooManyComponents", [](GameplaySceneObjects&) {},
                   Tight([](InvariantChecker::Caps& caps) { caps.components = 10; }),
                   "invariant \"components bounded\""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(InvariantCheckerTest, ChecksOncePerGameSecond) {
    InvariantChecker checker(world.Get());
    EXPECT_EQ(checker.CheckEachSecond(), "") << "8 s in: the check of second 8 runs and passes";
    // Breaks the money rule right after a passed check, so silence on the next call can only mean
    // that the check was not repeated.
    DataManager::Player().Money_ += 10;
    EXPECT_EQ(checker.CheckEachSecond(), "") << "no second check within the same second";
    world.TickSeconds(0.5);
    std::string text;
    // The clock stands near 8.5 s and 70 frames of 1/70 s add one more second, so second 9 begins
    // within the loop. Stopping at the first report keeps its time at 9.00 or 9.01, which the text
    // "9.0" matches.
    for (int frame = 0; frame < 70 && text.empty(); ++frame) {
        world.Tick();
        text = checker.CheckEachSecond();
    }
    EXPECT_NE(text.find("invariant \"money conserved\" broken at 9.0"), std::string::npos) << text;
}

}  // namespace
}  // namespace quill::test
