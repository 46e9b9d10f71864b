/*
 * Checks how canvas scale, anchors, pivots, margins and local scale turn into screen rectangles.
 * Tests give a canvas a reference size, build nodes under its root and compare the results in
 * screen pixels. Layout coordinates grow upwards and are multiplied by the scale factor, while
 * screen coordinates grow downwards from the top-left corner, so a positive y offset gives a
 * smaller screen y.
 */
#include "engine/ui/UiCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Both anchors get the same point, so the node does not stretch with its parent and the size delta
// is its whole size.
UiRect& Box(UiRect& parent, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    UiRect& node = parent.AddChild();
    node.SetAnchors(anchor, anchor);
    node.SetPivot(pivot);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

TEST(UiCanvasScale, MatchesWidthHeightOrABlend) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio and 1 the height ratio. The blend multiplies powers of the
    // two: 2160 / 1080 = 2 and 960 / 1920 = 0.5 give 2^0.5 * 0.5^0.5 = 1, where a plain average
    // would give 1.25.
    for (const Case& c : {Case{{540, 960}, 0.0f, 0.5f}, Case{{1080, 1920}, 1.0f, 1.0f},
                          Case{{1920, 1080}, 0.0f, 1920.0f / 1080.0f}, Case{{1920, 1080}, 1.0f, 0.5625f},
                          Case{{2160, 960}, 0.5f, 1.0f}}) {
        UiCanvas canvas({1080, 1920}, c.match);
        canvas.SetScreenSize(c.screen);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(UiCanvasScale, KeepingTheReferenceWidthOnlyShrinksNarrowScreens) {
    struct Case {
        Vec2 screen;
        float scale;
    };
    // A 540x960 layout blended half way: a 19.5:9 phone is narrower than 9:16 and takes the width's
    // scale; a wider screen keeps the blend.
    for (const Case& c : {Case{{390, 844}, 390.0f / 540.0f}, Case{{540, 960}, 1.0f}, Case{{1080, 1920}, 2.0f},
                          Case{{1280, 720}, std::sqrt(1280.0f / 540.0f * 0.75f)}}) {
        UiCanvas canvas({540, 960}, 0.5f);
        // For 390x844 the ratios are 0.722 and 0.879; the blend would be about 0.797, so the
        // width's 0.722 wins. For 1280x720 the blend, about 1.333, is below the width's 2.37 and
        // stays.
        canvas.SetKeepReferenceWidth(true);
        canvas.SetScreenSize(c.screen);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

// Screen 540x960 for a 1080x1920 reference: layout units are two screen pixels.
struct AnchorCase {
    const char* what;
    Vec2 anchor;
    Vec2 pivot;
    Vec2 position;
    Rect screen;
};

class Anchors : public testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, PlaceTheNodeOnScreen) {
    const AnchorCase& c = GetParam();
    UiCanvas canvas({1080, 1920});
    canvas.SetScreenSize({540, 960});
    UiRect& node = Box(canvas.Root(), c.anchor, c.pivot, c.position, {200, 100});
    ExpectRect(node.ScreenRect(), c.screen);
}

// The moved case traced: the screen centre is (270, 480) and 100 layout units are 50 px, so the
// node's centre goes to (320, 430) and its 100x50 px rectangle starts at (270, 405).
INSTANTIATE_TEST_SUITE_P(
    Cases, Anchors,
    testing::Values(AnchorCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 455, 100, 50}},
                    AnchorCase{"centre moved up-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {270, 405, 100, 50}},
                    AnchorCase{"top-left corner", {0, 1}, {0, 1}, {20, -40}, {10, 20, 100, 50}},
                    AnchorCase{"bottom-right corner", {1, 0}, {1, 0}, {-20, 20}, {430, 900, 100, 50}},
                    AnchorCase{"pivot bottom-left at centre", {0.5f, 0.5f}, {0, 0}, {0, 0}, {270, 430, 100, 50}}));

TEST(UiLayout, StretchedAnchorsFollowTheParentWithMargins) {
    UiCanvas canvas({1000, 2000});
    UiRect& panel = canvas.Root().AddChild("Panel");
    panel.SetStretch();
    panel.SetSizeDelta({-100, -200});  // 50 and 100 in from each side
    // With stretched anchors the size delta is added to the parent's size: 1000 - 100 = 900 and
    // 2000 - 200 = 1800.
    ExpectRect(panel.ScreenRect(), {50, 100, 900, 1800});
    // A bar across the top quarter of the panel.
    UiRect& bar = panel.AddChild("Bar");
    // The anchors span a quarter of the panel's height, 0.25 * 1800 = 450, and the zero delta adds
    // nothing.
    bar.SetAnchors({0, 0.75f}, {1, 1});
    bar.SetSizeDelta({0, 0});
    ExpectRect(bar.ScreenRect(), {50, 100, 900, 450});
    EXPECT_EQ(bar.Size(), Vec2(900, 450));
    EXPECT_EQ(canvas.Root().Find("Panel/Bar"), &bar);
}

TEST(UiLayout, ScaleShrinksTheSubtreeAboutThePivot) {
    UiCanvas canvas({1000, 1000});
    UiRect& parent = Box(canvas.Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    UiRect& child = Box(parent, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    // The parent shrinks about its centre (500, 500) from 400 to 200 px. The child shrinks with it
    // to 50 px and stays in the parent's top-right corner, with its right edge at 600.
    parent.SetLocalScale({0.5f, 0.5f});
    ExpectRect(parent.ScreenRect(), {400, 400, 200, 200});
    ExpectRect(child.ScreenRect(), {550, 400, 50, 50});
}

TEST(UiLayout, SafeAreaNodeFitsTheSafeAreaAtAnyScale) {
    UiCanvas canvas({1080, 1920});
    canvas.SetScreenSize({540, 960});
    canvas.SetSafeArea({0, 40, 540, 880});  // a notch at the top, a bar at the bottom
    UiRect& safe = canvas.Root().AddChild("Safe");
    safe.SetFitToSafeArea(true);
    // The safe area is given in screen pixels, so the canvas scale of 0.5 must not change the
    // result.
    ExpectRect(safe.ScreenRect(), {0, 40, 540, 880});
    UiRect& topBar = safe.AddChild("Top");
    topBar.SetAnchors({0, 1}, {1, 1});
    topBar.SetPivot({0.5f, 1});
    topBar.SetSizeDelta({0, 100});
    ExpectRect(topBar.ScreenRect(), {0, 40, 540, 50});
    canvas.ClearSafeArea();
    ExpectRect(safe.ScreenRect(), {0, 0, 540, 960});
}

TEST(UiLayout, SetScreenPositionMovesThePivotThere) {
    UiCanvas canvas({1080, 1920});
    canvas.SetScreenSize({540, 960});
    UiRect& parent = Box(canvas.Root(), {0, 0}, {0, 0}, {100, 100}, {400, 400});
    UiRect& node = Box(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    // The pivot starts at (150, 810) on screen, the centre of the parent, so the call has to
    // convert back through the parent and the scale.
    node.SetScreenPosition({300, 700});
    EXPECT_NEAR(node.ScreenPosition().x, 300, 1e-3f);
    EXPECT_NEAR(node.ScreenPosition().y, 700, 1e-3f);
}

TEST(UiLayout, ScreenPointToLocalPointIsRelativeToThePivotYUp) {
    UiCanvas canvas({1080, 1920});
    canvas.SetScreenSize({540, 960});
    UiRect& node = Box(canvas.Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    Vec2 local;
    // 25 screen pixels right of and 10 above the centre: 50 and 20 layout units.
    ASSERT_TRUE(UiCanvas::ScreenPointToLocalPoint(node, {295, 470}, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
    const Vec2 back = node.LocalPointToScreenPoint(local);
    EXPECT_NEAR(back.x, 295, 1e-3f);
    EXPECT_NEAR(back.y, 470, 1e-3f);
}

TEST(UiLayout, ScreenPointToLocalPointFailsWithoutAreaOrWhenInactive) {
    UiCanvas canvas({1080, 1920});
    UiRect& node = Box(canvas.Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // A marker value: failed conversions must leave the output as it was.
    Vec2 local{7, 7};
    node.SetSizeDelta({0, 100});
    EXPECT_FALSE(UiCanvas::ScreenPointToLocalPoint(node, {540, 960}, local));
    node.SetSizeDelta({200, 0});
    EXPECT_FALSE(UiCanvas::ScreenPointToLocalPoint(node, {540, 960}, local));
    node.SetSizeDelta({200, 100});
    node.SetLocalScale({0, 1});
    EXPECT_FALSE(UiCanvas::ScreenPointToLocalPoint(node, {540, 960}, local));
    // Size and scale are whole again, so the inactive root is the only reason left to fail.
    node.SetLocalScale({1, 1});
    canvas.Root().SetActive(false);
    EXPECT_FALSE(UiCanvas::ScreenPointToLocalPoint(node, {540, 960}, local));
    EXPECT_EQ(local, Vec2(7, 7));
}

}  // namespace
}  // namespace engine
