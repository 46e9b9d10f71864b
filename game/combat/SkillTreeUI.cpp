/*
 * Draws the skill tree from the controller and passes taps back to it. A tapped card arrives
 * through the observer topic and changes selected_; the unlock button hands that skill to the
 * controller, which calls RefreshAll when the unlock goes through. RefreshAll reads points, states
 * and costs afresh, so the screen holds no copy of them to keep in step. A widget pointer that is
 * null is skipped.
 */
#include "game/combat/SkillTreeUI.h"

#include "engine/core/Color.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/combat/SkillNode.h"
#include "game/combat/SkillTreeController.h"
#include "game/core/Observer.h"
#include "game/core/ToppicName.h"

namespace quill {

namespace {
const engine::Color kButtonOn = engine::Color::FromBytes(0x5B, 0xD1, 0x6E);
const engine::Color kButtonOff = engine::Color(0.45f, 0.45f, 0.5f, 0.8f);

std::string Points(int count) {
    return std::to_string(count) + (count == 1 ? " point" : " points");
}
}  // namespace

void SkillTreeUI::Open() {
    if (Screen_) Screen_->SetActive(true);
    RefreshAll();
}

void SkillTreeUI::Close() {
    if (Screen_) Screen_->SetActive(false);
}

bool SkillTreeUI::IsOpen() const {
    return Screen_ && Screen_->ActiveSelf();
}

void SkillTreeUI::Select(const std::string& skillId) {
    selected_ = skillId;
    RefreshAll();
}

void SkillTreeUI::OnClickSkillNote(const std::any& data) {
    // The pointer form of any_cast gives null when the payload is not exactly a SkillNode, so
    // anything else is ignored without an exception.
    if (const auto* skill = std::any_cast<SkillNode>(&data)) Select(skill->skillId);
}

void SkillTreeUI::OnClickUnlock() {
    // Null without a controller or when the tree lacks the selected id; the press then does
    // nothing.
    const SkillNode* skill = controller ? controller->FindSkill(selected_) : nullptr;
    // The tree refreshes the screen when the unlock goes through.
    if (skill) controller->UnlockSkill(*skill);
}

void SkillTreeUI::RefreshAll() {
    if (!controller) return;
    if (TxtHudPoints_) TxtHudPoints_->SetText(std::to_string(controller->SkillPoint()));
    if (TxtSkillPoint_) TxtSkillPoint_->SetText("Skill points: " + std::to_string(controller->SkillPoint()));
    if (TxtNextPoint_) {
        const int kills = controller->KillsToNextPoint();
        TxtNextPoint_->SetText("Next point in " + std::to_string(kills) +
                               (kills == 1 ? " monster" : " monsters"));
    }
    // Chosen before the cards are refreshed, so that the first skill's card is already drawn as
    // selected.
    if (selected_.empty() && !controller->allSkills.empty())
        selected_ = controller->allSkills.front().skillId;
    for (SkillNodeUI& node : nodes)
        node.Refresh(controller->StateOf(node.SkillId()), node.SkillId() == selected_);
    // With an id the tree does not have, the detail box and the button keep what they showed
    // before.
    if (const SkillNode* skill = controller->FindSkill(selected_)) {
        RefreshDetail(*skill);
        RefreshButton(*skill);
    }
}

void SkillTreeUI::RefreshDetail(const SkillNode& skill) {
    if (TxtName_) TxtName_->SetText(skill.skillName);
    if (TxtEffect_) TxtEffect_->SetText(skill.effect ? skill.effect->Describe() : "");
    if (TxtNeeds_) TxtNeeds_->SetText(Needs(skill));
}

// Uses the controller unchecked: RefreshAll, which leads here, has already returned if it is null.
std::string SkillTreeUI::Needs(const SkillNode& skill) const {
    if (skill.prerequisites.empty()) return "No skill needed first";
    std::string text = "Needs ";
    for (size_t i = 0; i < skill.prerequisites.size(); ++i) {
        const SkillNode* needed = controller->FindSkill(skill.prerequisites[i]);
        if (i > 0) text += ", ";
        // A prerequisite that the tree cannot find is shown by its id.
        text += needed ? needed->skillName : skill.prerequisites[i];
    }
    return text;
}

void SkillTreeUI::RefreshButton(const SkillNode& skill) {
    const SkillState state = controller->StateOf(skill.skillId);
    const bool affordable = controller->SkillPoint() >= skill.cost;
    // The same conditions as in UnlockSkill, so the button can be pressed just when the unlock
    // would be accepted.
    const bool canBuy = state == SkillState::Unlockable && affordable;
    std::string text;
    // State comes before price: a Locked skill reads "Locked" however many points there are. An
    // Unlockable one of cost 3 reads "Needs 3 points" with 2 in hand and "Unlock for 3 points"
    // with 3.
    if (state == SkillState::Unlocked) {
        text = "Unlocked";
    } else if (state == SkillState::Locked) {
        text = "Locked";
    } else if (!affordable) {
        text = "Needs " + Points(skill.cost);
    } else {
        text = "Unlock for " + Points(skill.cost);
    }
    if (TxtUnlock_) TxtUnlock_->SetText(text);
    if (BtnUnlock_) BtnUnlock_->SetInteractable(canBuy);
    if (ImgUnlock_) ImgUnlock_->SetColour(canBuy ? kButtonOn : kButtonOff);
}

void SkillTreeUI::OnEnable() {
    Observer::Instance().AddObserver(ToppicName::ClickSkillNote,
                                     CallBackObserver(*this, &SkillTreeUI::OnClickSkillNote));
}

void SkillTreeUI::OnDisable() {
    Observer::Instance().RemoveObserver(ToppicName::ClickSkillNote,
                                        CallBackObserver(*this, &SkillTreeUI::OnClickSkillNote));
}

}  // namespace quill
