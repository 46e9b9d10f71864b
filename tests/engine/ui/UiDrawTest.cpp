/*
 * Draws small canvases into a recording context and checks which calls arrive, in which order and
 * with what colour and rectangle. Place puts nodes at top-left coordinates; a test then adds
 * images, labels or groups, draws, and reads the recorded calls. The calls pile up from draw to
 * draw, so a test that draws again clears them first.
 */
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

#include "tests/engine/ui/UiTestDoubles.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Names = std::vector<std::string>;

/// A node of `size` layout units whose top-left corner is `topLeft` on a 1000x1000 canvas.
UiRect& Place(UiRect& parent, const std::string& name, Vec2 topLeft, Vec2 size) {
    UiRect& node = parent.AddChild(name);
    // Anchor and pivot both sit at the top-left corner. Layout y grows upwards, so the distance
    // from the top is negated below.
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot({0, 1});
    node.SetAnchoredPosition({topLeft.x, -topLeft.y});
    node.SetSizeDelta(size);
    return node;
}

TEST(UiDraw, DrawsParentsUnderChildrenAndSkipsInactiveAndFadedSubtrees) {
    UiCanvas canvas({1000, 1000});
    UiRect& a = Place(canvas.Root(), "A", {0, 0}, {100, 100});
    a.Add<UiImage>("a");
    Place(a, "A1", {0, 0}, {10, 10}).Add<UiImage>("a1");
    UiRect& b = Place(canvas.Root(), "B", {0, 0}, {100, 100});
    b.Add<UiImage>("b");
    UiRect& hidden = Place(canvas.Root(), "Hidden", {0, 0}, {100, 100});
    hidden.Add<UiImage>("hidden");
    hidden.SetActive(false);
    UiRect& faded = Place(canvas.Root(), "Faded", {0, 0}, {100, 100});
    faded.Add<UiImage>("faded");
    // The group sits on the same node as its image, and its alpha of zero keeps that image out of
    // the calls.
    faded.Add<UiGroup>().SetAlpha(0.0f);
    test::RecordingDrawContext context;
    canvas.Draw(context);
    EXPECT_EQ(context.Names(), (Names{"a", "a1", "b"}));

    // Sibling order is drawing order: as first sibling B comes before A, and A1 still follows its
    // parent.
    b.SetAsFirstSibling();
    context.calls.clear();
    canvas.Draw(context);
    EXPECT_EQ(context.Names(), (Names{"b", "a", "a1"}));
}

TEST(UiDraw, ColourAlphaTimesGroupAlpha) {
    UiCanvas canvas({1000, 1000});
    UiRect& outer = Place(canvas.Root(), "Outer", {0, 0}, {100, 100});
    outer.Add<UiGroup>().SetAlpha(0.5f);
    UiRect& inner = Place(outer, "Inner", {0, 0}, {100, 100});
    inner.Add<UiGroup>().SetAlpha(0.5f);
    inner.Add<UiImage>("img").SetColour({1, 0, 0, 0.8f});
    test::RecordingDrawContext context;
    canvas.Draw(context);
    ASSERT_EQ(context.calls.size(), 1u);
    // 0.8 * 0.5 * 0.5 = 0.2: both groups multiply into the image's alpha, while red stays at 1.
    EXPECT_FLOAT_EQ(context.calls[0].colour.a, 0.2f);
    EXPECT_FLOAT_EQ(context.calls[0].colour.r, 1.0f);
}

TEST(UiDraw, FilledImageIsDrawnInScreenPixelsFromTheOrigin) {
    UiCanvas canvas({1080, 1920});
    canvas.SetScreenSize({540, 960});
    UiRect& bar = Place(canvas.Root(), "Bar", {100, 100}, {200, 100});  // screen (50, 50, 100, 50)
    UiImage& image = bar.Add<UiImage>("bar");
    image.SetFillMethod(FillMethod::Vertical, FillOrigin::Bottom);
    image.SetFillAmount(0.25f);
    test::RecordingDrawContext context;
    canvas.Draw(context);
    ASSERT_EQ(context.calls.size(), 1u);
    ASSERT_EQ(context.calls[0].kind, test::RecordingDrawContext::Call::Filled);
    const FillShape& shape = context.calls[0].shape;
    float top = 1e9f, bottom = -1e9f;
    for (Vec2 p : shape.points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The bottom quarter of the bar: y down on screen.
    EXPECT_NEAR(top, 87.5f, 1e-3f);
    // The bar covers y 50 to 100 on screen; a quarter of its 50 px is 12.5, so the fill runs from
    // 87.5 to 100.
    EXPECT_NEAR(bottom, 100.0f, 1e-3f);

    image.SetFillAmount(0.0f);
    context.calls.clear();
    canvas.Draw(context);
    EXPECT_TRUE(context.calls.empty());
}

TEST(UiDraw, PreserveAspectCentresTheSprite) {
    // The aspect is width over height. A square in 200x100 is 100 wide with (200 - 100) / 2 = 50
    // on each side; a 2:1 sprite in 100x200 is 50 tall with 75 above and below.
    EXPECT_EQ(UiImage::FitAspect({0, 0, 200, 100}, 1.0f), Rect(50, 0, 100, 100));
    EXPECT_EQ(UiImage::FitAspect({0, 0, 100, 200}, 2.0f), Rect(0, 75, 100, 50));
}

TEST(UiDraw, LabelDrawsRunsWithColoursAndInlineSprites) {
    UiCanvas canvas({1000, 1000});
    UiRect& node = Place(canvas.Root(), "Label", {100, 200}, {300, 100});
    UiLabel& label = node.Add<UiLabel>("<sprite=2>12 <color=#FDAF2F>Free</color>");
    label.SetFontSize(10);
    label.SetAlign(TextAlign::UpperLeft);
    label.SetColour(Color::White().WithAlpha(0.5f));
    test::RecordingDrawContext context;
    canvas.Draw(context);
    ASSERT_EQ(context.Names(), (Names{"SpriteAsset_2", "12", "Free"}));
    EXPECT_EQ(context.calls[0].kind, test::RecordingDrawContext::Call::Sprite);
    EXPECT_EQ(context.calls[0].rect, Rect(100, 200, 10, 10));
    // The sprite takes 10 px, so the text starts at 110. "12 " is three characters of 10 px, which
    // puts the next run at 140 although the recorded name lacks the space.
    EXPECT_EQ(context.calls[1].rect.Min(), Vec2(110, 200));
    EXPECT_EQ(context.calls[2].rect.Min(), Vec2(140, 200));
    EXPECT_EQ(context.calls[1].colour, Color::White().WithAlpha(0.5f));
    // A run's own colour replaces the label's, but the label's alpha still applies.
    EXPECT_EQ(context.calls[2].colour, Color::FromHex("#FDAF2F")->WithAlpha(0.5f));
    EXPECT_EQ(context.calls[0].colour.a, 0.5f);
}

TEST(UiDraw, LabelWrapsAtItsWidthAndScalesWithTheCanvas) {
    UiCanvas canvas({1000, 1000});
    canvas.SetScreenSize({500, 500});
    UiRect& node = Place(canvas.Root(), "Label", {0, 0}, {80, 400});  // 40 px wide on screen
    UiLabel& label = node.Add<UiLabel>("aa bb");
    label.SetFontSize(20);  // 10 px on screen
    label.SetAlign(TextAlign::UpperLeft);
    test::RecordingDrawContext context;
    canvas.Draw(context);
    ASSERT_EQ(context.Names(), (Names{"aa", "bb"}));
    // At 10 px per character "aa bb" needs 50 px and has 40, so "bb" drops one 10 px line.
    EXPECT_EQ(context.calls[1].rect, Rect(0, 10, 0, 10));

    label.SetWrap(false);
    context.calls.clear();
    canvas.Draw(context);
    EXPECT_EQ(context.Names(), (Names{"aa bb"}));
}

}  // namespace
}  // namespace engine
