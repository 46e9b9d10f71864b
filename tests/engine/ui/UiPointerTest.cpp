/*
 * Drives canvases with presses, drags, releases and ticks, and checks which node hears about them.
 * A press goes to the topmost hit node, or to its nearest ancestor with handlers, and that node
 * keeps the pointer until the release or until it goes away. The fixture logs callbacks as
 * strings, so a test compares whole sequences; buttons, toggles and hold buttons are checked
 * through their own callbacks. Timed holds and the removal of destroyed nodes need the canvas to
 * tick.
 */
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiHoldButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

/// A child of `parent` covering `screen` (pixels, y down, on a canvas at scale 1), with an image.
UiRect& PlaceNode(UiRect& parent, const std::string& name, const Rect& screen, bool image = true) {
    UiRect& node = parent.AddChild(name);
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot({0, 1});
    // The parent must be in place already: its screen rectangle is subtracted, which works without
    // a conversion because a layout unit is a pixel here. The y offset is negated as layout y
    // grows upwards.
    const Rect parentRect = parent.ScreenRect();
    node.SetAnchoredPosition({screen.x - parentRect.x, -(screen.y - parentRect.y)});
    node.SetSizeDelta({screen.width, screen.height});
    // The image is what a press can hit, so a node without one lets presses through.
    if (image) node.Add<UiImage>();
    return node;
}

/// A 1000x1000 canvas at scale 1.
class UiPointer : public testing::Test {
protected:
    UiPointer() : canvas({1000, 1000}) {}

    UiRect& Node(UiRect& parent, const std::string& name, const Rect& screen, bool image = true) {
        return PlaceNode(parent, name, screen, image);
    }
    UiRect& Node(const std::string& name, const Rect& screen, bool image = true) {
        return PlaceNode(canvas.Root(), name, screen, image);
    }

    /// Logs "down:Name", "drag:Name", "up:Name", "click:Name" ("up!" when cancelled).
    void Record(UiRect& node) {
        // The handlers take a copy of the name and no reference to the node, which a test may
        // destroy.
        const std::string name = node.Name();
        node.SetOnPointerDown([this, name](const UiPointerEvent&) { log.push_back("down:" + name); });
        node.SetOnDrag([this, name](const UiPointerEvent&) { log.push_back("drag:" + name); });
        node.SetOnPointerUp([this, name](const UiPointerEvent& e) {
            log.push_back((e.cancelled ? "up!:" : "up:") + name);
        });
        node.SetOnClick([this, name](const UiPointerEvent&) { log.push_back("click:" + name); });
    }

    void Tap(Vec2 at) {
        canvas.PointerDown(0, at);
        canvas.PointerUp(0, at);
    }

    UiCanvas canvas;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(UiPointer, PressGoesToTheTopmostRaycastTarget) {
    UiRect& back = Node("Back", {0, 0, 500, 500});
    UiRect& front = Node("Front", {100, 100, 200, 200});  // later sibling: drawn on top
    // Drawn after its parent but below Front, which is a later sibling of that parent; here it
    // covers a corner Front does not reach.
    UiRect& child = Node(back, "Child", {0, 0, 50, 50});   // child of the one underneath
    for (UiRect* node : {&back, &front, &child}) Record(*node);
    Tap({150, 150});
    Tap({400, 400});
    Tap({10, 10});
    EXPECT_EQ(log, (Log{"down:Front", "up:Front", "click:Front", "down:Back", "up:Back", "click:Back",
                        "down:Child", "up:Child", "click:Child"}));
    EXPECT_FALSE(canvas.PointerDown(1, {900, 900}));
}

TEST(UiRaycast, SkippedNodesLetThePressThrough) {
    struct Case {
        const char* what;
        void (*setup)(UiRect& top);
        const char* receiver;
    };
    const Case cases[] = {
        {"inactive", [](UiRect& top) { top.SetActive(false); }, "Back"},
        {"not a raycast target", [](UiRect& top) { top.Get<UiImage>()->SetRaycastTarget(false); }, "Back"},
        {"image disabled", [](UiRect& top) { top.Get<UiImage>()->SetEnabled(false); }, "Back"},
        {"group passes pointers", [](UiRect& top) { top.Add<UiGroup>().SetBlocksRaycasts(false); }, "Back"},
        {"transparent image still blocks", [](UiRect& top) { top.Get<UiImage>()->SetColour(Color::Clear()); }, "Top"},
        {"faded group still blocks", [](UiRect& top) { top.Add<UiGroup>().SetAlpha(0.0f); }, "Top"},
        {"label alone lets pointers through", [](UiRect& top) {
             top.Get<UiImage>()->SetEnabled(false);
             top.Add<UiLabel>("text");
         }, "Back"},
    };
    for (const Case& c : cases) {
        // A canvas per case keeps one setup from leaking into the next.
        UiCanvas fresh({1000, 1000});
        UiRect& back = PlaceNode(fresh.Root(), "Back", {0, 0, 500, 500});
        UiRect& top = PlaceNode(fresh.Root(), "Top", {0, 0, 500, 500});
        c.setup(top);
        // Both nodes cover the same area and Top is the later sibling, so Back is the answer just
        // when Top lets the pointer through.
        EXPECT_EQ(fresh.Raycast({250, 250}), std::string(c.receiver) == "Back" ? &back : &top) << c.what;
    }
}

TEST_F(UiPointer, DragAndUpStayWithThePressedNodeAndClickOnlyOverIt) {
    UiRect& a = Node("A", {0, 0, 100, 100});
    UiRect& b = Node("B", {200, 0, 100, 100});
    Record(a);
    Record(b);
    std::vector<UiPointerEvent> drags;
    // Replaces the drag handler set by Record, which is why the log below has no drag entries.
    a.SetOnDrag([&](const UiPointerEvent& e) { drags.push_back(e); });

    canvas.PointerDown(0, {50, 50});
    EXPECT_TRUE(canvas.Drag(0, {250, 50}));   // over B
    canvas.Drag(0, {600, 600});                // over nothing
    canvas.PointerUp(0, {250, 50});            // released over B: no click for anyone
    ASSERT_EQ(drags.size(), 2u);
    // The delta is the move from (50, 50) to (250, 50); the press position stays where the press
    // began.
    EXPECT_EQ(drags[0].delta, Vec2(200, 0));
    EXPECT_EQ(drags[1].pressPosition, Vec2(50, 50));
    EXPECT_EQ(log, (Log{"down:A", "up:A"}));

    log.clear();
    canvas.PointerDown(0, {50, 50});
    canvas.Drag(0, {600, 600});
    canvas.PointerUp(0, {60, 60});  // back over A: a click
    EXPECT_EQ(log, (Log{"down:A", "up:A", "click:A"}));
    // Pointer 0 is up again, so there is no press to drag or release.
    EXPECT_FALSE(canvas.Drag(0, {1, 1}));
    EXPECT_FALSE(canvas.PointerUp(0, {1, 1}));
}

TEST_F(UiPointer, PressesBubbleToTheNearestHandlerAndPointersAreIndependent) {
    UiRect& button = Node("Button", {0, 0, 300, 100});
    int clicks = 0;
    button.Add<UiButton>().AddOnClick([&] { ++clicks; });
    UiRect& icon = Node(button, "Icon", {10, 10, 50, 50});  // an image without handlers
    UiRect& other = Node("Other", {500, 0, 100, 100});
    Record(other);

    canvas.PointerDown(1, {20, 20});  // on the icon
    canvas.PointerDown(2, {550, 50});
    // The press lands on the icon, which has no handlers, and its parent takes it.
    EXPECT_EQ(canvas.PressedNode(1), &button);
    canvas.PointerUp(2, {550, 50});
    // Off the icon but still on the button, so it counts as a click.
    canvas.PointerUp(1, {200, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (Log{"down:Other", "up:Other", "click:Other"}));
    EXPECT_EQ(&icon.Canvas(), &canvas);
}

TEST_F(UiPointer, ButtonShrinksWhilePressedAndClicksOnlyWhenInteractable) {
    UiRect& node = Node("Button", {0, 0, 100, 100});
    UiButton& button = node.Add<UiButton>();
    int clicks = 0;
    button.AddOnClick([&] { ++clicks; });
    // A scale other than 1 shows that the pressed look multiplies the node's own scale and that
    // the release restores it.
    node.SetLocalScale({2, 2});

    canvas.PointerDown(0, {50, 50});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(node.LocalScale(), Vec2(2, 2) * button.PressedLook().Scale());
    canvas.PointerUp(0, {50, 50});
    EXPECT_EQ(node.LocalScale(), Vec2(2, 2));
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(node.LocalScale(), Vec2(2, 2));
    button.SetInteractable(true);
    UiGroup& group = node.Add<UiGroup>();
    group.SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    group.SetEnabled(false);  // a disabled group has no say
    Tap({50, 50});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointer, ToggleFlipsOnClickAndShowsItsCheckmark) {
    UiRect& node = Node("Toggle", {0, 0, 100, 100});
    UiRect& check = Node(node, "Check", {0, 0, 50, 50});
    UiToggle& toggle = node.Add<UiToggle>();
    toggle.SetCheckmark(&check);
    // The toggle starts off, so handing over the checkmark hides it at once.
    EXPECT_FALSE(check.ActiveSelf());
    std::vector<bool> changes;
    toggle.SetOnValueChanged([&](bool on) { changes.push_back(on); });
    Tap({80, 80});
    Tap({80, 80});
    toggle.SetIsOn(false);            // no change, no call
    toggle.SetIsOn(true, false);      // silent
    // Only the two taps reach the callback. The silent change to on still updates the checkmark.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(check.ActiveSelf());
}

TEST_F(UiPointer, PressOnANodeThatGoesAwayEndsCancelled) {
    UiRect& a = Node("A", {0, 0, 100, 100});
    Record(a);
    canvas.PointerDown(0, {50, 50});
    a.SetActive(false);
    // The tick comes before the release, so the press has ended by then and the release adds no
    // second entry.
    canvas.Tick(0.02f);
    canvas.PointerUp(0, {50, 50});
    EXPECT_EQ(log, (Log{"down:A", "up!:A"}));

    log.clear();
    a.SetActive(true);
    canvas.PointerDown(0, {50, 50});
    a.Destroy();
    EXPECT_EQ(canvas.Root().ChildCount(), 1u);  // removed at the next tick, not inside a handler
    canvas.Tick(0.02f);
    EXPECT_EQ(log, (Log{"down:A", "up!:A"}));
    EXPECT_EQ(canvas.Root().ChildCount(), 0u);
    EXPECT_EQ(canvas.PressedNode(0), nullptr);
}

TEST_F(UiPointer, GroupAlphaMultipliesDownTheTree) {
    UiRect& outer = Node("Outer", {0, 0, 100, 100});
    UiRect& inner = Node(outer, "Inner", {0, 0, 100, 100});
    UiRect& leaf = Node(inner, "Leaf", {0, 0, 10, 10});
    outer.Add<UiGroup>().SetAlpha(0.5f);
    UiGroup& innerGroup = inner.Add<UiGroup>();
    innerGroup.SetAlpha(0.4f);
    // 0.5 * 0.4 = 0.2; a disabled group drops out of the product, which later leaves 0.5.
    EXPECT_FLOAT_EQ(leaf.GroupAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(outer.GroupAlpha(), 0.5f);
    innerGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(leaf.GroupAlpha(), 0.5f);
}

/// The hold button's timing, with the canvas ticked at 0.02 s frames while the pointer stays down.
struct HoldCase {
    float firstDelay;  // negative: the default (the interval)
    float heldSeconds;
    int holds;
};

// UiPointer is a test fixture already, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class HoldTiming : public UiPointer, public testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTiming, RepeatsEveryIntervalWhileHeld) {
    const HoldCase& c = GetParam();
    UiHoldButton& hold = Node("Hold", {0, 0, 100, 100}).Add<UiHoldButton>();
    hold.SetInterval(0.1f);
    if (c.firstDelay >= 0.0f) hold.SetFirstDelay(c.firstDelay);
    int starts = 0, holds = 0, releases = 0;
    hold.SetOnHoldStart([&] { ++starts; });
    hold.SetOnHold([&] { ++holds; });
    hold.SetOnRelease([&] { ++releases; });

    canvas.PointerDown(0, {50, 50});
    // Adding 0.5 rounds to the nearest frame. Float division may land just under a whole number,
    // and the cast alone would then lose a frame: 0.36 s must give 18.
    const int frames = static_cast<int>(c.heldSeconds / 0.02f + 0.5f);
    for (int i = 0; i < frames; ++i) canvas.Tick(0.02f);
    canvas.Drag(0, {900, 900});  // leaving the button does not stop the hold
    canvas.PointerUp(0, {900, 900});
    // Another 0.4 s, four intervals, in which a hold that went on would be counted.
    for (int i = 0; i < 20; ++i) canvas.Tick(0.02f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(holds, c.holds) << "held " << c.heldSeconds << " s";
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(hold.IsHeld());
}

// With the 0.1 s interval, 0.36 s holds at 0.1, 0.2 and 0.3, so 3 times. A first delay of 0.5 held
// for 0.8 s gives 0.5, 0.6, 0.7 and 0.8, so 4. A time reached exactly counts, as 0.1 s gives 1,
// though float steps of 0.02 need not sum to it exactly.
INSTANTIATE_TEST_SUITE_P(Clock, HoldTiming,
                         testing::Values(HoldCase{-1, 0.0f, 0}, HoldCase{-1, 0.08f, 0}, HoldCase{-1, 0.1f, 1},
                                         HoldCase{-1, 0.36f, 3}, HoldCase{-1, 1.0f, 10}, HoldCase{0.5f, 0.46f, 0},
                                         HoldCase{0.5f, 0.5f, 1}, HoldCase{0.5f, 0.8f, 4}, HoldCase{0, 0.02f, 1}));

TEST_F(UiPointer, HoldButtonCatchesUpOnALongFrameAndEndsOnCancel) {
    UiRect& node = Node("Hold", {0, 0, 100, 100});
    UiHoldButton& hold = node.Add<UiHoldButton>();
    hold.SetInterval(0.25f);
    int holds = 0, releases = 0;
    hold.SetOnHold([&] { ++holds; });
    hold.SetOnRelease([&] { ++releases; });
    canvas.PointerDown(0, {50, 50});
    // One frame of 1 s covers four intervals of 0.25 s, and the callback runs for each.
    canvas.Tick(1.0f);
    EXPECT_EQ(holds, 4);
    // Going inactive ends the hold: the next second adds no calls, and the release callback runs
    // once.
    node.SetActive(false);
    canvas.Tick(1.0f);
    EXPECT_EQ(holds, 4);
    EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace engine
