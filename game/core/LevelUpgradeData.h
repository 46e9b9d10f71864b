#pragma once

#include <vector>

namespace quill {

/// The player's progress on one level: upgrade levels, task progress and remaining unlock prices.
/// Part of the saved record; the fields are written in this order under their JSON names.
/// Line k (1 jelly, 2 caramel, 3 ice cream) is the machine configuration with id k; the
/// per-machine lists are indexed by id - 1.
struct LevelUpgradeData {
    /// Milestone of the first money-earned analytics event of a new level.
    static constexpr double kFirstMoneyMilestone = 500;
    /// Star tasks of a level: the cash desk and the income of lines 1..3.
    static constexpr int kTasksPerLevel = 4;
    /// Stars a task gives at most (one per milestone, out of five).
    static constexpr int kMaxTaskStars = 5;

    std::vector<int> BlenderLevelIncome_;    ///< Income upgrade level per machine, entry id - 1.
    std::vector<int> BlenderLevelDuration_;  ///< Cycle-time upgrade level per machine, entry id - 1.
    int PayOffDurationLevel_ = 0;            ///< Cash-desk process-time upgrade level.
    int PayOffStaffLevel_ = 0;               ///< Cash-desk staff upgrade level.
    int PayOffTaskCount_ = 0;                ///< Cash-desk task milestones reached, 0..5.
    int PayOffTaskStar_ = 0;                 ///< Cash-desk task stars claimed, 0..5.
    double Area1UnlockMoney_ = 0;            ///< Money still to pay to open line 1's farm zone.
    double Blender1UnlockMoney_ = 0;         ///< Money still to pay to open line 1's machine.
    int Blender1TaskCount_ = 0;
    int Blender1TaskStar_ = 0;
    double Area2UnlockMoney_ = 0;
    double Blender2UnlockMoney_ = 0;
    int Blender2TaskCount_ = 0;
    int Blender2TaskStar_ = 0;
    double Area3UnlockMoney_ = 0;
    double Blender3UnlockMoney_ = 0;
    int Blender3TaskCount_ = 0;
    int Blender3TaskStar_ = 0;
    int IsEndGame_ = 0;                           ///< 1 once the level is complete.
    double MaxMoneyEarn_ = kFirstMoneyMilestone;  ///< The next money milestone.
    /// Staff hired on their pads: a waiter per line (1 once hired) and the automatic chef. A
    /// record saved before staff could be hired lacks them and loads with none.
    int Waiter1Hired_ = 0;
    int Waiter2Hired_ = 0;
    int Waiter3Hired_ = 0;
    int AutoChefHired_ = 0;

    /// Each raises its task count by one and returns the count it had before.
    int UpPayOffTaskCount();
    int UpBlender1TaskCount();
    int UpBlender2TaskCount();
    int UpBelnder3TaskCount();

    /// Whether line `line`'s waiter is hired (false for a line the level does not have).
    bool WaiterHired(int line) const;
    /// Marks line `line`'s waiter hired (nothing for a line the level does not have).
    void HireWaiter(int line);
    bool AutoChefHired() const { return AutoChefHired_ > 0; }
    void HireAutoChef() { AutoChefHired_ = 1; }

    /// Each sets the remaining unlock price of that line's farm zone (the caller passes the new
    /// remaining price, not an amount to take off).
    void ReduceZone1UnlockMoney(double value) { Area1UnlockMoney_ = value; }
    void ReduceZone2UnlockMoney(double value) { Area2UnlockMoney_ = value; }
    void ReduceZone3UnlockMoney(double value) { Area3UnlockMoney_ = value; }
    /// Each sets the remaining unlock price of that line's machine.
    void ReduceBlender1UnlockMoney(double value) { Blender1UnlockMoney_ = value; }
    void ReduceBlender2UnlockMoney(double value) { Blender2UnlockMoney_ = value; }
    void ReduceBlender3UnlockMoney(double value) { Blender3UnlockMoney_ = value; }

    template <class V>
    void Fields(V& v) {
        v("_BlenderLevelIncome", BlenderLevelIncome_);
        v("_BlenderLevelDuration", BlenderLevelDuration_);
        v("_PayOffDurationLevel", PayOffDurationLevel_);
        v("_PayOffStaffLevel", PayOffStaffLevel_);
        v("_PayOffTaskCount", PayOffTaskCount_);
        v("_PayOffTaskStar", PayOffTaskStar_);
        v("_Area1UnlockMoney", Area1UnlockMoney_);
        v("_Blender1UnlockMoney", Blender1UnlockMoney_);
        v("_Blender1TaskCount", Blender1TaskCount_);
        v("_Blender1TaskStar", Blender1TaskStar_);
        v("_Area2UnlockMoney", Area2UnlockMoney_);
        v("_Blender2UnlockMoney", Blender2UnlockMoney_);
        v("_Blender2TaskCount", Blender2TaskCount_);
        v("_Blender2TaskStar", Blender2TaskStar_);
        v("_Area3UnlockMoney", Area3UnlockMoney_);
        v("_Blender3UnlockMoney", Blender3UnlockMoney_);
        v("_Blender3TaskCount", Blender3TaskCount_);
        v("_Blender3TaskStar", Blender3TaskStar_);
        v("_IsEndGame", IsEndGame_);
        v("_MaxMoneyEarn", MaxMoneyEarn_);
        v("_Waiter1Hired", Waiter1Hired_);
        v("_Waiter2Hired", Waiter2Hired_);
        v("_Waiter3Hired", Waiter3Hired_);
        v("_AutoChefHired", AutoChefHired_);
    }
};

}  // namespace quill
