#pragma once

namespace engine {
class UiLabel;
class UiRect;
}  // namespace engine

namespace quill {

/// One row of the task panel: the task's milestone count out of five, its claimed stars, and a
/// claim or a find button.
struct TaskItem {
    /// Stars a task gives; the count is shown out of this.
    static constexpr int kStars = 5;

    /// Its children are the star slots; the first child of each slot is its lit star.
    engine::UiRect* StarGroup_ = nullptr;
    engine::UiLabel* MileStoneCount_ = nullptr;
    engine::UiRect* BtnFind_ = nullptr;
    engine::UiRect* BtnComplete_ = nullptr;
    /// Left as the scene made it.
    engine::UiRect* BtnIncomplete_ = nullptr;

    /// "N/5"; the first `starCount` stars lit; the claim button while a reached milestone has no
    /// star yet, else the find button while stars are missing; neither with all five.
    void SetData(int taskCount, int starCount) const;
};

}  // namespace quill
