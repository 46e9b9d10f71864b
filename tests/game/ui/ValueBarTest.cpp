/*
 * Checks a value bar made of two sprite fills: the immediate one follows the shown value during an
 * edit, and the trailing one eases after it. The fixture builds the bar by hand on a bare test
 * world, and the tests move time by ticks. The last test looks at a single fill's scale and
 * position.
 */
#include "game/ui/ValueBar.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "game/ui/SpriteBarFill.h"
#include "tests/support/TestWorld.h"

namespace quill {
namespace {

class ValueBarTest : public ::testing::Test {
  protected:
    ValueBarTest() {
        engine::Entity& root = world->CreateEntity("Bar");
        trail = &root.CreateChild("Trail").AddComponent<SpriteBarFill>();
        fill = &root.CreateChild("Fill").AddComponent<SpriteBarFill>();
        trail->Width_ = fill->Width_ = 2;
        bar = &root.AddComponent<ValueBar>();
        bar->trailingFill = trail;
        bar->immediateFill = fill;
        // Comes last, because the bar can bring the fills to its starting value only after both
        // are wired.
        bar->Snap();
    }
    test::TestWorld world;
    ValueBar* bar = nullptr;
    SpriteBarFill* trail = nullptr;
    SpriteBarFill* fill = nullptr;
};

TEST_F(ValueBarTest, AnEditMovesTheShownValueThenTheTrailingFillCatchesUp) {
    bool done = false;
    // The test stores the new value itself; EditValue is then given the same target for the shown
    // value to move to.
    bar->currentsValue = 40;
    bar->EditValue(40, [&done] { done = true; });
    world.Tick();
    EXPECT_LT(bar->ShownValue(), 100);
    EXPECT_GT(bar->ShownValue(), 40);
    EXPECT_FALSE(done);
    world.TickSeconds(ValueBar::kEditSeconds);
    EXPECT_FLOAT_EQ(bar->ShownValue(), 40);
    // The fill is the shown value as a share of 100, so 40 gives 0.4.
    EXPECT_FLOAT_EQ(fill->Fill(), 0.4f);
    EXPECT_TRUE(done);
    // The trailing fill eases: a tenth of the gap per hundredth of a second, never past it.
    EXPECT_GT(trail->Fill(), 0.4f);
    world.TickSeconds(1);
    // After 1 s, about 100 steps, some 0.9^100 or 0.00003 of the gap is left, well within the
    // tolerance of 0.001.
    EXPECT_NEAR(trail->Fill(), 0.4f, 1e-3f);
}

TEST_F(ValueBarTest, ASpriteFillKeepsItsLeftEnd) {
    fill->SetFill(0.25f);
    const engine::Transform& node = fill->GetTransform();
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.25f);
    // Left end at -1 (width 2 around 0): the quarter's centre is at -0.75.
    EXPECT_FLOAT_EQ(node.LocalPosition().x, -0.75f);
    // With width 2 the centre lies at fill minus 1, so a full bar is centred on 0 again.
    fill->SetFill(1);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0);
}

}  // namespace
}  // namespace quill
