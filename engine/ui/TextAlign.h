#pragma once

namespace engine {

/// Where a label's text sits in its rectangle.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// 0, 0.5 or 1: the share of the free width that goes to the left of a line.
constexpr float HorizontalShare(TextAlign align) { return static_cast<float>(static_cast<int>(align) % 3) * 0.5f; }
/// 0, 0.5 or 1: the share of the free height that goes above the text.
constexpr float VerticalShare(TextAlign align) { return static_cast<float>(static_cast<int>(align) / 3) * 0.5f; }

}  // namespace engine
