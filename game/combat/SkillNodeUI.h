#pragma once

#include <string>

#include "game/core/GameEnum.h"

namespace engine {
class UiButton;
class UiImage;
class UiLabel;
class UiRect;
}  // namespace engine

namespace quill {

struct SkillNode;

/// One skill's card on the skill-tree screen: its name, cost and state. A tap on the card is
/// announced on the observer topic "ClickSkillNote" with the skill; the screen then selects it.
class SkillNodeUI {
  public:
    /// The card's parts; the card node owns them.
    struct Parts {
        engine::UiRect* Card = nullptr;
        engine::UiImage* Back = nullptr;
        engine::UiLabel* Name = nullptr;
        engine::UiLabel* Cost = nullptr;
        engine::UiLabel* State = nullptr;
        engine::UiButton* Button = nullptr;
    };

    /// Binds the card to `skill`: a click notifies "ClickSkillNote" with a copy of the skill.
    SkillNodeUI(const Parts& parts, const SkillNode& skill);

    const std::string& SkillId() const { return skillId_; }
    const Parts& GetParts() const { return parts_; }

    /// Shows `state`, highlighting the card when it is the one selected.
    void Refresh(SkillState state, bool selected);

    /// "Locked", "Unlockable", "Unlocked".
    static const char* StateText(SkillState state);

  private:
    Parts parts_;
    std::string skillId_;
};

}  // namespace quill
