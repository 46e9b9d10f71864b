#include <gtest/gtest.h>

#include "game/combat/CameraFollow2D.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/Constant.h"
#include "game/core/PlayerData.h"
#include "game/factory/FactoryRunState.h"
#include "game/tutorial/TutorialController.h"
#include "tests/game/core/CoreFixture.h"

namespace quill::test {
namespace {

class TutorialControllerTest : public CoreFixture {
  protected:
    TutorialControllerTest() {
        game::ResetFactoryRunState();
        BuildHub();
        tutorial = &world->CreateEntity("Tutorial").AddComponent<TutorialController>();
    }
    ~TutorialControllerTest() override { game::ResetFactoryRunState(); }

    TutorialController* tutorial = nullptr;
};

TEST_F(TutorialControllerTest, StepOneKeepsTheJoystickLockedLaterStepsReleaseThePadsLocks) {
    VitualJoystick::DoLockJotStick_ = true;
    tutorial->StartTutorial();
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    EXPECT_TRUE(VitualJoystick::DoLockJotStick_) << "the first press unlocks it";

    // An unlock pad locks camera and joystick, then moves the tutorial on.
    tutorial->SetCurrentStep(2);
    CameraFollow2D::OnLock_ = true;
    VitualJoystick::DoLockJotStick_ = true;
    tutorial->NextStep();
    EXPECT_EQ(tutorial->CurrentStep(), 3);
    EXPECT_FALSE(CameraFollow2D::OnLock_);
    EXPECT_FALSE(VitualJoystick::DoLockJotStick_);
}

TEST_F(TutorialControllerTest, FinishingTheLastStepEndsTheTutorialAndSaves) {
    PlayerData::SetOnTutorial(0);
    tutorial->SetCurrentStep(TutorialController::kStepCount - 2);
    tutorial->NextStep();
    EXPECT_EQ(PlayerData::OnTutorial(), 0);
    EXPECT_FALSE(Prefs().Has(Constant::Pre_PlayerData));
    tutorial->NextStep();
    EXPECT_EQ(PlayerData::OnTutorial(), 1);
    EXPECT_TRUE(Prefs().Has(Constant::Pre_PlayerData));
    EXPECT_EQ(analytics->Count("LEVEL_COMPLETE"), 2);
}

}  // namespace
}  // namespace quill::test
