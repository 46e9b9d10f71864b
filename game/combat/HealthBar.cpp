/*
 * Keeps a current and a maximum hit-point value and passes changes on to the value bar that draws
 * them. Most setters go through EditValue, SetMaxHp snaps the fills, and ChangeMaxHp touches only
 * the number. Update refreshes the optional text, and LateUpdate places the bar.
 */
#include "game/combat/HealthBar.h"

#include "engine/core/Entity.h"
#include "engine/core/Quat.h"
#include "engine/render/TextRenderer.h"
#include "game/core/StaticFunction.h"

namespace quill {

namespace {
/// A value below this counts as none: the bar is empty and the owner dead.
constexpr float kEmpty = 0.1f;
}  // namespace

void HealthBar::SetTarget(engine::Entity* target) {
    target_ = target;
}

// Only the shown value is capped: from 90 of 100, adding -20 gives a maximum of 80, the current
// value stays 90 and the bar moves to 80.
void HealthBar::PlusMax(float value) {
    maxValue += value;
    if (currentsValue <= maxValue) currentsValue += value;
    EditValue(currentsValue > maxValue ? maxValue : currentsValue);
}

void HealthBar::SetMaxHp(float newHp) {
    maxValue = currentsValue = newHp;
    Snap();
}

void HealthBar::ChangeMaxHp(float newHp) {
    maxValue = newHp;
}

void HealthBar::SetCurrentHp(float value) {
    currentsValue = value;
    EditValue(currentsValue);
}

void HealthBar::ChangeHp(float changeHp) {
    currentsValue -= changeHp;
    // With 5 points left, a hit of 4.95 leaves about 0.05, which becomes 0. The handler runs
    // before EditValue, so it already reads HP() as 0.
    if (currentsValue < kEmpty) {
        currentsValue = 0;
        if (dieEvent) dieEvent();
    }
    EditValue(currentsValue);
}

void HealthBar::OnUpdate(float value) {
    Show(immediateFill, value <= kEmpty ? 0.0f : Fraction());
}

void HealthBar::Awake() {
    if (startWithFull) currentsValue = maxValue;
}

void HealthBar::Update() {
    ValueBar::Update();
    // Only rewritten when the value changed: a text costs a layout.
    if (hpStatus && writtenStatus_ != currentsValue) {
        writtenStatus_ = currentsValue;
        hpStatus->SetText(StaticFunction::ConvertGold(currentsValue));
    }
}

// Runs after the frame's updates, so the bar takes the target's latest position; once the weak
// target is gone, it stays where it was.
void HealthBar::LateUpdate() {
    engine::Transform& node = GetTransform();
    if (needFollowCamera && !(node.Rotation() == engine::Quat::Identity()))
        node.SetRotation(engine::Quat::Identity());
    if (engine::Entity* followed = target_.Get()) node.SetPosition(followed->GetTransform().Position());
}

}  // namespace quill
