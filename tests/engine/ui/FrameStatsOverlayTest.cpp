#include <gtest/gtest.h>

#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FrameStatsOverlay.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

TEST(FrameStatsOverlay, DrawsOnTopOfTheInterfaceWhenShownAndNeverTakesAPress) {
    quill::test::TestWorld world;
    HeadlessRenderDevice device({540, 960});
    world->Service<RenderSystem>().SetDevice(&device);
    UiSystem& ui = world->Service<UiSystem>();
    // A canvas covering the whole screen, so the readout's corner is on the interface.
    UiCanvas canvas({540, 960});
    canvas.Root().Add<UiImage>("White_Square").SetRaycastTarget(true);
    ui.Add(canvas, 100);
    FrameStatsOverlay& overlay = world->Service<FrameStatsOverlay>();

    world.Tick();
    EXPECT_TRUE(device.Texts().empty());
    const size_t interfaceSprites = device.Sprites().size();

    overlay.Toggle();
    world.Tick();
    ASSERT_EQ(device.Texts().size(), 2u);
    EXPECT_EQ(device.Texts()[0].text, overlay.FirstLine());
    EXPECT_EQ(device.Texts()[1].text, overlay.SecondLine());
    EXPECT_NE(overlay.SecondLine().find("logic"), std::string::npos);
    // Its panel is the frame's last rectangle, in the bottom-left corner, after the canvas's image.
    ASSERT_FALSE(device.Rects().empty());
    const Rect panel = device.Rects().back().rect;
    EXPECT_EQ(panel.x, 0);
    EXPECT_FLOAT_EQ(panel.y + panel.height, 960);
    EXPECT_EQ(device.Sprites().size(), interfaceSprites);

    // A press on the readout lands on the interface beneath it.
    const Vec2 corner{panel.x + 2, panel.y + panel.height - 2};
    EXPECT_TRUE(ui.HitsUi(corner));
    canvas.Root().Get<UiImage>()->SetRaycastTarget(false);
    EXPECT_FALSE(ui.HitsUi(corner));
    ui.Remove(canvas);
    world->Service<RenderSystem>().SetDevice(nullptr);
}

}  // namespace
}  // namespace engine
