/*
 * Drives the tutorial controller without any content file, using steps built in code. The steps'
 * start actions write their index to a list, so a test can compare the order in which steps began.
 * Ending the tutorial is checked through what it leaves behind: the player's data, the saved
 * preferences, the static camera and joystick locks and the analytics events.
 */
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
    // The run state is reset before the hub is built and again on the way out, so nothing carries
    // over between tests.
    TutorialControllerTest() {
        game::ResetFactoryRunState();
        BuildHub();
        tutorial = &world->CreateEntity("Tutorial").AddComponent<TutorialController>();
    }
    ~TutorialControllerTest() override { game::ResetFactoryRunState(); }

    /// `count` steps whose start actions note their index in `started`.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            TutorialStep step;
            step.StrTutorialDescription_ = "step " + std::to_string(i);
            // `i` is captured by value, because the action runs long after the loop variable is
            // gone.
            step.StartAction_.push_back([this, i] { started.push_back(i); });
            tutorial->ListStep_.push_back(step);
        }
    }

    TutorialController* tutorial = nullptr;
    std::vector<int> started;
};

TEST_F(TutorialControllerTest, StepsStartInOrderAndTheLastEndsTheTutorialWithASave) {
    PlayerData::SetOnTutorial(0);
    Steps(3);
    tutorial->StartTutorial();
    EXPECT_EQ(tutorial->CurrentStep(), 0);
    tutorial->NextStep();
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    EXPECT_EQ(PlayerData::OnTutorial(), 0);
    EXPECT_FALSE(Prefs().Has(Constant::Pre_PlayerData)) << "nothing is saved while the tutorial runs";

    // Both locks are static and are raised by hand here, so the end of the tutorial has something
    // to release.
    CameraFollow2D::OnLock_ = true;
    VitualJoystick::DoLockJotStick_ = true;
    // With step 1 current, the first call starts step 2 and the second goes past the last step,
    // which ends the tutorial.
    tutorial->NextStep();
    tutorial->NextStep();
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(PlayerData::OnTutorial(), 1);
    EXPECT_TRUE(Prefs().Has(Constant::Pre_PlayerData));
    EXPECT_FALSE(CameraFollow2D::OnLock_);
    EXPECT_FALSE(VitualJoystick::DoLockJotStick_);
    ASSERT_EQ(analytics->Count("LEVEL_COMPLETE"), 3);
    EXPECT_EQ(analytics->Events().back().params.front(), AnalyticsParam::Int("tutorial_step", 2))
        << "the last step's index";
}

TEST_F(TutorialControllerTest, AnActionThatMovesOnDoesNotRunTheRestOfItsListInTheNextStep) {
    Steps(2);
    int touched = 0;
    // The first action changes the current step while step 0's list is still being run. The second
    // must still run, and exactly once.
    tutorial->ListStep_[0].TouchAction_ = {tutorial->BindAction("NextStep"), [&] { ++touched; }};
    tutorial->StartTutorial();
    tutorial->TriggerTouchTutorial();
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    EXPECT_EQ(touched, 1) << "the list runs to its end once";
    tutorial->TriggerTouchTutorial();
    EXPECT_EQ(tutorial->CurrentStep(), 1) << "step 1 has no touch action";
}

TEST_F(TutorialControllerTest, EveryActionNameBindsAndAnUnknownOneDoesNot) {
    for (const std::string& name : TutorialController::ActionNames())
        EXPECT_TRUE(static_cast<bool>(tutorial->BindAction(name))) << name;
    EXPECT_FALSE(static_cast<bool>(tutorial->BindAction("Teleport")));
}

}  // namespace
}  // namespace quill::test
