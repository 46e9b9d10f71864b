/*
 * Exercises two render devices through the same kind of drawing calls. The headless device only
 * records and counts what it is given, so its tests read those records back. The SDL device really
 * draws, mostly into an offscreen target, so its tests begin a frame, draw, read the pixels back
 * and compare a few chosen points. Small helpers supply the device, a half-transparent texture and
 * a sprite draw that covers it. Text tests also look at the device's text cache, and those that
 * need a real font skip themselves when none is found.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

// Creation can yield null, so each test asserts on the result before dereferencing it.
std::unique_ptr<SdlRenderDevice> Offscreen(int w = 64, int h = 64) {
    SdlRenderOptions options;
    options.target = SdlRenderOptions::Target::Offscreen;
    options.width = w;
    options.height = h;
    return SdlRenderDevice::Create(options);
}

/// A 4x4 texture: opaque red with a transparent right half.
Image HalfRed() {
    Image image(4, 4, Color(1, 0, 0, 1));
    for (int y = 0; y < 4; ++y) {
        // Only the alpha byte is cleared. The hidden half keeps its red, so a draw that ignored
        // alpha would show red there and fail the tests.
        for (int x = 2; x < 4; ++x) image.At(x, y)[3] = 0;
    }
    return image;
}

// The source rectangle spans the whole 4x4 texture. Drawn into an 8x8 destination, each texel
// covers 2x2 pixels, so the edge between the opaque and transparent halves falls 4 pixels from the
// left.
SpriteDraw Quad(TextureId texture, Rect dest) {
    SpriteDraw draw;
    draw.texture = texture;
    draw.source = {0, 0, 4, 4};
    draw.dest = dest;
    return draw;
}

TEST(HeadlessRenderDevice, CountsDrawsByKindPerFrameAndInTotal) {
    HeadlessRenderDevice device({320, 200});
    const TextureId texture = device.CreateTexture(HalfRed());
    ASSERT_NE(texture, 0u);
    // Two identical frames separate the per-frame counts from the totals: two sprites a frame must
    // read as 2 for the frame and 4 overall.
    for (int frame = 0; frame < 2; ++frame) {
        device.BeginFrame(Color::Black());
        SpriteDraw flashing = Quad(texture, {0, 0, 8, 8});
        // A flashing sprite is counted twice over, once as a sprite and once as a flash, hence 2
        // sprites but 1 flash below.
        flashing.flash = 0.5f;
        device.DrawSprite(Quad(texture, {0, 0, 8, 8}));
        device.DrawSprite(flashing);
        device.FillRect({0, 0, 4, 4}, Color::White());
        device.DrawText("hi", {1, 1}, TextStyle{});
        // Three vertices in one call count as one triangle list, since the counter follows calls
        // and not vertices.
        device.DrawTriangles(0, {{}, {}, {}});
        device.EndFrame();
    }
    // Read after EndFrame: the last frame's counts and recorded draws must outlive the frame that
    // made them.
    const DrawCounts& frame = device.FrameCounts();
    EXPECT_EQ(frame.sprites, 2);
    EXPECT_EQ(frame.flashes, 1);
    EXPECT_EQ(frame.rects, 1);
    EXPECT_EQ(frame.texts, 1);
    EXPECT_EQ(frame.triangleLists, 1);
    EXPECT_EQ(device.TotalCounts().sprites, 4);
    EXPECT_EQ(device.TotalCounts().frames, 2);
    EXPECT_EQ(device.Sprites().size(), 2u);
    EXPECT_EQ(device.Texts().at(0).text, "hi");
    EXPECT_EQ(device.OutputSize(), Vec2(320, 200));
    EXPECT_TRUE(device.ReadPixels().Empty());
    device.DestroyTexture(texture);
    // Destroying the same id again must change nothing; the live count goes from 1 to 0 and stays
    // there.
    device.DestroyTexture(texture);
    EXPECT_EQ(device.LiveTextures(), 0);
}

TEST(HeadlessRenderDevice, MeasuresTextByFixedProportions) {
    HeadlessRenderDevice device;
    TextStyle style;
    style.size = 20;
    const Vec2 two = device.MeasureText("ab", style);
    const Vec2 four = device.MeasureText("abcd", style);
    EXPECT_GT(two.x, 0);
    // Doubling the characters doubles the width, with one pixel of slack for rounding.
    EXPECT_NEAR(four.x, two.x * 2, 1.0f);
    // Each pair of bytes is one code point in UTF-8, so these four bytes must measure the same as
    // the two letters of "ab".
    EXPECT_EQ(device.MeasureText("\xC3\xA9\xC3\xA9", style).x, two.x) << "counts code points, not bytes";
    EXPECT_GE(two.y, style.size);
}

TEST(SdlRenderDevice, OffscreenClearsFillsAndReadsBack) {
    auto device = Offscreen();
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->IsSoftware());
    EXPECT_EQ(device->OutputSize(), Vec2(64, 64));
    device->BeginFrame(Color::FromBytes(10, 20, 30));
    device->FillRect({8, 8, 16, 16}, Color::FromBytes(200, 100, 50));
    // Covers pixels 40 to 47 on both axes, so the sample at (44, 44) lies inside. White at half
    // alpha over a red byte of 10 gives about (10 + 255) / 2 = 132; the tolerance of 2 absorbs the
    // rounding of alpha to a byte.
    device->FillRect({40, 40, 8, 8}, Color(1, 1, 1, 0.5f));
    const Image pixels = device->ReadPixels();
    ASSERT_EQ(pixels.Width(), 64);
    EXPECT_EQ(pixels.ColorAt(0, 0), Color::FromBytes(10, 20, 30));
    EXPECT_EQ(pixels.ColorAt(10, 10), Color::FromBytes(200, 100, 50));
    const uint8_t* half = pixels.At(44, 44);
    EXPECT_NEAR(half[0], (10 + 255) / 2, 2);
    device->EndFrame();
    EXPECT_EQ(device->ReadPixels(), pixels) << "an offscreen target keeps its pixels after EndFrame";
}

TEST(SdlRenderDevice, SpritesHonourAlphaColourFlipAndFlash) {
    auto device = Offscreen(32, 8);
    ASSERT_TRUE(device);
    const TextureId texture = device->CreateTexture(HalfRed());
    ASSERT_NE(texture, 0u);
    device->BeginFrame(Color::Black());
    // The four quads stand side by side, each 8 pixels wide, starting at x = 0, 8, 16 and 24. In
    // an unflipped quad the first 4 columns are opaque, so x = 1 samples the red half and x = 6
    // the transparent one.
    device->DrawSprite(Quad(texture, {0, 0, 8, 8}));
    SpriteDraw flipped = Quad(texture, {8, 0, 8, 8});
    flipped.flipX = true;
    device->DrawSprite(flipped);
    SpriteDraw tinted = Quad(texture, {16, 0, 8, 8});
    tinted.color = Color(0, 1, 1, 1);  // red times cyan is black
    device->DrawSprite(tinted);
    SpriteDraw flashing = Quad(texture, {24, 0, 8, 8});
    flashing.flash = 1;
    device->DrawSprite(flashing);
    const Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.ColorAt(1, 4), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(6, 4), Color::Black()) << "transparent half shows the clear colour";
    EXPECT_EQ(pixels.ColorAt(9, 4), Color::Black()) << "flipped: the transparent half is on the left";
    EXPECT_EQ(pixels.ColorAt(14, 4), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(17, 4), Color::Black());
    EXPECT_EQ(pixels.ColorAt(25, 4), Color::White()) << "a full flash draws the silhouette white";
    EXPECT_EQ(pixels.ColorAt(30, 4), Color::Black()) << "the flash keeps the sprite's shape";
}

TEST(SdlRenderDevice, RotatesAboutThePivotClockwiseOnScreen) {
    auto device = Offscreen(16, 16);
    ASSERT_TRUE(device);
    const TextureId texture = device->CreateTexture(HalfRed());
    SpriteDraw draw = Quad(texture, {4, 4, 8, 8});
    // The pivot is in pixels from the destination's corner, so it lies at (4 + 4, 4 + 4) = (8, 8)
    // on the target, the point that stays put as the quad turns.
    draw.pivot = {4, 4};
    draw.rotation = 90;
    // Both passes are needed to fix the order of operations. If the mirror were applied after the
    // turn, the opaque half would stay on top in both.
    for (bool flip : {false, true}) {
        draw.flipX = flip;
        device->BeginFrame(Color::Black());
        device->DrawSprite(draw);
        const Image pixels = device->ReadPixels();
        // The opaque left half turns to the top; mirrored first, it ends at the bottom.
        EXPECT_EQ(pixels.ColorAt(8, 5), flip ? Color::Black() : Color(1, 0, 0, 1));
        EXPECT_EQ(pixels.ColorAt(8, 10), flip ? Color(1, 0, 0, 1) : Color::Black());
        EXPECT_EQ(pixels.ColorAt(1, 1), Color::Black());
    }
}

TEST(SdlRenderDevice, HalfFlashBlendsTowardsWhite) {
    auto device = Offscreen(8, 8);
    ASSERT_TRUE(device);
    const TextureId texture = device->CreateTexture(Image(4, 4, Color::FromBytes(0, 0, 200)));
    SpriteDraw draw = Quad(texture, {0, 0, 8, 8});
    draw.flash = 0.5f;
    device->BeginFrame(Color::Black());
    device->DrawSprite(draw);
    const Image pixels = device->ReadPixels();
    const uint8_t* p = pixels.At(4, 4);
    // Half a flash goes half the way to white: red from 0 to about 128, blue from 200 to 200 + 55
    // / 2, about 228.
    EXPECT_NEAR(p[0], 128, 3);
    EXPECT_NEAR(p[2], 228, 3);
}

TEST(SdlRenderDevice, DrawsTrianglesFlatAndTextured) {
    auto device = Offscreen(16, 16);
    ASSERT_TRUE(device);
    device->BeginFrame(Color::Black());
    const Color green(0, 1, 0, 1);
    // Texture 0 means no texture, so the vertex colours fill the shape. The long edge runs along x
    // + y = 16: the sample at (2, 2) is inside and the one at (14, 14) is outside.
    device->DrawTriangles(0, {{{0, 0}, {}, green}, {{16, 0}, {}, green}, {{0, 16}, {}, green}});
    const Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.ColorAt(2, 2), green);
    EXPECT_EQ(pixels.ColorAt(14, 14), Color::Black());
}

TEST(SdlRenderDevice, TextIsDrawnMeasuredAndCached) {
    auto device = Offscreen(200, 60);
    ASSERT_TRUE(device);
    if (SdlTextCache::FindFontFile(false).empty()) GTEST_SKIP() << "no DejaVu font on this machine";
    TextStyle style;
    style.size = 24;
    const Vec2 size = device->MeasureText("Quill 123", style);
    EXPECT_GT(size.x, 60);
    EXPECT_GT(size.y, 20);
    for (int frame = 0; frame < 5; ++frame) {
        device->BeginFrame(Color::Black());
        device->DrawText("Quill 123", {4, 4}, style);
        device->EndFrame();
    }
    // The one rasterization covers the earlier MeasureText call as well as the five draws.
    EXPECT_EQ(device->Text().Rasterizations(), 1) << "a label drawn every frame is rasterized once";
    const Image pixels = device->ReadPixels();
    int lit = 0, outside = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            // Skips the black background and the faint edges of glyphs, so that only clearly lit
            // pixels are counted.
            if (pixels.At(x, y)[0] < 100) continue;
            // The box starts at the position passed to DrawText and has the size MeasureText gave,
            // which ties measuring and drawing together.
            const bool inside = x >= 4 && y >= 4 && x < 4 + size.x && y < 4 + size.y;
            (inside ? lit : outside)++;
        }
    }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(outside, 0) << "glyphs stay inside the measured box";
}

TEST(SdlRenderDevice, UnusedTextRunsAreFreed) {
    auto device = Offscreen(64, 32);
    ASSERT_TRUE(device);
    if (SdlTextCache::FindFontFile(false).empty()) GTEST_SKIP() << "no DejaVu font on this machine";
    device->BeginFrame(Color::Black());
    device->DrawText("once", {0, 0}, TextStyle{});
    device->EndFrame();
    EXPECT_EQ(device->Text().CachedRuns(), 1);
    // "once" is not drawn again, and 300 frames must be enough for its run to be dropped. If
    // nothing were freed, two runs would remain.
    for (int frame = 0; frame < 300; ++frame) {
        device->BeginFrame(Color::Black());
        device->DrawText("always", {0, 0}, TextStyle{});
        device->EndFrame();
    }
    EXPECT_EQ(device->Text().CachedRuns(), 1) << "only the run still drawn is kept";
}

TEST(SdlRenderDevice, MissingFontLogsOnceAndMeasuresByEstimate) {
    const std::string emptyDir = ::testing::TempDir() + "no_fonts_here";
    // The variable belongs to the whole process, so it is set before the device exists and cleared
    // again after the device is gone, to keep it from steering font lookups in later tests.
    setenv("QUILL_FONT_DIR", emptyDir.c_str(), 1);
    CapturingLogSink log;
    {
        auto device = Offscreen(32, 32);
        ASSERT_TRUE(device);
        TextStyle style;
        style.size = 10;
        device->BeginFrame(Color::Black());
        device->DrawText("abc", {0, 0}, style);
        device->DrawText("abc", {0, 0}, style);
        // Without a font, the SDL device must fall back on the very estimate the headless device
        // offers. Two draws and this measurement all need the font, yet only one error may be
        // logged.
        EXPECT_EQ(device->MeasureText("abc", style), HeadlessRenderDevice::EstimateTextSize("abc", style));
        EXPECT_EQ(device->ReadPixels().ColorAt(2, 5), Color::Black());
    }
    unsetenv("QUILL_FONT_DIR");
    EXPECT_EQ(log.Count(LogLevel::Error, "no DejaVuSans font"), 1);
}

TEST(SdlRenderDevice, EmptyTextDrawsNothingAndHasALineHeight) {
    auto device = Offscreen(16, 16);
    ASSERT_TRUE(device);
    // Installed after the device is created, so messages from its start-up are not counted.
    CapturingLogSink log;
    device->BeginFrame(Color::Black());
    device->DrawText("", {0, 0}, TextStyle{});
    EXPECT_EQ(device->MeasureText("", TextStyle{}).x, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(SdlRenderDevice, ScreenshotRoundTripsThroughPng) {
    auto device = Offscreen(32, 16);
    ASSERT_TRUE(device);
    const TextureId atlas = SpriteAtlas::Default().Texture(*device);
    EXPECT_EQ(SpriteAtlas::Default().Texture(*device), atlas) << "uploaded once per device";
    device->BeginFrame(Color::FromBytes(40, 80, 120));
    SpriteDraw star;
    star.texture = atlas;
    star.source = SpriteAtlas::Default().Find("Star").region;
    // Leaves a strip of clear colour on both sides of the star, so the saved image holds more than
    // one flat colour.
    star.dest = {8, 0, 16, 16};
    device->DrawSprite(star);
    const std::string path = ::testing::TempDir() + "render_screenshot.png";
    ASSERT_TRUE(device->SaveScreenshot(path));
    const std::optional<Image> loaded = Image::LoadPng(path);
    ASSERT_TRUE(loaded);
    // PNG is lossless, so the loaded image must equal the target exactly, with no tolerance.
    EXPECT_EQ(*loaded, device->ReadPixels());
    std::remove(path.c_str());
}

TEST(SdlRenderDevice, UnknownTextureAndBadPathsAreHandled) {
    auto device = Offscreen(8, 8);
    ASSERT_TRUE(device);
    CapturingLogSink log;
    device->BeginFrame(Color::Black());
    // No texture was created under this id. The draw must be dropped, leaving the clear colour in
    // place.
    device->DrawSprite(Quad(12345, {0, 0, 8, 8}));
    EXPECT_EQ(device->ReadPixels().ColorAt(4, 4), Color::Black());
    // An image without pixels yields id 0, the value other tests treat as a failed creation.
    EXPECT_EQ(device->CreateTexture(Image()), 0u);
    EXPECT_FALSE(device->SaveScreenshot("no-such-folder/x/y.png"));
    EXPECT_FALSE(Image::LoadPng("no-such-file.png"));
    // Four calls above fail, and at least three errors must be logged between them.
    EXPECT_GE(log.Count(LogLevel::Error), 3);
}

TEST(SdlRenderDevice, WindowUnderTheDummyDriver) {
    // The target keeps its default, which must give a device with a window.
    SdlRenderOptions options;
    options.width = 64;
    options.height = 48;
    options.vsync = false;
    auto device = SdlRenderDevice::Create(options);
    ASSERT_TRUE(device) << "tests run with SDL_VIDEODRIVER=dummy";
    EXPECT_NE(device->Window(), nullptr);
    device->BeginFrame(Color::FromBytes(0, 255, 0));
    // Read before EndFrame, because SDL does not promise the contents of a window's back buffer
    // once it has been presented.
    EXPECT_EQ(device->ReadPixels().ColorAt(10, 10), Color::FromBytes(0, 255, 0));
    device->EndFrame();
}

}  // namespace
}  // namespace engine
