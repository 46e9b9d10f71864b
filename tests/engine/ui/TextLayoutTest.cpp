#include "engine/ui/TextLayout.h"

#include "tests/engine/ui/UiTestDoubles.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Items as "text@x,y" (sprites as "[name]@x,y"), one string per layout.
std::string Describe(const TextLayoutResult& layout) {
    std::string out;
    for (const TextLayoutItem& item : layout.items) {
        if (!out.empty()) out += ' ';
        out += item.kind == TextRunKind::Sprite ? "[" + item.text + "]" : item.text;
        out += "@" + std::to_string(static_cast<int>(item.box.x)) + "," + std::to_string(static_cast<int>(item.box.y));
    }
    return out;
}

struct LayoutCase {
    const char* markup;
    float wrapWidth;
    TextAlign align;
    Vec2 box;
    const char* items;
};

class TextLayoutCases : public testing::TestWithParam<LayoutCase> {};

// Every byte is 10 px wide and every line 10 px tall at the default 10 px size.
TEST_P(TextLayoutCases, PlacesItems) {
    const LayoutCase& c = GetParam();
    TextLayoutOptions options;
    options.pixelSize = 10.0f;
    options.wrapWidth = c.wrapWidth;
    options.align = c.align;
    options.boxSize = c.box;
    const test::FixedMeasurer measurer;
    EXPECT_EQ(Describe(TextLayout::Build(RichText::Parse(c.markup), options, measurer)), c.items) << c.markup;
}

INSTANTIATE_TEST_SUITE_P(
    Markup, TextLayoutCases,
    testing::Values(
        LayoutCase{"ab cd", 0, TextAlign::UpperLeft, {}, "ab cd@0,0"},
        // Wrapping at spaces; the space at the wrap is dropped; a long word gets its own line.
        LayoutCase{"aaa bbb ccc", 75, TextAlign::UpperLeft, {}, "aaa bbb@0,0 ccc@0,10"},
        LayoutCase{"a bbbbbbbbbb c", 50, TextAlign::UpperLeft, {}, "a@0,0 bbbbbbbbbb@0,10 c@0,20"},
        // A word split over two colours wraps as one word.
        LayoutCase{"aaaa b<color=red>c</color>d", 60, TextAlign::UpperLeft, {}, "aaaa@0,0 b@0,10 c@10,10 d@20,10"},
        // Inline sprites are line-height squares glued to the text beside them.
        LayoutCase{"<sprite=2>100", 0, TextAlign::UpperLeft, {}, "[SpriteAsset_2]@0,0 100@10,0"},
        LayoutCase{"aaaa <sprite=2>1", 60, TextAlign::UpperLeft, {}, "aaaa@0,0 [SpriteAsset_2]@0,10 1@10,10"},
        // Explicit breaks: spaces after a break indent, an empty line keeps its height.
        LayoutCase{"a\n\n  b", 0, TextAlign::UpperLeft, {}, "a@0,0 b@20,20"},
        // Alignment: per line horizontally, the whole block vertically.
        LayoutCase{"ab", 0, TextAlign::MiddleCenter, {100, 100}, "ab@40,45"},
        LayoutCase{"abcd\nab", 0, TextAlign::LowerRight, {100, 100}, "abcd@60,80 ab@80,90"},
        LayoutCase{"ab   ", 0, TextAlign::UpperRight, {100, 100}, "ab@80,0"},
        // A bigger run makes its line taller; the smaller one sits on the bottom.
        LayoutCase{"a<size=20>b</size>", 0, TextAlign::UpperLeft, {}, "a@0,10 b@10,0"}));

TEST(TextLayout, ReportsSizeAndLines) {
    TextLayoutOptions options;
    options.pixelSize = 10.0f;
    options.wrapWidth = 75.0f;
    const test::FixedMeasurer measurer;
    const TextLayoutResult layout = TextLayout::Build(RichText::Parse("aaa bbb ccc"), options, measurer);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(layout.size, Vec2(70, 20));
    ASSERT_EQ(layout.items.size(), 2u);
    EXPECT_EQ(layout.items[0].box.width, 70.0f);
    EXPECT_EQ(layout.items[1].line, 1);
}

TEST(TextLayout, ColourRunsKeepTheirColour) {
    TextLayoutOptions options;
    options.pixelSize = 10.0f;
    const test::FixedMeasurer measurer;
    const auto layout = TextLayout::Build(RichText::Parse("x<color=#FDAF2F>1</color>"), options, measurer);
    ASSERT_EQ(layout.items.size(), 2u);
    EXPECT_FALSE(layout.items[0].colour);
    EXPECT_EQ(layout.items[1].colour, Color::FromHex("#FDAF2F"));
}

}  // namespace
}  // namespace engine
