#include "game/core/PlayerData.h"
#include "game/guests/PayOffUpgradeArea.h"

#include <gtest/gtest.h>

#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiRect.h"
#include "game/progression/UpgradePanelController.h"
#include "game/tutorial/TutorialController.h"
#include "tests/game/guests/PayOffFixture.h"

namespace quill::test {
namespace {

/// The desk fixture with the upgrade area below the desk, the desk panel (hidden), the two upgrade
/// effects far away, the tutorial, and a tutorial pointer group of three on a canvas with the
/// hire-cashier button.
class PayOffUpgrade : public PayOffFixture {
  protected:
    static constexpr engine::Vec3 kAreaAt{0, 6, 0};

    void SetUp() override {
        PayOffFixture::SetUp();
        engine::Entity& panelEntity = Node("DeskPanel", {0, 0, 0}, false);
        panel = &panelEntity.AddComponent<UpgradePanelController>();
        zone->DeskPanel_ = panel;
        zone->UpgradeMoney_ = &Node("FxMoney", {50, 50, 0});
        zone->UpgradeDiamond_ = &Node("FxDiamond", {-50, 50, 0});
        tutorial = &world->CreateEntity("Tutorial").AddComponent<TutorialController>();
        zone->TutorialController_ = tutorial;

        engine::UiCanvas& canvas =
            world->CreateEntity("Hud").AddComponent<engine::UiCanvasComponent>().Canvas();
        button = &canvas.Root().AddChild("BtnUpCashierAmount");
        button->SetAnchoredPosition({120, -40});
        pointer = &canvas.Root().AddChild("ObjTutorial");
        pointer->SetActive(false);
        for (const char* child : {"Hand", "Text", "Ring"}) pointer->AddChild(child);

        engine::Entity& areaEntity = Node("DeskUpgradeArea", kAreaAt);
        areaEntity.AddComponent<engine::BoxCollider>(engine::Vec2(1, 1)).SetTrigger(true);
        area = &areaEntity.AddComponent<PayOffUpgradeArea>();
        area->PayOffController_ = desk;
        area->ObjTutorial_ = pointer;
        area->BtnUpCashierAmount_ = button;
        BuildDesk();
    }

    UpgradePanelController* panel = nullptr;
    TutorialController* tutorial = nullptr;
    engine::UiRect* button = nullptr;
    engine::UiRect* pointer = nullptr;
    PayOffUpgradeArea* area = nullptr;
};

TEST_F(PayOffUpgrade, EnteringShowsTheDeskPanelAndLeavingClosesIt) {
    ChefTo(kAreaAt);
    EXPECT_EQ(area->CurrentChef(), chef);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(zone->UpgradeMoney_->GetTransform().Position(), kAreaAt);
    EXPECT_EQ(zone->UpgradeDiamond_->GetTransform().Position(), kAreaAt);
    EXPECT_FALSE(pointer->ActiveSelf());  // step 0: no pointing
    EXPECT_FALSE(desk->ChefInside());     // the area is not the desk's

    ChefTo(kChefAway);
    EXPECT_EQ(area->CurrentChef(), nullptr);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(PayOffUpgrade, AtTutorialStepSevenItPointsAtTheHireButton) {
    tutorial->SetCurrentStep(PayOffUpgradeArea::kTutorialStep);
    ChefTo(kAreaAt);
    EXPECT_EQ(tutorial->CurrentStep(), PayOffUpgradeArea::kTutorialStep + 1);
    ASSERT_TRUE(pointer->ActiveSelf());
    const engine::Vec2 target = button->ScreenPosition();
    for (size_t child : {size_t{0}, size_t{2}}) {
        EXPECT_NEAR(pointer->Child(child).ScreenPosition().x, target.x, 1e-3f) << child;
        EXPECT_NEAR(pointer->Child(child).ScreenPosition().y, target.y, 1e-3f) << child;
    }
    EXPECT_NE(pointer->Child(1).ScreenPosition().x, target.x);
}

TEST_F(PayOffUpgrade, ThePointerShowsOnTheTutorialVisitOnly) {
    // Leaving before hiring: hidden, and a later visit (the tutorial has moved on) shows nothing.
    tutorial->SetCurrentStep(PayOffUpgradeArea::kTutorialStep);
    ChefTo(kAreaAt);
    ASSERT_TRUE(pointer->ActiveSelf());
    ChefTo(kChefAway);
    EXPECT_FALSE(pointer->ActiveSelf());
    ChefTo(kAreaAt);
    EXPECT_FALSE(pointer->ActiveSelf());

    // Hiring the first cashier while it points (a tutorial at that step again): it goes at once.
    ChefTo(kChefAway);
    PlayerData::SetOnTutorial(0);
    tutorial->SetCurrentStep(PayOffUpgradeArea::kTutorialStep);
    ChefTo(kAreaAt);
    ASSERT_TRUE(pointer->ActiveSelf());
    desk->AddStaff();
    world.Tick();
    EXPECT_FALSE(pointer->ActiveSelf());
}

}  // namespace
}  // namespace quill::test
