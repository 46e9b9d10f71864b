/*
 * Drives the mission check against the player's record and looks at three results: the milestone
 * counts, the HUD's task bar and the analytics events. A check compares a task's next milestone
 * with the level bought on its track and raises the count by at most one, so a track that is far
 * ahead needs several calls. Tests write counts, stars and levels straight into the record, then
 * call CheckMission, except the last one, where a purchase in the machine panel has to trigger it.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "game/progression/FactoryMissionController.h"
#include "tests/game/progression/PanelFixture.h"

namespace quill::test {
namespace {

class FactoryMissionTest : public PanelFixture {
  protected:
    FactoryMissionController& Missions() { return *panels.missions.Controller; }
    int Steps() { return analytics->Count("UPGRADE_STEP"); }
    bool BarShown() { return hintBar.Background->Node().ActiveSelf(); }
    // Gives all four tasks the same milestone count and claimed stars, so a test then changes only
    // the task it is about.
    void AllCounts(int count, int stars) {
        LevelUpgradeData& r = Record();
        r.PayOffTaskCount_ = r.Blender1TaskCount_ = r.Blender2TaskCount_ = r.Blender3TaskCount_ = count;
        r.PayOffTaskStar_ = r.Blender1TaskStar_ = r.Blender2TaskStar_ = r.Blender3TaskStar_ = stars;
    }
};

TEST_F(FactoryMissionTest, OneMilestoneACallWhileTheTrackLevelReachesIt) {
    Missions().JellyMachineMission_.StrHead_ = "Jelly to";
    Missions().JellyMachineMission_.ListLevel_ = {1, 3, 5, 8, 12};
    // Level 4 is past milestones 1 and 3 but not 5, so three calls take the count from 0 to 1,
    // then to 2, then leave it there.
    Record().BlenderLevelIncome_[0] = 4;
    analytics->Clear();
    Missions().CheckMission();
    EXPECT_EQ(Record().Blender1TaskCount_, 1);
    ASSERT_EQ(Steps(), 1);
    const auto step = analytics->Named("UPGRADE_STEP").front();
    ASSERT_EQ(step.params.size(), 1u);
    EXPECT_EQ(step.params[0], AnalyticsParam::Int("machine_jellycake", 4));
    // The only qualified task: its hint is shown with the claim marker.
    EXPECT_EQ(Missions().TxtTaskDecribe_->Text(), "Jelly to 1");
    EXPECT_TRUE(Missions().ObjNoti_->ActiveSelf());
    EXPECT_EQ(Missions().ImgBgRewardBar_->Sprite(), Missions().SprOnReward_);

    Missions().CheckMission();
    EXPECT_EQ(Record().Blender1TaskCount_, 2);
    Missions().CheckMission();
    EXPECT_EQ(Record().Blender1TaskCount_, 2) << "8 is above level 4";
    EXPECT_EQ(Steps(), 2);
}

TEST_F(FactoryMissionTest, TasksAtTheirLastMilestoneAddNoHintAndTheBarHides) {
    AllCounts(5, 3);
    // The other tasks hold 5 milestones but only 3 stars and still give no hint: the bar goes by
    // the count. Here 4 against 3 stars also leaves the claim marker off, so an unclaimed star
    // alone does not light it.
    Record().PayOffTaskCount_ = 4;
    Record().PayOffDurationLevel_ = 0;  // below the desk's fifth milestone
    Missions().CheckMission();
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Missions().TxtTaskDecribe_->Text(), Missions().PaymentMission_.GetDecription(3));
    EXPECT_FALSE(Missions().ObjNoti_->ActiveSelf());
    EXPECT_EQ(Missions().ImgBgRewardBar_->Sprite(), Missions().SprOffReward_);

    Record().PayOffTaskCount_ = 5;
    Missions().CheckMission();
    EXPECT_FALSE(BarShown());
}

TEST_F(FactoryMissionTest, AllStarsClaimedCompletesTheLevelOnce) {
    AllCounts(5, 5);
    analytics->Clear();
    Missions().CheckMission();
    // The repeated call must find the level already marked as ended; otherwise LEVEL_COMPLETE
    // would be logged at every later check.
    Missions().CheckMission();
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Record().IsEndGame_, 1);
    EXPECT_EQ(analytics->Count("LEVEL_COMPLETE"), 1);
    EXPECT_EQ(Stored(), PlayerData::SerializePlayerData());
}

TEST_F(FactoryMissionTest, AnIncomeUpgradeChecksTheTasks) {
    PlayerData::SetMoney(1e6);
    // Read before the purchase instead of taken as 0, so events logged during the set-up do not
    // matter.
    const int before = Steps();
    BlenderPanelController::Open(*panels.machine.Panel, &DataManager::CurrentLeveConfig().Machine(1));
    world.TickSeconds(0.5);
    Tap(panels.machine.BtnUpPrice);
    // The purchase takes the income level from 0 to 1, which reaches the first shipped jelly
    // milestone, 1.
    EXPECT_EQ(Record().Blender1TaskCount_, 1);
    EXPECT_EQ(Steps(), before + 1);
}

}  // namespace
}  // namespace quill::test
