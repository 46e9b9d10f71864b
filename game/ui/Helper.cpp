/*
 * Stateless builders of label texts: amounts go through shared number formatters, and rich-text
 * tags are put together by plain concatenation.
 */
#include "game/ui/Helper.h"

#include "game/core/StaticFunction.h"
#include "game/factory/NumberText.h"

namespace quill {

std::string Helper::CurrencyString(double value) {
    return StaticFunction::ConvertGold(value);
}

std::string Helper::PriceString(double value) {
    return StaticFunction::ConvertGold(value, "Free");
}

std::string Helper::SecondsString(float seconds) {
    return NumberText::Plain(seconds) + "s";
}

// Neither argument is checked or escaped: `hexColour` brings its own '#', and tags inside `text`
// pass through unchanged.
std::string Helper::Colored(std::string_view text, std::string_view hexColour) {
    std::string out = "<color=";
    out.append(hexColour).append(">").append(text).append("</color>");
    return out;
}

std::string Helper::SpriteIcon(int index) {
    return "<sprite=\"SpriteAsset\" name=\"SpriteAsset_" + std::to_string(index) + "\">";
}

}  // namespace quill
