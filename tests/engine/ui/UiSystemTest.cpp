/*
 * Drives canvases through whole world ticks: pointer events go into the input service, a tick
 * routes them and draws, and the tests read back callback counters or the calls the headless
 * device recorded. Node sizes are given in layout units of the 1080x1920 canvas, while pointers
 * and recorded rectangles are in the 540x960 device's pixels, so each size halves on screen. The
 * fixture gives the render system its device before a test body runs, so the first tick can
 * already draw.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiHoldButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 70.0f;

/// A world with input and a headless device of 540x960 pixels drawing a 1080x1920 canvas.
class UiSystemTest : public testing::Test {
protected:
    UiSystemTest() : device({540, 960}) {
        world.Service<RenderSystem>().SetDevice(&device);
        world.Service<Input>();
    }

    UiCanvasComponent& MakeCanvas(const char* name, int sortOrder = 0) {
        auto& canvas = world.CreateEntity(name).AddComponent<UiCanvasComponent>();
        canvas.SetSortOrder(sortOrder);
        return canvas;
    }

    /// A centred node of `size` layout units with an image.
    static UiRect& Centred(UiCanvasComponent& canvas, const char* name, Vec2 size) {
        UiRect& node = canvas.Canvas().Root().AddChild(name);
        // No position is set, so the node stays in the middle of the canvas: 200 units become 100
        // pixels, spanning 220 to 320 around x = 270.
        node.SetSizeDelta(size);
        node.Add<UiImage>();
        return node;
    }

    /// Pushes the events, runs a frame and clears the frame's input, as the app does.
    void Frame(std::initializer_list<PointerEvent> events = {}) {
        Input& input = world.Service<Input>();
        for (const PointerEvent& event : events) input.PushPointer(event);
        world.Tick(kFrame);
        // Must follow the tick, which has to see the events; without it a press would still be in
        // the input when the next frame runs.
        input.EndFrame();
    }

    static PointerEvent Down(Vec2 at, int id = 0) { return {id, PointerEvent::Phase::Down, at}; }
    static PointerEvent Up(Vec2 at, int id = 0) { return {id, PointerEvent::Phase::Up, at}; }

    // Declared before the world, so it is built first and destroyed last: the render system is
    // handed its address.
    HeadlessRenderDevice device;
    World world;
};

TEST_F(UiSystemTest, RoutesTheFramesPointersToTheTopmostCanvas) {
    UiCanvasComponent& low = MakeCanvas("Low", 0);
    UiCanvasComponent& high = MakeCanvas("High", 5);
    int lowClicks = 0, highClicks = 0;
    Centred(low, "Wide", {1000, 1000}).Add<UiButton>().AddOnClick([&] { ++lowClicks; });
    Centred(high, "Small", {200, 200}).Add<UiButton>().AddOnClick([&] { ++highClicks; });
    UiSystem& ui = world.Service<UiSystem>();
    EXPECT_EQ(ui.CanvasCount(), 2u);

    Frame({Down({270, 480}), Up({270, 480})});  // the screen centre: both canvases, high on top
    // In pixels the wide button spans 20 to 520 across and the small one 220 to 320, so x = 100
    // meets the wide one alone and x = 10 misses both.
    Frame({Down({100, 480})});                   // only the low canvas's wide button
    EXPECT_TRUE(ui.IsPointerOnUi(0));
    Frame({Up({100, 480})});
    Frame({Down({10, 10})});                     // nothing there
    EXPECT_FALSE(ui.IsPointerOnUi(0));
    EXPECT_EQ(highClicks, 1);
    // The one click comes from the press at x = 100; the press at the centre stopped at the high
    // canvas.
    EXPECT_EQ(lowClicks, 1);
    EXPECT_TRUE(ui.HitsUi({270, 480}));
    EXPECT_FALSE(ui.HitsUi({10, 10}));
}

TEST_F(UiSystemTest, DrawsCanvasesOverTheWorldFittedToTheDevice) {
    UiCanvasComponent& low = MakeCanvas("Low", 0);
    UiCanvasComponent& high = MakeCanvas("High", 1);
    Centred(high, "Coin", {200, 200}).Get<UiImage>()->SetSprite("SpriteAsset_0");
    UiRect& plain = Centred(low, "Plain", {1080, 100});
    plain.Get<UiImage>()->SetColour({0, 0, 1, 1});
    UiRect& label = low.Canvas().Root().AddChild("Label");
    label.SetSizeDelta({1000, 200});
    label.Add<UiLabel>("<sprite=2> <color=#FDAF2F>12</color>");
    Frame();

    ASSERT_EQ(device.Rects().size(), 1u);
    // An image with a colour and no sprite is recorded as a plain rectangle: 1080x100 units give
    // 540x50 pixels, and 480 - 25 puts its top at 455.
    EXPECT_EQ(device.Rects()[0].rect, Rect(0, 455, 540, 50));
    ASSERT_EQ(device.Sprites().size(), 2u);  // the label's inline money icon, then the coin on top
    const SpriteAtlas& atlas = world.Service<RenderSystem>().Atlas();
    EXPECT_EQ(device.Sprites()[0].source, atlas.Find("SpriteAsset_2").region);
    EXPECT_EQ(device.Sprites()[1].source, atlas.Find("SpriteAsset_0").region);
    EXPECT_EQ(device.Sprites()[1].dest, Rect(220, 430, 100, 100));
    ASSERT_EQ(device.Texts().size(), 1u);
    EXPECT_EQ(device.Texts()[0].text, "12");
    EXPECT_EQ(device.Texts()[0].style.size, 18.0f);  // 36 layout units at scale 0.5
    EXPECT_EQ(device.Texts()[0].style.color, *Color::FromHex("#FDAF2F"));
    EXPECT_EQ(low.Canvas().ScreenSize(), Vec2(540, 960));
}

TEST_F(UiSystemTest, RadialFillBecomesTrianglesInsideTheSpritesAtlasRegion) {
    UiCanvasComponent& canvas = MakeCanvas("Canvas");
    UiImage& ring = *Centred(canvas, "Ring", {200, 200}).Get<UiImage>();
    ring.SetSprite("SpriteAsset_0");
    ring.SetFillMethod(FillMethod::Radial360, FillOrigin::Top, true);
    ring.SetFillAmount(0.25f);
    Frame();
    const auto& vertices = device.TriangleVertices();
    // A quarter turn from the top fills the square's upper right: (270,480), (270,430), (320,430),
    // (320,480). Those four points need two triangles, with the shared ones repeated.
    ASSERT_EQ(vertices.size(), 6u);  // hub, top, corner, right: two triangles
    EXPECT_EQ(vertices[0].position, Vec2(270, 480));
    EXPECT_EQ(vertices[1].position, Vec2(270, 430));
    const PixelRect region = world.Service<RenderSystem>().Atlas().Find("SpriteAsset_0").region;
    const Vec2 atlasSize = world.Service<RenderSystem>().Atlas().PixelSize();
    // The top edge of the sprite is its region's top row in the atlas (v down).
    EXPECT_NEAR(vertices[1].uv.y * atlasSize.y, static_cast<float>(region.y), 1e-3f);
    // Texture coordinates are fractions of the atlas, so multiplying by its size gives pixels
    // again; the tolerance absorbs the rounding of that round trip.
    EXPECT_NEAR(vertices[1].uv.x * atlasSize.x, region.x + region.width * 0.5f, 1e-3f);
}

TEST_F(UiSystemTest, HeldButtonsRunOnRealTimeAndADisabledCanvasCancelsItsPresses) {
    UiCanvasComponent& canvas = MakeCanvas("Canvas");
    UiHoldButton& hold = Centred(canvas, "Hold", {200, 200}).Add<UiHoldButton>();
    hold.SetInterval(0.1f);
    int holds = 0, releases = 0;
    hold.SetOnHold([&] { ++holds; });
    hold.SetOnRelease([&] { ++releases; });
    // At scale zero a timer on game time would stand still, so the holds counted below can come
    // only from real time.
    world.GetTime().SetTimeScale(0.0f);  // paused game
    Frame({Down({270, 480})});
    // The frame with the press counts too, 1 + 69 = 70, and a 0.1 s interval takes 7 frames, hence
    // 10 holds.
    for (int i = 0; i < 69; ++i) Frame();
    EXPECT_EQ(holds, 10);  // 70 frames of 1/70 s: one second
    canvas.GetEntity().SetActive(false);
    // No frame runs and no pointer goes up in between, so the release callback has to fire from
    // the deactivation itself.
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(world.Service<UiSystem>().CanvasCount(), 0u);
    EXPECT_FALSE(world.Service<UiSystem>().IsPointerOnUi(0));
}

}  // namespace
}  // namespace engine
