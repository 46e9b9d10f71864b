#pragma once

#include "engine/ui/UiDrawContext.h"

#include <string>
#include <vector>

namespace engine::test {

/// Every byte is `pixelSize` wide and a line is `pixelSize` tall, so layouts are easy to read.
class FixedMeasurer : public TextMeasurer {
public:
    float TextWidth(std::string_view text, float pixelSize, bool) const override {
        return static_cast<float>(text.size()) * pixelSize;
    }
    float LineHeight(float pixelSize) const override { return pixelSize; }
};

/// Records what a canvas draws.
class RecordingDrawContext : public UiDrawContext {
public:
    struct Call {
        enum Kind { Sprite, Filled, Text } kind;
        std::string what;  // sprite name or text
        Rect rect;         // sprite rect, or the text's top-left with its size as height
        Color colour;
        FillShape shape;
    };

    void DrawSprite(std::string_view sprite, const Rect& rect, Color colour) override {
        calls.push_back({Call::Sprite, std::string(sprite), rect, colour, {}});
    }
    void DrawFilledSprite(std::string_view sprite, const FillShape& shape, Color colour) override {
        calls.push_back({Call::Filled, std::string(sprite), {}, colour, shape});
    }
    void DrawText(std::string_view utf8, Vec2 topLeft, float pixelSize, bool, Color colour) override {
        calls.push_back({Call::Text, std::string(utf8), {topLeft.x, topLeft.y, 0.0f, pixelSize}, colour, {}});
    }
    const TextMeasurer& Measurer() const override { return measurer; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& call : calls) names.push_back(call.what);
        return names;
    }

    FixedMeasurer measurer;
    std::vector<Call> calls;
};

}  // namespace engine::test
