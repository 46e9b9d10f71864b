/*
 * Checks the task panel's rows, the claiming of stars and the camera flight to a machine. A row
 * compares milestones reached with stars claimed, and a claim moves one star from the record to
 * the player's total and saves. Finding closes the panel, locks camera follow and joystick, flies
 * the camera out, and waits on a full-screen background for the tap that flies it back. Both locks
 * are static, so they must be released at the end of the flight back or the player could no longer
 * move.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiLabel.h"
#include "game/combat/CameraFollow2D.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/GameConfig.h"
#include "game/progression/TaskPanelController.h"
#include "tests/game/progression/PanelFixture.h"

namespace quill::test {
namespace {

class TaskPanelTest : public PanelFixture {
  protected:
    TaskPanelController& Tasks() { return *panels.tasks.Panel; }
    const TaskItem& Row(int i) { return Tasks().ListItem_[static_cast<size_t>(i)]; }
    // Every child of the star group is a slot whose first child is the lit star, so the active
    // first children are counted.
    int LitStars(int i) {
        int lit = 0;
        for (size_t s = 0; s < Row(i).StarGroup_->ChildCount(); ++s)
            lit += Row(i).StarGroup_->Child(s).Child(0).ActiveSelf() ? 1 : 0;
        return lit;
    }
};

TEST_F(TaskPanelTest, ARowShowsFindUntilAMilestoneIsAheadOfItsStarsThenClaim) {
    // Claim needs more milestones than stars (4 against 3). Equal numbers show Find, except at 5
    // of 5, where the task is done and neither button is left.
    struct Case {
        int count, stars;
        bool claim, find;
    } cases[] = {{3, 3, false, true}, {4, 3, true, false}, {0, 0, false, true}, {5, 5, false, false}};
    for (const Case& c : cases) {
        Record().Blender1TaskCount_ = c.count;
        Record().Blender1TaskStar_ = c.stars;
        Tasks().SetData();
        EXPECT_EQ(TextOf(Row(1).MileStoneCount_), std::to_string(c.count) + "/5");
        EXPECT_EQ(LitStars(1), c.stars);
        EXPECT_EQ(Row(1).BtnComplete_->ActiveSelf(), c.claim) << c.count << "/" << c.stars;
        EXPECT_EQ(Row(1).BtnFind_->ActiveSelf(), c.find) << c.count << "/" << c.stars;
    }
}

TEST_F(TaskPanelTest, ClaimingTheFourthStarRaisesTheStarLevelAndFliesAStar) {
    // One star below a full set of 4: the claim makes 3 + 1 = 4, which raises the star level and
    // sets the stars back to 0.
    PlayerData::SetStar(3);
    const int levelStar = PlayerData::LevelStar();
    // Two milestones against one star leave exactly one claim, so the button must be gone
    // afterwards.
    Record().PayOffTaskCount_ = 2;
    Record().PayOffTaskStar_ = 1;
    Open(Tasks());
    Tap(panels.tasks.Rows[0].BtnComplete);
    EXPECT_EQ(Record().PayOffTaskStar_, 2);
    EXPECT_EQ(PlayerData::LevelStar(), levelStar + 1);
    EXPECT_EQ(PlayerData::Star(), 0);
    EXPECT_EQ(Stored(), PlayerData::SerializePlayerData()) << "saved at the claim";
    EXPECT_EQ(LitStars(0), 2);
    EXPECT_FALSE(Row(0).BtnComplete_->ActiveSelf()) << "no milestone left without its star";
    // The star lands on the HUD's icon and the star texts follow.
    world.TickSeconds(GameConfig::ProductionMotionTime() * 2 + 1);
    EXPECT_EQ(zone->Txt_Level_->Text(), std::to_string(levelStar + 1));
    EXPECT_EQ(zone->Txt_Star_->Text(), "0/4");
}

TEST_F(TaskPanelTest, AClaimWithoutAnUnclaimedMilestoneGivesNothing) {
    Record().Blender2TaskCount_ = 1;
    Record().Blender2TaskStar_ = 1;
    // Calls the claim directly, since the row shows no button when count and stars are equal; row
    // 2 belongs to Blender2.
    Tasks().Complete(2);
    EXPECT_EQ(Record().Blender2TaskStar_, 1);
    EXPECT_EQ(PlayerData::Star(), 0);
}

TEST_F(TaskPanelTest, FindFliesTheCameraAndATapInTheFirstSixTenthsOfASecondDoesNothing) {
    Tasks().FocusJellyCake_ = engine::Vec3(6, 9, 0);
    // The camera's z differs from the target's: the flight must take over x and y only and keep
    // -10.
    camera->GetTransform().SetPosition(engine::Vec3(0, 0, -10));
    Open(Tasks());
    Tap(panels.tasks.Rows[1].BtnFind);
    // Read after the two frames of the tap, so the measured flight comes out slightly short; the
    // tolerance of 0.05 s covers that.
    const double pressed = world->GetTime().UnscaledTime();
    EXPECT_TRUE(Tasks().OnHide());
    EXPECT_TRUE(CameraFollow2D::OnLock_);
    EXPECT_TRUE(VitualJoystick::DoLockJotStick_);
    const float flight = GameConfig::ProductionMotionTime() * TaskPanelController::kFocusMoveFactor;
    ASSERT_TRUE(world.TickUntil([this] { return panels.tasks.FocusBg->ActiveSelf(); }, 1000));
    EXPECT_NEAR(world->GetTime().UnscaledTime() - pressed, flight, 0.05);
    EXPECT_EQ(camera->GetTransform().Position(), engine::Vec3(6, 9, -10));
    EXPECT_FALSE(Tasks().GetEntity().ActiveSelf());

    // This tap comes before the touch delay has run out, so it must neither hide the background
    // nor start the flight back.
    Tap(panels.tasks.FocusBg);  // two frames after arrival
    EXPECT_TRUE(panels.tasks.FocusBg->ActiveSelf());
    EXPECT_TRUE(CameraFollow2D::OnLock_);
    world.TickSeconds(TaskPanelController::kTouchDelay);
    EXPECT_TRUE(Tasks().Touchable());

    Tap(panels.tasks.FocusBg);
    EXPECT_FALSE(panels.tasks.FocusBg->ActiveSelf());
    // The way back takes as long as the way out, and the locks are checked only once it is over.
    world.TickSeconds(flight + 0.1);
    EXPECT_FALSE(CameraFollow2D::OnLock_);
    EXPECT_FALSE(VitualJoystick::DoLockJotStick_);
    EXPECT_EQ(camera->GetTransform().Position().z, -10);
}

}  // namespace
}  // namespace quill::test
