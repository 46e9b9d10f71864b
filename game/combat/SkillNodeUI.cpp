/*
 * Fills a skill card once and repaints it whenever its state or selection changes. The constructor
 * writes the name and cost and hooks up the click; state text, colours and scale wait for the
 * first Refresh. A click changes nothing on the card itself: it goes out through the Observer, and
 * selection comes back as an argument of Refresh. Null parts are skipped.
 */
#include "game/combat/SkillNodeUI.h"

#include <any>

#include "engine/core/Color.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/combat/SkillNode.h"
#include "game/core/Observer.h"
#include "game/core/ToppicName.h"

namespace quill {

namespace {
const engine::Color kLocked = engine::Color(0.28f, 0.26f, 0.33f, 0.95f);
const engine::Color kUnlockable = engine::Color::FromBytes(0x8A, 0x62, 0x12);
const engine::Color kUnlocked = engine::Color::FromBytes(0x2E, 0x7D, 0x3C);
/// The selected card is drawn this far toward white.
constexpr float kSelectedLighten = 0.25f;
const engine::Color kStateLocked = engine::Color(1, 1, 1, 0.6f);
const engine::Color kStateOpen = engine::Color::White();
}  // namespace

SkillNodeUI::SkillNodeUI(const Parts& parts, const SkillNode& skill)
    : parts_(parts), skillId_(skill.skillId) {
    if (parts_.Name) parts_.Name->SetText(skill.skillName);
    if (parts_.Cost)
        parts_.Cost->SetText(std::to_string(skill.cost) + (skill.cost == 1 ? " point" : " points"));
    if (parts_.Button) {
        // The lambda holds its own copy of the skill, not `this` or a reference, so it does not
        // depend on the lifetime of either. Listeners must cast the std::any to SkillNode.
        parts_.Button->AddOnClick(
            [skill] { Observer::Instance().Notify(ToppicName::ClickSkillNote, std::any(skill)); });
    }
}

const char* SkillNodeUI::StateText(SkillState state) {
    switch (state) {
        case SkillState::Locked:
            return "Locked";
        case SkillState::Unlockable:
            return "Unlockable";
        case SkillState::Unlocked:
            return "Unlocked";
    }
    return "";
}

void SkillNodeUI::Refresh(SkillState state, bool selected) {
    if (parts_.State) {
        parts_.State->SetText(StateText(state));
        parts_.State->SetColour(state == SkillState::Locked ? kStateLocked : kStateOpen);
    }
    if (parts_.Back) {
        engine::Color colour = state == SkillState::Unlocked     ? kUnlocked
                               : state == SkillState::Unlockable ? kUnlockable
                                                                 : kLocked;
        // White takes the card's own alpha, so only the colour shifts: a locked card's red goes
        // from 0.28 to 0.46 while its alpha stays 0.95.
        if (selected)
            colour =
                engine::Color::Lerp(colour, engine::Color::White().WithAlpha(colour.a), kSelectedLighten);
        parts_.Back->SetColour(colour);
    }
    if (parts_.Card) parts_.Card->SetLocalScale(selected ? engine::Vec2(1.04f, 1.04f) : engine::Vec2::One());
}

}  // namespace quill
