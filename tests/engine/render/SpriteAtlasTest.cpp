/*
 * Checks a painted sprite sheet through its lookups: names resolve to ids and pixel regions,
 * regions stay apart, and repeated painting gives the same pixels. Most tests read the shared
 * atlas from Default(), while those on repeatability and resolution also build their own to
 * compare with it. The last test writes PNG files for viewing, and only when an environment
 * variable names a folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

// Names other code refers to; the atlas must keep every one of them.
const char* const kRequiredNames[] = {
    "Chef", "Guest_Casual", "Guest_Influencer", "Guest_Magican",
    "Monster_Jelly", "Monster_Jelly_Golden", "Monster_Jelly_Merchant",
    "Monster_Caramel", "Monster_Caramel_Golden", "Monster_Caramel_Merchant",
    "Monster_IceCream", "Monster_IceCream_Golden", "Monster_IceCream_Merchant",
    "Blender_1", "Blender_2", "Blender_3", "Shelf", "CashDesk", "Till",
    "Ingredient_1", "Ingredient_2", "Ingredient_3", "Product_1", "Product_2", "Product_3",
    "Money", "Money_Pile", "Diamond", "Drop_Money", "Drop_Diamond",
    "Pile_Ingredient_1", "Pile_Ingredient_2", "Pile_Ingredient_3",
    "Tree_0", "Tree_1", "Tree_2", "Fence", "Fence_Post", "Fence_Side", "Rock", "Bush",
    "Pad_Ingredient", "Pad_Product", "Pad_Upgrade", "Pad_Unlock",
    "Lock", "Star", "Hand", "Joystick_Base", "Joystick_Knob", "White_Square", "White_Circle",
    "SpriteAsset_0", "SpriteAsset_1", "SpriteAsset_2", "SpriteAsset_3", "SpriteAsset_4", "SpriteAsset_5",
    "SpriteAsset_6", "SpriteAsset_7", "SpriteAsset_8", "SpriteAsset_9", "SpriteAsset_10",
};

// Treats rectangles as half-open, so two that merely touch do not overlap: x 0 with width 4
// against x 4 fails on 4 < 4.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Judges by the fourth byte of a pixel, its alpha; exactly 128 does not count. The loops do no
// clipping, so r has to lie inside the image.
int OpaquePixels(const Image& image, const PixelRect& r) {
    int count = 0;
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) count += image.At(x, y)[3] > 128 ? 1 : 0;
    }
    return count;
}

TEST(SpriteAtlas, HasEveryNamedSpriteWithPixelsInsideTheImage) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    for (const char* name : kRequiredNames) {
        SCOPED_TRACE(name);
        const Sprite sprite = atlas.Find(name);
        // A miss ends the whole test here, because the next line uses the id as an index into
        // Names().
        ASSERT_TRUE(sprite.Valid());
        EXPECT_EQ(SpriteAtlas::Names()[sprite.id], name);
        EXPECT_GE(sprite.region.x, 0);
        EXPECT_LE(sprite.region.x + sprite.region.width, atlas.Pixels().Width());
        EXPECT_LE(sprite.region.y + sprite.region.height, atlas.Pixels().Height());
        EXPECT_GT(OpaquePixels(atlas.Pixels(), sprite.region), 0) << "sprite paints nothing";
    }
}

TEST(SpriteAtlas, RegionsNeverOverlap) {
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    for (int a = 0; a < atlas.Count(); ++a) {
        // Starting at a + 1 visits each pair once and keeps a region from being compared with
        // itself.
        for (int b = a + 1; b < atlas.Count(); ++b) {
            EXPECT_FALSE(Overlap(atlas.Get(a).region, atlas.Get(b).region)) << SpriteAtlas::Names()[a] << " / " << SpriteAtlas::Names()[b];
        }
    }
}

TEST(SpriteAtlas, PaintsTheSamePixelsEveryTime) {
    // Two separately painted atlases, so equal hashes cannot come from sharing one image.
    const SpriteAtlas first;
    const SpriteAtlas second;
    EXPECT_EQ(first.Pixels().Hash(), second.Pixels().Hash());
    EXPECT_EQ(first.Pixels().Hash(), SpriteAtlas::Default().Pixels().Hash());
}

TEST(SpriteAtlas, ResolutionScalesRegions) {
    const SpriteAtlas half(SpriteAtlas::kDefaultPixelsPerUnit / 2);
    const Sprite small = half.Find("Chef");
    const Sprite full = SpriteAtlas::Default().Find("Chef");
    // World size should not depend on resolution. The tolerance of 0.02 is one pixel at 50 pixels
    // per unit, which leaves room for regions rounded to whole pixels.
    EXPECT_NEAR(small.WorldSize().x, full.WorldSize().x, 0.02f);
    EXPECT_NEAR(small.WorldSize().y, full.WorldSize().y, 0.02f);
    EXPECT_EQ(small.pixelsPerUnit, 50);
}

TEST(SpriteAtlas, UnknownNameGivesNoneAndLogsOnce) {
    // Has to exist before the first lookup to catch its warning. The atlas is shared and warns
    // once per name, so the names used here should not be looked up by another test.
    CapturingLogSink log;
    const SpriteAtlas& atlas = SpriteAtlas::Default();
    EXPECT_FALSE(atlas.Find("No_Such_Sprite").Valid());
    EXPECT_FALSE(atlas.Find("No_Such_Sprite").Valid());
    EXPECT_FALSE(atlas.Find("Another_Missing").Valid());
    EXPECT_EQ(log.Count(LogLevel::Warning, "No_Such_Sprite"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Another_Missing"), 1);
    // Valid ids run from 0 to Count() - 1; these two are the nearest misses on either side.
    EXPECT_FALSE(atlas.Get(-1).Valid());
    EXPECT_FALSE(atlas.Get(atlas.Count()).Valid());
    EXPECT_EQ(SpriteAtlas::IdOf("No_Such_Sprite"), -1);
}

// Writes the sheet for a person to look at: QUILL_RENDER_DUMP_DIR=<folder>.
TEST(SpriteAtlas, DumpsTheSheetWhenAsked) {
    const char* dir = std::getenv("QUILL_RENDER_DUMP_DIR");
    if (!dir) GTEST_SKIP() << "set QUILL_RENDER_DUMP_DIR to write the atlas sheet";
    const Image& pixels = SpriteAtlas::Default().Pixels();
    Image sheet(pixels.Width(), pixels.Height(), Color::FromBytes(0x9A, 0xA8, 0xB8));
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            const uint8_t* s = pixels.At(x, y);
            uint8_t* d = sheet.At(x, y);
            // Blends the sprite over the opaque background by its alpha. With s = 200, alpha 128
            // and d = 154 the result is (25600 + 19558) / 255 = 177. Alpha 0 keeps the background,
            // and the sheet's own alpha byte is left alone.
            for (int i = 0; i < 3; ++i) d[i] = static_cast<uint8_t>((s[i] * s[3] + d[i] * (255 - s[3])) / 255);
        }
    }
    EXPECT_TRUE(sheet.SavePng(std::string(dir) + "/atlas_sheet.png"));
    EXPECT_TRUE(pixels.SavePng(std::string(dir) + "/atlas.png"));
}

}  // namespace
}  // namespace engine
