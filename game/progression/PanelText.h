#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {
class UiImage;
class UiLabel;
class UiRect;
}  // namespace engine

namespace quill {

/// The rich-text pieces the progression panels build their lines from (icons of the "SpriteAsset"
/// sheet: 1 diamond, 2 money, 9 the arrow between a current and a next value, 10 the clock) and
/// the small writers they share. Every writer takes a node that may be missing and then does
/// nothing, so a panel works with only part of its view built.
class PanelText {
  public:
    static constexpr const char* kMoney = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\"> ";
    static constexpr const char* kDiamond = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_1\"> ";
    static constexpr const char* kClock = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_10\"><color=#FDAF2F>";
    static constexpr const char* kArrow =
        "</color> <sprite=\"SpriteAsset\" name=\"SpriteAsset_9\"><color=#0CC13B>";
    static constexpr const char* kOrange = "<color=#FDAF2F>";
    static constexpr const char* kEndColor = "</color>";
    static constexpr const char* kFree = "Free";

    /// A price the player can pay, and one they cannot.
    static engine::Color Affordable() { return engine::Color::White(); }
    static engine::Color TooDear() { return engine::Color(1, 0, 0, 1); }

    /// The short money text with "Free" for zero.
    static std::string Gold(double amount);
    /// Seconds in their default decimal form followed by "s" ("3.5s").
    static std::string Seconds(float seconds);

    static void Set(engine::UiLabel* label, std::string text);
    /// The label's text; "" without a label.
    static std::string Get(const engine::UiLabel* label);
    static void SetColour(engine::UiLabel* label, engine::Color colour);
    static void SetSprite(engine::UiImage* image, std::string sprite);
    static void SetActive(engine::UiRect* node, bool active);
};

}  // namespace quill
