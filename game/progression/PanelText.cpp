/*
 * Formats amounts and times for the panels and writes to labels, images and nodes behind a null
 * test, so callers need no tests of their own.
 */
#include "game/progression/PanelText.h"

#include <utility>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/StaticFunction.h"
#include "game/factory/NumberText.h"

namespace quill {

std::string PanelText::Gold(double amount) {
    return StaticFunction::ConvertGold(amount, kFree);
}

std::string PanelText::Seconds(float seconds) {
    return NumberText::Plain(seconds) + "s";
}

void PanelText::Set(engine::UiLabel* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Returns a copy, so later changes to the label do not reach it; a missing label and an empty one
// look the same.
std::string PanelText::Get(const engine::UiLabel* label) {
    return label ? label->Text() : std::string();
}

void PanelText::SetColour(engine::UiLabel* label, engine::Color colour) {
    if (label) label->SetColour(colour);
}

void PanelText::SetSprite(engine::UiImage* image, std::string sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

void PanelText::SetActive(engine::UiRect* node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace quill
