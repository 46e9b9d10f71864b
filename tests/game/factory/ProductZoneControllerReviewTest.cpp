/*
 * Refreshes the inventory texts on the shipped content and checks that seven-digit gold and
 * diamond counts keep every digit.
 */
#include <gtest/gtest.h>

#include "game/core/PlayerData.h"
#include "tests/game/factory/ProductZoneFixture.h"

namespace quill::test {
namespace {

class ProductZoneControllerReviewTest : public ProductZoneFixture {
  protected:
    void SetUp() override {
        BuildHub(ShippedContent());
        BuildZone();
        world.Tick();
    }
};

TEST_F(ProductZoneControllerReviewTest, LargeGoldAndDiamondCountsReadInFull) {
    // A float of this size still resolves quarters, so the half is stored exactly and can be
    // expected in the text.
    PlayerData::SetGold(2500000.5f);
    PlayerData::SetDiamond(1234567);
    ProductZoneController::UpdateInventory({{1, 0}, {2, 0}, {3, 0}}, {{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(zone->Txt_Gold_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_0\"> 2500000.5");
    EXPECT_EQ(zone->Txt_Diamond_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_1\"> 1234567");
}

}  // namespace
}  // namespace quill::test
