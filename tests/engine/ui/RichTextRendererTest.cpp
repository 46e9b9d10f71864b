/*
 * Checks rich text drawn by a whole world: a headless device records the sprites and texts, and
 * each test ticks the world and then reads what the latest tick left there. The device goes to the
 * render system and the camera is added before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RichTextRenderer.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
class RichTextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        world->Service<RenderSystem>().SetDevice(&device);
        world->CreateEntity("camera").AddComponent<Camera2D>().SetScreenSize({1280, 720});
    }
    // Declared before the world so that it is destroyed after it, because the render system is
    // handed a pointer to it.
    HeadlessRenderDevice device{{1280, 720}};
    quill::test::TestWorld world;
};
}  // namespace

TEST_F(RichTextRendererTest, DrawsInlineSpritesAndColouredRunsInLines) {
    auto& label = world->CreateEntity("price").AddComponent<RichTextRenderer>();
    label.SetText("<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\">\n<color=#FDAF2F>1.25K</color>");
    world.Tick();
    ASSERT_EQ(device.Sprites().size(), 1u);
    ASSERT_EQ(device.Texts().size(), 1u);
    const auto& text = device.Texts()[0];
    EXPECT_EQ(text.text, "1.25K");
    EXPECT_EQ(Color::ToByte(text.style.color.r), 0xFD);
    EXPECT_EQ(Color::ToByte(text.style.color.g), 0xAF);
    // The icon is on the first line, above the amount, and the block is centred on the entity.
    const Rect icon = device.Sprites()[0].dest;
    // Screen y grows downwards; the icon's bottom edge may overlap the text's top by less than one
    // pixel.
    EXPECT_LT(icon.y + icon.height, text.topLeft.y + 1);
    EXPECT_NEAR(icon.x + icon.width / 2, 640, 1);
}

TEST_F(RichTextRendererTest, FollowsTheCameraZoomAndSkipsTinyText) {
    auto& label = world->CreateEntity("t").AddComponent<RichTextRenderer>("12");
    label.SetFontSize(0.5f);
    world.Tick();
    ASSERT_EQ(device.Texts().size(), 1u);
    // 720 px for 10 world units: 72 px per unit, so a 0.5-unit font is 36 px.
    EXPECT_FLOAT_EQ(device.Texts()[0].style.size, 36);
    // 0.001 units come to 0.072 px, and no text is recorded at that size.
    label.SetFontSize(0.001f);
    world.Tick();
    EXPECT_TRUE(device.Texts().empty());
}
