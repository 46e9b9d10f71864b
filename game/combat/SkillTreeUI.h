#pragma once

#include <any>
#include <string>
#include <vector>

#include "game/combat/SkillNodeUI.h"
#include "game/core/SingletonComponent.h"

namespace engine {
class UiButton;
class UiImage;
class UiLabel;
class UiRect;
}  // namespace engine

namespace quill {

class SkillTreeController;
struct SkillNode;

/// The skill-tree screen: the skill points and the monsters still to kill for the next one, a card
/// per skill with its state and cost, and a detail box for the selected skill with its effect, its
/// prerequisites and the unlock button. Tapping a card (topic "ClickSkillNote") selects it; the
/// unlock button spends the points through the tree. Its nodes are built by the scene
/// (`SkillTreeScreen`); the screen node is hidden until `Open`.
class SkillTreeUI : public SingletonComponent<SkillTreeUI> {
  public:
    // --- Scene ---------------------------------------------------------------------------
    SkillTreeController* controller = nullptr;
    /// Shown while open; it covers the screen, so presses do not reach the game beneath.
    engine::UiRect* Screen_ = nullptr;
    engine::UiLabel* TxtSkillPoint_ = nullptr;
    engine::UiLabel* TxtNextPoint_ = nullptr;
    /// The selected skill's name, effect and prerequisites.
    engine::UiLabel* TxtName_ = nullptr;
    engine::UiLabel* TxtEffect_ = nullptr;
    engine::UiLabel* TxtNeeds_ = nullptr;
    engine::UiButton* BtnUnlock_ = nullptr;
    engine::UiImage* ImgUnlock_ = nullptr;
    engine::UiLabel* TxtUnlock_ = nullptr;
    /// The skill-point count on the head-up display's button; may be null.
    engine::UiLabel* TxtHudPoints_ = nullptr;
    /// One per skill, in the tree's order.
    std::vector<SkillNodeUI> nodes;

    void Open();
    void Close();
    bool IsOpen() const;
    /// The selected skill's id; the first skill's until another is tapped.
    const std::string& Selected() const { return selected_; }
    void Select(const std::string& skillId);

    /// Every text, card and the button from the tree's present state.
    void RefreshAll();
    /// "ClickSkillNote": selects the tapped skill.
    void OnClickSkillNote(const std::any& data);
    /// The unlock button: unlocks the selected skill if the tree allows it.
    void OnClickUnlock();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void RefreshDetail(const SkillNode& skill);
    void RefreshButton(const SkillNode& skill);
    std::string Needs(const SkillNode& skill) const;

    std::string selected_;
};

}  // namespace quill
