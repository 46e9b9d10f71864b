/*
 * Draws small scenes through RasterRenderDevice, reads the frame back with ReadPixels and checks
 * the bytes. The expected values come from hand-worked colours, from an inverse mapping computed
 * in doubles, from a second run of the same device, or from SdlRenderDevice given the same draws.
 * A test builds its own device, creates textures on it before using their ids, then calls
 * BeginFrame, issues draws and reads the pixels before or after EndFrame. Comparisons are exact
 * where the device must agree with itself, and carry a small tolerance where alpha or flash values
 * are rounded to bytes or two devices round differently.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

// Passes on the result of Create, which is null on failure. One thread is the default, so a test
// that is not about threading has one variable fewer.
std::unique_ptr<RasterRenderDevice> Raster(int w, int h, int threads = 1) {
    RasterRenderOptions options;
    options.width = w;
    options.height = h;
    options.threads = threads;
    return RasterRenderDevice::Create(options);
}

/// A 4x4 texture: opaque red with a transparent right half.
Image HalfRed() {
    // Clearing just the alpha byte leaves red in the hidden columns 2 and 3. A draw that ignored
    // alpha would show red there instead of the background.
    Image image(4, 4, Color(1, 0, 0, 1));
    for (int y = 0; y < 4; ++y) {
        for (int x = 2; x < 4; ++x) image.At(x, y)[3] = 0;
    }
    return image;
}

// The default source covers a whole 4x4 texture, so a texture of another size has to pass its own.
// Fields not set here keep the SpriteDraw defaults, and tests change them on the returned copy.
SpriteDraw Quad(TextureId texture, Rect dest, PixelRect source = {0, 0, 4, 4}) {
    SpriteDraw draw;
    draw.texture = texture;
    draw.source = source;
    draw.dest = dest;
    return draw;
}

// Returns the largest single difference, not a sum or an average, so one bad pixel is enough to
// break a limit. Alpha is compared too. The loops use the size of a, so b must be at least as
// large.
int MaxChannelDifference(const Image& a, const Image& b) {
    int worst = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a.At(x, y)[c] - b.At(x, y)[c]));
        }
    }
    return worst;
}

TEST(RasterRenderDevice, ClearsFillsAndReadsBack) {
    auto device = Raster(64, 64);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->OutputSize(), Vec2(64, 64));
    device->BeginFrame(Color::FromBytes(10, 20, 30));
    // The numbers are x, y, width and height: columns 8 to 23 are filled, so the check at x = 10
    // is inside and the one at x = 7 is the last column before the edge.
    device->FillRect({8, 8, 16, 16}, Color::FromBytes(200, 100, 50));
    device->FillRect({40, 40, 8, 8}, Color(1, 1, 1, 0.5f));
    const Image pixels = device->ReadPixels();
    ASSERT_EQ(pixels.Width(), 64);
    EXPECT_EQ(pixels.ColorAt(0, 0), Color::FromBytes(10, 20, 30));
    EXPECT_EQ(pixels.ColorAt(10, 10), Color::FromBytes(200, 100, 50));
    EXPECT_EQ(pixels.ColorAt(7, 10), Color::FromBytes(10, 20, 30)) << "the rectangle ends at its edge";
    const uint8_t* half = pixels.At(44, 44);
    // Half-transparent white over a red value of 10 is 132.5. The integer expression gives 132,
    // and the tolerance of 2 leaves room for 0.5 becoming a byte and for rounding.
    EXPECT_NEAR(half[0], (10 + 255) / 2, 2);
    EXPECT_EQ(half[3], 255) << "the frame stays opaque";
    device->EndFrame();
    // The copy taken before EndFrame is compared with a fresh read, so ending the frame must
    // neither clear nor alter it.
    EXPECT_EQ(device->ReadPixels(), pixels) << "the frame keeps its pixels after EndFrame";
}

TEST(RasterRenderDevice, SpritesHonourAlphaColourFlipAndFlash) {
    // Five cells of 8 pixels, one for each draw. A 4-texel row fills a cell at two pixels a texel,
    // so offset 1 in a cell reads texel 0 (red) and offset 6 reads texel 3 (transparent).
    auto device = Raster(40, 8);
    ASSERT_TRUE(device);
    const TextureId texture = device->CreateTexture(HalfRed());
    ASSERT_NE(texture, 0u);
    device->BeginFrame(Color::Black());
    device->DrawSprite(Quad(texture, {0, 0, 8, 8}));
    SpriteDraw flipped = Quad(texture, {8, 0, 8, 8});
    flipped.flipX = true;
    device->DrawSprite(flipped);
    SpriteDraw tinted = Quad(texture, {16, 0, 8, 8});
    tinted.color = Color(0, 1, 1, 1);  // red times cyan is black
    device->DrawSprite(tinted);
    SpriteDraw flashing = Quad(texture, {24, 0, 8, 8});
    // Flash changes colour but not coverage: x = 25 is an opaque texel and turns white, while x =
    // 30 is offset 6, a transparent texel, and stays black.
    flashing.flash = 1;
    device->DrawSprite(flashing);
    SpriteDraw faded = Quad(texture, {32, 0, 8, 8});
    faded.color = Color(1, 1, 1, 0.5f);
    device->DrawSprite(faded);
    const Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.ColorAt(1, 4), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(6, 4), Color::Black()) << "transparent half shows the clear colour";
    EXPECT_EQ(pixels.ColorAt(9, 4), Color::Black()) << "flipped: the transparent half is on the left";
    EXPECT_EQ(pixels.ColorAt(14, 4), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(17, 4), Color::Black());
    EXPECT_EQ(pixels.ColorAt(25, 4), Color::White()) << "a full flash draws the silhouette white";
    EXPECT_EQ(pixels.ColorAt(30, 4), Color::Black()) << "the flash keeps the sprite's shape";
    EXPECT_NEAR(pixels.At(33, 4)[0], 128, 2) << "half alpha blends half way";
    EXPECT_EQ(pixels.At(33, 4)[3], 255);
}

TEST(RasterRenderDevice, SoftRunsBlendAlikeInsideARowAndAtItsEnd) {
    // Rows of 1 to 7 half-transparent texels: drawn inside the frame, their last group of pixels
    // is blended four at once; drawn against the right edge, one at a time. Both must agree, and
    // the pixels after the run must keep the background.
    for (int width = 1; width <= 7; ++width) {
        auto device = Raster(64, 2);
        ASSERT_TRUE(device);
        Image soft(width, 1);
        for (int x = 0; x < width; ++x) {
            uint8_t* p = soft.At(x, 0);
            // Colour and alpha differ from texel to texel, so a pixel that took its neighbour's
            // values would show. The largest index, 6, gives red 240, green 80 and alpha 210, all
            // within a byte.
            p[0] = static_cast<uint8_t>(40 * x);
            p[1] = static_cast<uint8_t>(200 - 20 * x);
            p[2] = 90;
            p[3] = static_cast<uint8_t>(60 + 25 * x);
        }
        const TextureId texture = device->CreateTexture(soft);
        device->BeginFrame(Color::FromBytes(30, 120, 200));
        const PixelRect source{0, 0, width, 1};
        // The same row goes down twice: at x = 2 with room after it, and ending exactly at column
        // 63. At the widest, 7, these are columns 2 to 8 and 57 to 63, so the runs never touch.
        device->DrawSprite(Quad(texture, {2, 0, static_cast<float>(width), 1}, source));
        device->DrawSprite(
            Quad(texture, {static_cast<float>(64 - width), 0, static_cast<float>(width), 1}, source));
        const Image pixels = device->ReadPixels();
        for (int x = 0; x < width; ++x) {
            EXPECT_EQ(pixels.ColorAt(2 + x, 0), pixels.ColorAt(64 - width + x, 0))
                << width << " wide, pixel " << x;
        }
        // Four pixels are checked because a group of four that starts on the last texel could
        // spill over the three after it.
        for (int x = 2 + width; x < 2 + width + 4; ++x)
            EXPECT_EQ(pixels.ColorAt(x, 0), Color::FromBytes(30, 120, 200)) << width << " wide, after " << x;
    }
}

TEST(RasterRenderDevice, FlipsVerticallyAndScalesNearest) {
    auto device = Raster(16, 16);
    ASSERT_TRUE(device);
    // Top half red, bottom half blue; drawn mirrored upside down and four times its size.
    Image image(2, 2, Color(1, 0, 0, 1));
    // The length is given explicitly because the literal contains zero bytes, which would end a
    // string copy early.
    for (int x = 0; x < 2; ++x) std::memcpy(image.At(x, 1), "\x00\x00\xff\xff", 4);
    const TextureId texture = device->CreateTexture(image);
    // Two texels over 8 pixels make 4 pixels each. With the rows swapped, rows 0 to 3 are blue and
    // 4 to 7 red; the checks at rows 3 and 4 sit on both sides of that step, where smoothing would
    // show as a mixed colour.
    SpriteDraw draw = Quad(texture, {0, 0, 8, 8}, {0, 0, 2, 2});
    draw.flipY = true;
    device->BeginFrame(Color::Black());
    device->DrawSprite(draw);
    const Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.ColorAt(3, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(pixels.ColorAt(3, 3), Color(0, 0, 1, 1));
    EXPECT_EQ(pixels.ColorAt(3, 4), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(7, 7), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(8, 7), Color::Black());
}

TEST(RasterRenderDevice, ScaledCopiesDrawTheSamePixelsAsDirectScaling) {
    // A size drawn once is scaled on the fly; drawn again, it is copied from a scaled copy of
    // the region. Both must give the same bytes, mirrored, clipped and turned too.
    auto device = Raster(96, 96);
    ASSERT_TRUE(device);
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    const TextureId texture = atlas.Texture(*device);
    std::vector<SpriteDraw> draws;
    // Fractional positions and unequal scales in x and y make rounding matter. Sprite 0 starts at
    // (-12.4, -9.7) and is cut by the frame, 1 is mirrored sideways, 2 upside down, and 3 is
    // mirrored sideways, tinted and translucent.
    for (int i = 0; i < 4; ++i) {
        SpriteDraw d;
        d.texture = texture;
        d.source = atlas.Find(i % 2 ? "Chef" : "Star").region;
        d.dest = {i * 30.0f - 12.4f, i * 20.0f - 9.7f, d.source.width * 0.43f, d.source.height * 0.61f};
        d.flipX = i % 2 == 1;
        d.flipY = i == 2;
        if (i == 3) d.color = Color(1, 0.6f, 0.6f, 0.7f);
        draws.push_back(d);
    }
    // Turned sprites read a copy of their region once it is drawn again.
    SpriteDraw turned = draws[1];
    turned.rotation = 33;
    turned.pivot = {10, 20};
    draws.push_back(turned);
    std::vector<uint64_t> hashes;
    // The first frame is the reference and the next two repeat the same list, so a change on the
    // second or the third round of drawing is caught.
    for (int frame = 0; frame < 3; ++frame) {
        device->BeginFrame(Color::FromBytes(20, 40, 60));
        for (const SpriteDraw& d : draws) device->DrawSprite(d);
        device->EndFrame();
        hashes.push_back(device->ReadPixels().Hash());
    }
    EXPECT_EQ(hashes[0], hashes[1]);
    EXPECT_EQ(hashes[0], hashes[2]);
    // Three empty frames would also have equal hashes; comparing with a plain background proves
    // that something was drawn.
    EXPECT_NE(hashes[0], Image(96, 96, Color::FromBytes(20, 40, 60)).Hash());
}

TEST(RasterRenderDevice, PixelsDoNotDependOnWhereTheClipCutsASprite) {
    // Runs are painted four pixels at a time and the rest one by one; cutting a run at the left
    // edge moves which pixels go which way, and must change nothing else.
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    for (const float scale : {1.0f, 0.7f}) {
        // Holds the picture drawn with cut 0. That value has to stay first in the list, because
        // the later cuts are compared with it.
        Image unclipped;
        // Cuts through the picture itself, a pixel apart.
        for (int cut : {0, 30, 31, 32, 33}) {
            auto device = Raster(120, 80);
            SpriteDraw d;
            d.texture = atlas.Texture(*device);
            d.source = atlas.Find("Monster_Jelly").region;
            d.dest = {static_cast<float>(-cut), 0, d.source.width * scale, d.source.height * scale};
            // Tint, alpha and flash are combined so that the pixels go through the blending
            // arithmetic and are not simply copied.
            d.color = Color(0.9f, 0.7f, 1, 0.8f);
            d.flash = 0.3f;
            device->BeginFrame(Color::FromBytes(90, 60, 30));
            device->DrawSprite(d);
            const Image pixels = device->ReadPixels();
            if (cut == 0) {
                unclipped = pixels;
                continue;
            }
            // Differences are counted and checked once, since an expectation for each pixel could
            // print thousands of failures.
            int differing = 0;
            for (int y = 0; y < 80; ++y) {
                // Column x of the cut frame shows what column x + cut shows in the reference. The
                // bound keeps that index below 120: with cut 33, columns 0 to 86 are compared.
                for (int x = 0; x + cut < 120; ++x)
                    differing += !(pixels.ColorAt(x, y) == unclipped.ColorAt(x + cut, y));
            }
            EXPECT_EQ(differing, 0) << "scale " << scale << ", cut " << cut;
        }
    }
}

TEST(RasterRenderDevice, RotatesAboutThePivotClockwiseOnScreen) {
    auto device = Raster(16, 16);
    ASSERT_TRUE(device);
    const TextureId texture = device->CreateTexture(HalfRed());
    SpriteDraw draw = Quad(texture, {4, 4, 8, 8});
    // The pivot is measured from the top-left corner of dest, so {4, 4} lies at (8, 8) in the
    // frame, the middle of the sprite. A quarter turn therefore covers the same square, and just
    // the picture inside it moves.
    draw.pivot = {4, 4};
    draw.rotation = 90;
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
    // About its top-left corner, a quarter turn swings the sprite to the left of that corner.
    draw.flipX = false;
    // The pivot is now the frame point (4, 4), and the turned sprite covers x from -4 to 4 and y
    // from 4 to 12. The centre of pixel (2, 5) maps back to (1.5, 1.5) in the sprite, which is
    // red; pixel (6, 5) is right of the corner and stays black.
    draw.pivot = {0, 0};
    device->BeginFrame(Color::Black());
    device->DrawSprite(draw);
    const Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.ColorAt(2, 5), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(6, 5), Color::Black());
}

TEST(RasterRenderDevice, RotatedSpritesMatchAnExactInverseMapping) {
    // Four coloured quadrants so that a wrong turn, mirror or shift shows.
    Image image(16, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Red marks the left half and green the top half, while blue rises by 16 a column up
            // to 240, so even a shift of one texel sideways changes the colour.
            const uint8_t rgba[4] = {static_cast<uint8_t>(x < 8 ? 255 : 0),
                                     static_cast<uint8_t>(y < 6 ? 255 : 0), static_cast<uint8_t>(x * 16),
                                     255};
            std::memcpy(image.At(x, y), rgba, 4);
        }
    }
    struct Case {
        float degrees;
        bool flipX, flipY;
    };
    for (const Case c :
         {Case{30, false, false}, Case{-72.5f, true, false}, Case{135, false, true}, Case{200, true, true}}) {
        auto device = Raster(64, 64);
        const TextureId texture = device->CreateTexture(image);
        // The fractional position and the off-centre pivot keep errors in either from cancelling
        // out, as they might for a sprite turned about its middle at whole coordinates.
        SpriteDraw draw = Quad(texture, {14.3f, 20.6f, 40, 24}, {0, 0, 16, 12});
        draw.rotation = c.degrees;
        draw.pivot = {10, 5};
        draw.flipX = c.flipX;
        draw.flipY = c.flipY;
        device->BeginFrame(Color::Black());
        device->DrawSprite(draw);
        const Image pixels = device->ReadPixels();
        // The angle is in degrees for the device and in radians for the maths library. The
        // reference is computed in double precision, independently of the device's own arithmetic.
        const double a = c.degrees * 3.14159265358979 / 180, cs = std::cos(a), sn = std::sin(a);
        int inside = 0, wrong = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Undoes the turn: take the pixel centre relative to the pivot's place in the
                // frame, (24.3, 25.6), rotate it back by the angle, then add the pivot (10, 5) to
                // get a position inside the unrotated 40x24 sprite.
                const double dx = x + 0.5 - (14.3 + 10), dy = y + 0.5 - (20.6 + 5);
                const double lx = 10 + dx * cs + dy * sn, ly = 5 - dx * sn + dy * cs;
                Color expected = Color::Black();
                if (lx >= 0 && lx < 40 && ly >= 0 && ly < 24) {
                    ++inside;
                    // Scales sprite pixels to texels: lx = 25 gives u = 10, or 5 when mirrored.
                    // Mirroring is applied after the turn is undone, so it flips the picture
                    // within the sprite and not the direction of rotation.
                    int u = static_cast<int>(lx * 16 / 40), v = static_cast<int>(ly * 12 / 24);
                    if (c.flipX) u = 15 - u;
                    if (c.flipY) v = 11 - v;
                    expected = image.ColorAt(u, v);
                }
                // Runs for pixels outside the sprite as well, so paint that lands beyond its edges
                // counts as wrong.
                if (!(pixels.ColorAt(x, y) == expected)) ++wrong;
            }
        }
        // The whole sprite covers about 40 * 24 = 960 pixels. Requiring 800 ensures that the
        // comparison has something to compare; the limit that follows then allows about 4 wrong
        // pixels.
        EXPECT_GT(inside, 800);
        // Pixel centres on a texel or sprite edge may round either way in fixed point.
        EXPECT_LE(wrong, inside / 200) << c.degrees << " degrees";
    }
}

TEST(RasterRenderDevice, HalfFlashBlendsTowardsWhite) {
    auto device = Raster(8, 8);
    ASSERT_TRUE(device);
    const TextureId texture = device->CreateTexture(Image(4, 4, Color::FromBytes(0, 0, 200)));
    SpriteDraw draw = Quad(texture, {0, 0, 8, 8});
    draw.flash = 0.5f;
    device->BeginFrame(Color::Black());
    device->DrawSprite(draw);
    const Image pixels = device->ReadPixels();
    const uint8_t* p = pixels.At(4, 4);
    // Halfway from (0, 0, 200) to white: red is 0 + 255 / 2 = 127.5 and blue is 200 + 55 / 2 =
    // 227.5.
    EXPECT_NEAR(p[0], 128, 3);
    EXPECT_NEAR(p[2], 228, 3);
}

TEST(RasterRenderDevice, DrawsTrianglesFlatAndTextured) {
    auto device = Raster(16, 16);
    ASSERT_TRUE(device);
    const Color green(0, 1, 0, 1);
    const TextureId texture = device->CreateTexture(HalfRed());
    device->BeginFrame(Color::Black());
    // A vertex holds position, texture coordinate and colour, and texture id 0 means flat colour.
    // This triangle covers x + y < 16 and the textured one x + y > 20, so pixel (9, 9), whose
    // centre sums to 19, belongs to neither.
    device->DrawTriangles(0, {{{0, 0}, {}, green}, {{16, 0}, {}, green}, {{0, 16}, {}, green}});
    // The texture's left (red) half stretched over the bottom-right triangle.
    device->DrawTriangles(texture, {{{16, 16}, {0.5f, 1}, Color::White()},
                                    {{16, 4}, {0.5f, 0}, Color::White()},
                                    {{4, 16}, {0, 1}, Color::White()}});
    const Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.ColorAt(2, 2), green);
    EXPECT_EQ(pixels.ColorAt(14, 14), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(9, 9), Color::Black()) << "between the two triangles";
}

TEST(RasterRenderDevice, TrianglesSharingAnEdgeCoverItOnce) {
    auto device = Raster(32, 32);
    ASSERT_TRUE(device);
    // A fan of eight half-transparent triangles: a pixel blended twice would be brighter.
    std::vector<Vertex> fan;
    const Color white(1, 1, 1, 0.5f);
    // A fractional centre makes the spokes cross pixels at uneven places, which puts the rule for
    // shared edges to a harder test than whole coordinates would.
    const Vec2 centre{16.3f, 15.7f};
    for (int i = 0; i < 8; ++i) {
        // The step is an eighth of a full turn. The end angle of one triangle and the start angle
        // of the next come from the same expression, so neighbours in the list share identical
        // corner points.
        const float a0 = i * 0.785398f, a1 = (i + 1) * 0.785398f;
        fan.push_back({centre, {}, white});
        fan.push_back({centre + Vec2{std::cos(a0), std::sin(a0)} * 14.0f, {}, white});
        fan.push_back({centre + Vec2{std::cos(a1), std::sin(a1)} * 14.0f, {}, white});
    }
    device->BeginFrame(Color::Black());
    device->DrawTriangles(0, fan);
    const Image pixels = device->ReadPixels();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const uint8_t v = pixels.At(x, y)[0];
            // One blend of half-transparent white over black gives 128 and a second would give
            // about 192. Zero is allowed because pixels outside the fan stay black; the check
            // after the loops proves that the fan was drawn at its centre.
            EXPECT_TRUE(v == 0 || v == 128) << x << "," << y << " = " << int(v);
        }
    }
    EXPECT_EQ(pixels.At(16, 16)[0], 128);
}

TEST(RasterRenderDevice, ClipsDrawsAtTheFrameEdges) {
    auto device = Raster(16, 16);
    ASSERT_TRUE(device);
    const TextureId texture = device->CreateTexture(Image(4, 4, Color(0, 0, 1, 1)));
    device->BeginFrame(Color::Black());
    // Of this sprite just columns and rows 0 and 1 are visible, and of the next one 12 to 15.
    // Hence the checks in pairs: (1, 1) against (2, 2), and (15, 15) against (11, 11).
    device->DrawSprite(Quad(texture, {-6, -6, 8, 8}));
    device->DrawSprite(Quad(texture, {12, 12, 8, 8}));
    // The pivot falls at (0, 14), on the left edge of the frame, so about half of the turned
    // sprite is cut off and column 0 runs through its middle.
    SpriteDraw turned = Quad(texture, {-4, 10, 8, 8});
    turned.rotation = 45;
    turned.pivot = {4, 4};
    device->DrawSprite(turned);
    // Starts and ends far outside the frame, yet must fill row 7 from the first column to the
    // last.
    device->FillRect({-100, 7, 1000, 1}, Color(1, 0, 0, 1));
    device->DrawTriangles(0, {{{-50, -50}, {}, Color::White()},
                              {{-40, -50}, {}, Color::White()},
                              {{-50, -40}, {}, Color::White()}});
    // Lies far beyond the frame, like the triangle before it. Coordinates this large must not wrap
    // round into visible pixels.
    device->DrawSprite(Quad(texture, {1e9f, 1e9f, 8, 8}));
    const Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.ColorAt(0, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(pixels.ColorAt(1, 1), Color(0, 0, 1, 1));
    EXPECT_EQ(pixels.ColorAt(2, 2), Color::Black());
    EXPECT_EQ(pixels.ColorAt(15, 15), Color(0, 0, 1, 1));
    EXPECT_EQ(pixels.ColorAt(11, 11), Color::Black());
    EXPECT_EQ(pixels.ColorAt(0, 14), Color(0, 0, 1, 1)) << "the turned sprite's clipped part";
    EXPECT_EQ(pixels.ColorAt(0, 7), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(15, 7), Color(1, 0, 0, 1));
}

TEST(RasterRenderDevice, TextIsDrawnMeasuredAndCached) {
    auto device = Raster(200, 60);
    ASSERT_TRUE(device);
    // Glyph checks mean nothing without a font, so the test is skipped, not failed, on a machine
    // that has none.
    if (SdlTextCache::FindFontFile(false).empty()) GTEST_SKIP() << "no DejaVu font on this machine";
    TextStyle style;
    style.size = 24;
    style.outline = 2;
    const Vec2 size = device->MeasureText("Quill 123", style);
    EXPECT_GT(size.x, 60);
    EXPECT_GT(size.y, 20);
    for (int frame = 0; frame < 5; ++frame) {
        device->BeginFrame(Color::Black());
        device->DrawText("Quill 123", {4, 4}, style);
        device->EndFrame();
    }
    // The count also covers the MeasureText call made before the loop, so measuring must not add a
    // rasterization of its own.
    EXPECT_EQ(device->TextRasterizations(), 1) << "a label drawn every frame is rasterized once";
    const Image pixels = device->ReadPixels();
    int lit = 0, outside = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            // Red below 100 counts as unlit, which leaves out the background and faint edge pixels
            // on both sides of the box.
            if (pixels.At(x, y)[0] < 100) continue;
            const bool inside = x >= 4 && y >= 4 && x < 4 + size.x && y < 4 + size.y;
            (inside ? lit : outside)++;
        }
    }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(outside, 0) << "glyphs stay inside the measured box";

    // The first label is no longer drawn. Over these frames its cached run has to be dropped,
    // while the run of the new label, used in each frame, has to stay.
    for (int frame = 0; frame < 300; ++frame) {
        device->BeginFrame(Color::Black());
        device->DrawText("other", {0, 0}, TextStyle{});
        device->EndFrame();
    }
    EXPECT_EQ(device->CachedTextRuns(), 1) << "only the run still drawn is kept";
}

TEST(RasterRenderDevice, MeasuresTextLikeTheSdlDevice) {
    SdlRenderOptions options;
    options.target = SdlRenderOptions::Target::Offscreen;
    options.width = 8;
    options.height = 8;
    auto sdl = SdlRenderDevice::Create(options);
    auto raster = Raster(8, 8);
    ASSERT_TRUE(sdl && raster);
    for (float size : {11.0f, 24.0f, 37.5f}) {
        TextStyle style;
        style.size = size;
        // Sizes 11 and 24 measure the regular face and 37.5 the bold one. The comparison is exact,
        // so a layout made with one device's measurements also fits the other.
        style.bold = size > 30;
        EXPECT_EQ(raster->MeasureText("Coins: 1,250", style), sdl->MeasureText("Coins: 1,250", style))
            << size;
    }
}

TEST(RasterRenderDevice, MissingFontLogsOnceAndMeasuresByEstimate) {
    const std::string emptyDir = ::testing::TempDir() + "no_fonts_here";
    // Has to be set before the device is created and its text drawn, so that the font lookup sees
    // this directory.
    setenv("QUILL_FONT_DIR", emptyDir.c_str(), 1);
    // Created before the device, so errors logged while the device starts up are counted too.
    CapturingLogSink log;
    {
        auto device = Raster(32, 32);
        ASSERT_TRUE(device);
        TextStyle style;
        style.size = 10;
        device->BeginFrame(Color::Black());
        device->DrawText("abc", {0, 0}, style);
        // The second identical draw is what tests the "once" in the expected error count.
        device->DrawText("abc", {0, 0}, style);
        EXPECT_EQ(device->MeasureText("abc", style), HeadlessRenderDevice::EstimateTextSize("abc", style));
        EXPECT_EQ(device->ReadPixels().ColorAt(2, 5), Color::Black());
    }
    // Environment variables belong to the whole process, so leaving this one set would also change
    // the font lookup of tests that run later.
    unsetenv("QUILL_FONT_DIR");
    EXPECT_EQ(log.Count(LogLevel::Error, "no DejaVuSans font"), 1);
}

TEST(RasterRenderDevice, UnknownAndDestroyedTexturesAreHandled) {
    auto device = Raster(8, 8);
    ASSERT_TRUE(device);
    CapturingLogSink log;
    device->BeginFrame(Color::Black());
    // This id was not returned by CreateTexture. The draw must be survivable, and so must creating
    // a texture from an empty image, which yields id 0.
    device->DrawSprite(Quad(12345, {0, 0, 8, 8}));
    EXPECT_EQ(device->CreateTexture(Image()), 0u);
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    // A texture destroyed after it was drawn still paints in this frame.
    const TextureId texture = device->CreateTexture(Image(4, 4, Color(0, 1, 0, 1)));
    device->DrawSprite(Quad(texture, {0, 0, 8, 8}));
    device->DestroyTexture(texture);
    // Destroying the same id twice must do no harm, neither to the device nor to the sprite
    // already drawn with it.
    device->DestroyTexture(texture);
    EXPECT_EQ(device->ReadPixels().ColorAt(4, 4), Color(0, 1, 0, 1));
    device->BeginFrame(Color::Black());
    device->DrawSprite(Quad(texture, {0, 0, 8, 8}));
    EXPECT_EQ(device->ReadPixels().ColorAt(4, 4), Color::Black());
    // A draw with a dead id still counts as a sprite, although it paints nothing. The count is 1
    // because BeginFrame starts it afresh: the frame before had two sprite draws.
    EXPECT_EQ(device->FrameCounts().sprites, 1);
}

TEST(RasterRenderDevice, ReadingPixelsMidFrameKeepsLaterDraws) {
    auto device = Raster(8, 8);
    ASSERT_TRUE(device);
    device->BeginFrame(Color::Black());
    device->FillRect({0, 0, 4, 8}, Color(1, 0, 0, 1));
    // Reading here forces the first fill to be visible before the frame ends. The second fill must
    // then add to that picture and not start from an empty one.
    EXPECT_EQ(device->ReadPixels().ColorAt(1, 1), Color(1, 0, 0, 1));
    device->FillRect({4, 0, 4, 8}, Color(0, 1, 0, 1));
    device->EndFrame();
    const Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.ColorAt(1, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(pixels.ColorAt(6, 1), Color(0, 1, 0, 1));
}

/// Mixed atlas sprites: scaled, mirrored, turned, tinted, faded, flashing, half off screen.
std::vector<SpriteDraw> Scene(TextureId atlasTexture, int count) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    const char* names[] = {"Chef", "Monster_Jelly", "Tree_1", "Star", "Money", "Product_3"};
    // The fixed seed makes the scene repeatable: the same count gives the same sprites on each
    // call, which the threading test relies on when it builds the scene anew for each device.
    // Adding, removing or reordering a call to random changes the sprites that follow.
    Random random(3);
    std::vector<SpriteDraw> draws;
    for (int i = 0; i < count; ++i) {
        SpriteDraw d;
        d.texture = atlasTexture;
        // The different moduli here and in the conditions that follow make the effects overlap in
        // varying combinations. Sprite 22, for example, is "Money" (22 % 6 = 4), flashing, and
        // tinted with alpha 0.6, but neither turned nor mirrored.
        d.source = atlas.Find(names[i % 6]).region;
        const float scale = random.Range(0.3f, 1.5f);
        d.dest = {random.Range(-40.0f, 300.0f), random.Range(-40.0f, 200.0f), d.source.width * scale,
                  d.source.height * scale};
        d.pivot = d.dest.Size() / 2;
        if (i % 4 == 1) d.rotation = random.Range(0.0f, 360.0f);
        d.flipX = i % 3 == 0;
        d.flipY = i % 7 == 0;
        if (i % 5 == 2) d.color = Color(1, 0.5f, 0.2f, i % 2 ? 1.0f : 0.6f);
        if (i % 6 == 4) d.flash = 0.4f;
        draws.push_back(d);
    }
    return draws;
}

TEST(RasterRenderDevice, ThreadedOutputIsByteIdentical) {
    Image reference;
    // One thread must come first, because that run supplies the reference hash for the others.
    for (int threads : {1, 2, 3, 4}) {
        auto device = Raster(320, 240, threads);
        ASSERT_TRUE(device);
        EXPECT_EQ(device->Threads(), threads);
        const TextureId atlas = SpriteAtlas::Default().Texture(*device);
        device->BeginFrame(Color::FromBytes(0x8A, 0xCB, 0x5A));
        // Two hundred sprites on a 320x240 frame overlap heavily, and many are translucent, so
        // work split between threads must still blend them in the order they were drawn.
        for (const SpriteDraw& d : Scene(atlas, 200)) device->DrawSprite(d);
        device->FillRect({10, 100, 300, 50}, Color(0, 0, 0, 0.3f));
        // Spans the height of the frame, with colour and alpha changing from corner to corner, so
        // interpolated values must not depend on how the work is divided either.
        device->DrawTriangles(atlas, {{{0, 0}, {0, 0}, Color::White()},
                                      {{320, 10}, {1, 0}, Color(1, 1, 1, 0.5f)},
                                      {{100, 240}, {0.5f, 1}, Color(1, 0, 0, 1)}});
        device->EndFrame();
        const Image pixels = device->ReadPixels();
        if (threads == 1) {
            reference = pixels;
        } else {
            EXPECT_EQ(pixels.Hash(), reference.Hash()) << threads << " threads";
        }
    }
}

TEST(RasterRenderDevice, MatchesTheSdlDeviceOnUnscaledSprites) {
    SdlRenderOptions options;
    options.target = SdlRenderOptions::Target::Offscreen;
    options.width = 200;
    options.height = 120;
    auto sdl = SdlRenderDevice::Create(options);
    auto raster = Raster(200, 120);
    ASSERT_TRUE(sdl && raster);
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    std::vector<SpriteDraw> draws;
    const char* names[] = {"Chef", "Monster_Jelly", "Star", "Money"};
    for (int i = 0; i < 4; ++i) {
        // The texture is left unset here, since an id belongs to the device that created it. It is
        // filled in on a copy once the atlas has been uploaded to that device.
        SpriteDraw d;
        d.source = atlas.Find(names[i]).region;
        // Whole-number positions at the sprite's own size map one texel to one pixel, so sampling
        // cannot add differences. Sprite 0 starts at (-10, -20), which brings clipping into the
        // comparison.
        d.dest = {static_cast<float>(i * 45 - 10), static_cast<float>(i * 10 - 20),
                  static_cast<float>(d.source.width), static_cast<float>(d.source.height)};
        d.flipX = i == 1;
        if (i == 2) d.color = Color(1, 1, 1, 0.5f);
        if (i == 3) d.color = Color(0.5f, 1, 0.5f, 1);
        draws.push_back(d);
    }
    Image images[2];
    // Borrowed pointers; sdl and raster keep ownership and outlive the array's use.
    RenderDevice* devices[2] = {sdl.get(), raster.get()};
    for (int k = 0; k < 2; ++k) {
        const TextureId texture = atlas.Texture(*devices[k]);
        devices[k]->BeginFrame(Color::FromBytes(0x8A, 0xCB, 0x5A));
        for (SpriteDraw d : draws) {
            d.texture = texture;
            devices[k]->DrawSprite(d);
        }
        devices[k]->FillRect({20, 30, 60, 40}, Color(0.2f, 0.3f, 0.9f, 0.4f));
        images[k] = devices[k]->ReadPixels();
    }
    // Both blend alike; SDL's blitters round down where this device rounds to nearest, which
    // shows on soft edges and translucent fills.
    EXPECT_LE(MaxChannelDifference(images[0], images[1]), 4);
}

// A tinted, flashed texel t of alpha a lands at lerp(t, white, flash) over the background b:
// b * (1 - a) + lerp(t, white, flash) * a, on both pixel devices, turned or not. Half-transparent
// texels over a white background show whether the flash covers the background a second time.
TEST(RasterRenderDevice, FlashBlendsTheTintedTexelTowardsWhiteOnBothPixelDevices) {
    SdlRenderOptions options;
    options.target = SdlRenderOptions::Target::Offscreen;
    options.width = 16;
    options.height = 16;
    // The order matters to the failure message, which names the first device "SDL" and the other
    // "raster".
    std::unique_ptr<RenderDevice> devices[] = {SdlRenderDevice::Create(options), Raster(16, 16)};
    struct Case {
        float flash;
        Color tint;
        float rotation;
    };
    const Case cases[] = {
        {0.5f, Color::White(), 0},          {0.5f, Color::White(), 90},
        {0.25f, Color(1, 0.5f, 1, 1), 0},   {0.75f, Color(1, 1, 1, 0.6f), 90},
        {1, Color(0.2f, 0.2f, 0.2f, 1), 0}, {0, Color(1, 0.5f, 0.5f, 0.8f), 0},
    };
    const float texel[3] = {0, 0, 200 / 255.0f};
    const float texelAlpha = 128 / 255.0f;
    for (auto& device : devices) {
        ASSERT_TRUE(device);
        const TextureId texture =
            device->CreateTexture(Image(4, 4, Color(texel[0], texel[1], texel[2], texelAlpha)));
        for (const Case& c : cases) {
            // The texture has a single colour, so scaling it to 16x16 cannot change what is
            // sampled. Turning about the middle keeps pixel (8, 8) covered at 90 degrees too.
            SpriteDraw draw = Quad(texture, {0, 0, 16, 16});
            draw.pivot = {8, 8};
            draw.rotation = c.rotation;
            draw.flash = c.flash;
            draw.color = c.tint;
            device->BeginFrame(Color::White());
            device->DrawSprite(draw);
            const Image pixels = device->ReadPixels();
            // The tint's alpha multiplies the texel's: with tint alpha 0.6 the coverage falls from
            // 0.502 to 0.301. Flash has no part in it.
            const float a = texelAlpha * c.tint.a;
            const float tint[3] = {c.tint.r, c.tint.g, c.tint.b};
            for (int k = 0; k < 3; ++k) {
                // Tint comes first, then the step towards white. With flash 0.5 and a white tint,
                // blue 0.784 becomes 0.892; at coverage 0.502 over white that is 0.498 + 0.448 =
                // 0.946, or 241. Red goes from 0 to 0.5 and ends at 191.
                const float lit = texel[k] * tint[k] + (1 - texel[k] * tint[k]) * c.flash;
                const float expected = (1 - a) + lit * a;
                EXPECT_NEAR(pixels.At(8, 8)[k], expected * 255, 3)
                    << (device.get() == devices[0].get() ? "SDL" : "raster") << " channel " << k << " flash "
                    << c.flash << " rotation " << c.rotation;
            }
        }
    }
}

/// Sprites of the atlas with soft edges and outlines, drawn at their own size, flashed and tinted:
/// the two pixel devices agree to within their rounding.
TEST(RasterRenderDevice, MatchesTheSdlDeviceOnFlashedAndTintedSprites) {
    SdlRenderOptions options;
    options.target = SdlRenderOptions::Target::Offscreen;
    options.width = 300;
    options.height = 120;
    auto sdl = SdlRenderDevice::Create(options);
    auto raster = Raster(300, 120);
    ASSERT_TRUE(sdl && raster);
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    struct Look {
        const char* sprite;
        float flash;
        Color tint;
        bool flipX;
    };
    // The order of the list is the drawing order, and it shows in the result because neighbouring
    // sprites overlap.
    const Look looks[] = {{"Monster_Jelly", 0.3f, Color::White(), false},
                          {"Shadow", 0.6f, Color::White(), false},
                          {"Tree_1", 0.5f, Color(1, 0.6f, 0.6f, 1), true},
                          {"Star", 1, Color(1, 1, 1, 0.7f), false},
                          {"White_Circle", 0.4f, Color(0.3f, 0.5f, 1, 0.5f), false}};
    std::vector<SpriteDraw> draws;
    int x = 0;
    for (const Look& look : looks) {
        SpriteDraw d;
        d.source = atlas.Find(look.sprite).region;
        d.dest = {static_cast<float>(x), 4, static_cast<float>(d.source.width),
                  static_cast<float>(d.source.height)};
        d.flash = look.flash;
        d.color = look.tint;
        d.flipX = look.flipX;
        draws.push_back(d);
        x += d.source.width / 2 + 10;  // overlapping, so flashes blend over other sprites too
    }
    Image images[2];
    RenderDevice* devices[2] = {sdl.get(), raster.get()};
    for (int k = 0; k < 2; ++k) {
        const TextureId texture = atlas.Texture(*devices[k]);
        devices[k]->BeginFrame(Color::FromBytes(0xE8, 0xF0, 0xD8));
        for (SpriteDraw d : draws) {
            d.texture = texture;
            devices[k]->DrawSprite(d);
        }
        images[k] = devices[k]->ReadPixels();
    }
    EXPECT_LE(MaxChannelDifference(images[0], images[1]), 4);
}

TEST(RasterRenderDevice, CountsDrawsLikeTheOtherDevices) {
    auto device = Raster(16, 16);
    ASSERT_TRUE(device);
    const TextureId texture = device->CreateTexture(HalfRed());
    device->BeginFrame(Color::Black());
    SpriteDraw flashing = Quad(texture, {0, 0, 8, 8});
    // A flashing sprite is counted under both sprites and flashes, which is why two sprite draws
    // with one flash are expected as 2 and 1.
    flashing.flash = 0.5f;
    device->DrawSprite(flashing);
    device->DrawSprite(Quad(texture, {0, 0, 8, 8}));
    device->FillRect({0, 0, 4, 4}, Color::White());
    // Empty text and the empty triangle list after it paint nothing but still count as one each:
    // the counters record calls, not pixels.
    device->DrawText("", {1, 1}, TextStyle{});
    device->DrawTriangles(0, {});
    device->EndFrame();
    // Read after EndFrame, so the counts must survive the end of the frame.
    const DrawCounts& frame = device->FrameCounts();
    EXPECT_EQ(frame.sprites, 2);
    EXPECT_EQ(frame.flashes, 1);
    EXPECT_EQ(frame.rects, 1);
    EXPECT_EQ(frame.texts, 1);
    EXPECT_EQ(frame.triangleLists, 1);
}

TEST(RasterRenderDevice, ShowsFramesInItsOwnWindowUnderTheDummyDriver) {
    RasterRenderOptions options;
    // Here the device creates its own window, which needs a working SDL video driver; Create gives
    // null without one.
    options.target = RasterRenderOptions::Target::Window;
    options.width = 64;
    options.height = 48;
    auto device = RasterRenderDevice::Create(options);
    ASSERT_TRUE(device) << "tests run with SDL_VIDEODRIVER=dummy";
    ASSERT_NE(device->Window(), nullptr);
    EXPECT_EQ(device->OutputSize(), Vec2(64, 48));
    device->BeginFrame(Color::FromBytes(0, 255, 0));
    device->EndFrame();
    EXPECT_EQ(device->ReadPixels().ColorAt(10, 10), Color::FromBytes(0, 255, 0));
    // Showing the finished frame in the device's own window reports success as true.
    EXPECT_TRUE(device->Present(device->Window()));
    // Installed after the successful Present, so the single error counted comes from presenting to
    // a null window.
    CapturingLogSink log;
    EXPECT_FALSE(device->Present(nullptr));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
