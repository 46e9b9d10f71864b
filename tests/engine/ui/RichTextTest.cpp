/*
 * Parses markup strings and compares the resulting runs in a compact text form. Describe turns the
 * run list into one string, so each parse case is a pair of literals: the markup and the expected
 * description. The cases cover valid tags, their nesting, line breaks and tags that must survive
 * as plain text; a last test checks stripping.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace engine {
namespace {

// Writes eight hex digits with the alpha last, so a colour given without alpha ends in FF: #FDAF2F
// reads #FDAF2FFF. The nine characters and the terminator fit the buffer.
std::string Hex(Color c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", Color::ToByte(c.r), Color::ToByte(c.g),
                  Color::ToByte(c.b), Color::ToByte(c.a));
    return buffer;
}

/// Runs as one line: "text" or <Asset:Name>, then #RRGGBBAA, b, @size, %scale; '|' for a break.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) {
        if (!out.empty()) out += ' ';
        if (run.kind == TextRunKind::LineBreak) {
            out += '|';
            // A break shows no style, so its colour or size cannot be checked through this text.
            continue;
        }
        out += run.kind == TextRunKind::Text ? "\"" + run.text + "\"" : "<" + run.spriteAsset + ":" + run.spriteName + ">";
        // Only a run with a colour of its own prints one; text outside a colour tag shows none.
        if (run.colour) out += Hex(*run.colour);
        if (run.bold) out += "b";
        if (run.size > 0) out += "@" + std::to_string(static_cast<int>(run.size));
        // The casts cut off fractions, so the cases use sizes and scales that come out whole: 150%
        // is 1.5 and prints as %150.
        if (run.sizeScale != 1.0f) out += "%" + std::to_string(static_cast<int>(run.sizeScale * 100));
    }
    return out;
}

struct ParseCase {
    const char* markup;
    const char* runs;
};

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoRuns) {
    EXPECT_EQ(Describe(RichText::Parse(GetParam().markup)), GetParam().runs) << GetParam().markup;
}

// In the nested size case P keeps the outer 50 and adds the scale 1.5, which reads @50%150. Text
// around an empty colour pair joins into one run, "ab". In the path case the backslash and the n
// after it count as a break, so that n disappears.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    testing::Values(
        ParseCase{"plain text", "\"plain text\""},
        ParseCase{"", ""},
        // Inline sprites: asset and name, name only, index only, index attribute.
        ParseCase{"<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\"> 150", "<SpriteAsset:SpriteAsset_2> \" 150\""},
        ParseCase{"<sprite name=\"Coin\">x", "<SpriteAsset:Coin> \"x\""},
        ParseCase{"<sprite=3>", "<SpriteAsset:SpriteAsset_3>"},
        ParseCase{"<sprite=\"Icons\" index=4>", "<Icons:Icons_4>"},
        ParseCase{"<SPRITE name='Gem' tint=1>", "<SpriteAsset:Gem>"},
        // Colours: hex with and without alpha, names, nesting, the outer colour coming back.
        ParseCase{"Get <color=#FDAF2F>100</color> now", "\"Get \" \"100\"#FDAF2FFF \" now\""},
        ParseCase{"<color=#FF000080>a</color>", "\"a\"#FF000080"},
        ParseCase{"<color=red>r</color><color=ORANGE>o</color><color=\"white\">w</color>",
                  "\"r\"#FF0000FF \"o\"#FF8000FF \"w\"#FFFFFFFF"},
        ParseCase{"<color=red>a<color=blue>b</color>c</color>d", "\"a\"#FF0000FF \"b\"#0000FFFF \"c\"#FF0000FF \"d\""},
        ParseCase{"<COLOR=#00FF00>g</Color>", "\"g\"#00FF00FF"},
        ParseCase{"<color=red>to the end", "\"to the end\"#FF0000FF"},
        ParseCase{"<color=red><sprite=1></color>", "<SpriteAsset:SpriteAsset_1>#FF0000FF"},
        ParseCase{"a<color=red></color>b", "\"ab\""},
        // Bold and sizes nest like colours.
        ParseCase{"<b>B</b>n", "\"B\"b \"n\""},
        ParseCase{"<size=50>S<size=150%>P</size>s</size>", "\"S\"@50 \"P\"@50%150 \"s\"@50"},
        ParseCase{"<size=40px>x</size>", "\"x\"@40"},
        // Line breaks: a real line feed, the two characters \n, <br>, <br/> and \r\n once.
        ParseCase{"a\nb<br>c\\nd<br/>e\r\nf", "\"a\" | \"b\" | \"c\" | \"d\" | \"e\" | \"f\""},
        ParseCase{"\n\n", "| |"},
        // Unknown and malformed tags stay as they were written.
        ParseCase{"a<foo>b", "\"a<foo>b\""},
        ParseCase{"a < b > c", "\"a < b > c\""},
        ParseCase{"x<color=#12>y", "\"x<color=#12>y\""},
        ParseCase{"<color=purple>p", "\"<color=purple>p\""},
        ParseCase{"<color=red", "\"<color=red\""},
        ParseCase{"<<color=red>x</color>", "\"<\" \"x\"#FF0000FF"},
        ParseCase{"</color>x", "\"</color>x\""},
        ParseCase{"<b>x</b></b>", "\"x\"b \"</b>\""},
        ParseCase{"<sprite>", "\"<sprite>\""},
        ParseCase{"<sprite=\"A\">", "\"<sprite=\"A\">\""},
        ParseCase{"<sprite=\"A\" name=>", "\"<sprite=\"A\" name=>\""},
        ParseCase{"<sprite name=\"open>", "\"<sprite name=\"open>\""},
        ParseCase{"<size=-3>x", "\"<size=-3>x\""},
        ParseCase{"<b=1>x", "\"<b=1>x\""},
        ParseCase{"C:\\new", "\"C:\" | \"ew\""},
        ParseCase{"back\\slash", "\"back\\slash\""}));

TEST(RichText, StripTagsKeepsTextAndBreaks) {
    // The space after the sprite tag stays, as do the line feed and the unknown tag.
    EXPECT_EQ(RichText::StripTags("<sprite=2> <color=#FDAF2F>1.5K</color>\nnext<foo>"), " 1.5K\nnext<foo>");
}

}  // namespace
}  // namespace engine
