/*
 * Keeps the table of sprites and turns it into one atlas image. Constructing an atlas only lays
 * out the cells; the pixels are painted when Pixels is first called, and Texture uploads them once
 * per device. A sprite's id is its index in the table, and the name list, the name index and the
 * laid-out sprites all share that numbering, so names resolve without an atlas object. Pixels and
 * Texture are const but fill mutable caches without a lock, so they need to run on one thread at a
 * time.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteArt.h"

namespace engine {

namespace {
using art::Line;
using art::MonsterKind;
using art::MonsterVariant;
using art::PadKind;

/// One sprite of the atlas: size in design pixels (100 per world unit), pivot as fractions from
/// the bottom-left corner, and the code that paints it.
struct Entry {
    // Views a string literal, which lives for the whole run, so the name list and the name index
    // can hold it without copying.
    std::string_view name;
    // Stays in design pixels at any resolution: Pack scales it to get the cell, while the painter
    // receives it unscaled.
    Vec2 size;
    // Counted up from the bottom, whereas painters count y down from the top. A pivot height of
    // 0.1 in a 60-pixel cell is therefore y 54 for the painter.
    Vec2 pivot;
    // Takes just the canvas and the size; the lambdas in the table supply any further argument,
    // such as the line, the tree's stage or the pad's kind.
    art::Painter paint;
};

constexpr Vec2 kCenter{0.5f, 0.5f};
// Slightly above the bottom edge, leaving room below the standing point: 12.8 pixels on the
// 160-pixel Chef.
constexpr Vec2 kFeet{0.5f, 0.08f};

// The whole sprite list. Names are what content and code refer to; keep them stable.
const Entry kSprites[] = {
    // People.
    {"Chef", {110, 160}, kFeet, art::Chef},
    {"Guide", {110, 160}, kFeet, art::Guide},
    {"Guest_Casual", {100, 140}, kFeet, art::GuestCasual},
    {"Guest_Influencer", {100, 140}, kFeet, art::GuestInfluencer},
    {"Guest_Magican", {100, 170}, kFeet, art::GuestMagican},
    // Monsters, three kinds with golden and merchant variants.
    {"Monster_Jelly",
     {120, 110},
     kFeet,
     [](Canvas& c, Vec2 s) { art::Monster(c, s, MonsterKind::Jelly, MonsterVariant::Normal); }},
    {"Monster_Jelly_Golden",
     {120, 110},
     kFeet,
     [](Canvas& c, Vec2 s) { art::Monster(c, s, MonsterKind::Jelly, MonsterVariant::Golden); }},
    {"Monster_Jelly_Merchant",
     {120, 140},
     kFeet,
     [](Canvas& c, Vec2 s) { art::Monster(c, s, MonsterKind::Jelly, MonsterVariant::Merchant); }},
    {"Monster_Caramel",
     {120, 110},
     kFeet,
     [](Canvas& c, Vec2 s) { art::Monster(c, s, MonsterKind::Caramel, MonsterVariant::Normal); }},
    {"Monster_Caramel_Golden",
     {120, 110},
     kFeet,
     [](Canvas& c, Vec2 s) { art::Monster(c, s, MonsterKind::Caramel, MonsterVariant::Golden); }},
    {"Monster_Caramel_Merchant",
     {120, 130},
     kFeet,
     [](Canvas& c, Vec2 s) { art::Monster(c, s, MonsterKind::Caramel, MonsterVariant::Merchant); }},
    {"Monster_IceCream",
     {120, 120},
     kFeet,
     [](Canvas& c, Vec2 s) { art::Monster(c, s, MonsterKind::IceCream, MonsterVariant::Normal); }},
    {"Monster_IceCream_Golden",
     {120, 120},
     kFeet,
     [](Canvas& c, Vec2 s) { art::Monster(c, s, MonsterKind::IceCream, MonsterVariant::Golden); }},
    {"Monster_IceCream_Merchant",
     {120, 140},
     kFeet,
     [](Canvas& c, Vec2 s) { art::Monster(c, s, MonsterKind::IceCream, MonsterVariant::Merchant); }},
    // Monster eyes by mood, laid over the monsters' own; the pivot is the pair's centre.
    {"MonsterEyes_Idle",
     {64, 40},
     {0.5f, 0.4f},
     [](Canvas& c, Vec2 s) { art::MonsterEyes(c, s, art::MonsterMood::Idle); }},
    {"MonsterEyes_Neutral",
     {64, 40},
     {0.5f, 0.4f},
     [](Canvas& c, Vec2 s) { art::MonsterEyes(c, s, art::MonsterMood::Neutral); }},
    {"MonsterEyes_Stress",
     {64, 40},
     {0.5f, 0.4f},
     [](Canvas& c, Vec2 s) { art::MonsterEyes(c, s, art::MonsterMood::Stress); }},
    // Machines and furniture.
    {"Blender_1", {130, 170}, {0.5f, 0.05f}, [](Canvas& c, Vec2 s) { art::Blender(c, s, Line::Jelly); }},
    {"Blender_2", {130, 170}, {0.5f, 0.05f}, [](Canvas& c, Vec2 s) { art::Blender(c, s, Line::Caramel); }},
    {"Blender_3", {130, 170}, {0.5f, 0.05f}, [](Canvas& c, Vec2 s) { art::Blender(c, s, Line::IceCream); }},
    {"Shelf", {220, 150}, {0.5f, 0.05f}, art::Shelf},
    {"CashDesk", {260, 150}, {0.5f, 0.05f}, art::CashDesk},
    {"Till", {80, 80}, {0.5f, 0.1f}, art::Till},
    // Items.
    {"Ingredient_1", {64, 64}, kCenter, [](Canvas& c, Vec2 s) { art::Ingredient(c, s, Line::Jelly); }},
    {"Ingredient_2", {64, 64}, kCenter, [](Canvas& c, Vec2 s) { art::Ingredient(c, s, Line::Caramel); }},
    {"Ingredient_3", {64, 64}, kCenter, [](Canvas& c, Vec2 s) { art::Ingredient(c, s, Line::IceCream); }},
    {"Product_1", {64, 72}, kCenter, [](Canvas& c, Vec2 s) { art::Product(c, s, Line::Jelly); }},
    {"Product_2", {64, 72}, kCenter, [](Canvas& c, Vec2 s) { art::Product(c, s, Line::Caramel); }},
    {"Product_3", {64, 72}, kCenter, [](Canvas& c, Vec2 s) { art::Product(c, s, Line::IceCream); }},
    {"Money", {80, 52}, kCenter, art::Money},
    {"Money_Pile", {110, 90}, {0.5f, 0.15f}, art::MoneyPile},
    {"Diamond", {64, 60}, kCenter, art::Diamond},
    {"Drop_Money", {60, 60}, kCenter, art::Coin},
    {"Drop_Diamond", {70, 70}, kCenter, art::DiamondDrop},
    {"Pile_Ingredient_1",
     {110, 80},
     {0.5f, 0.15f},
     [](Canvas& c, Vec2 s) { art::IngredientPile(c, s, Line::Jelly); }},
    {"Pile_Ingredient_2",
     {110, 80},
     {0.5f, 0.15f},
     [](Canvas& c, Vec2 s) { art::IngredientPile(c, s, Line::Caramel); }},
    {"Pile_Ingredient_3",
     {110, 80},
     {0.5f, 0.15f},
     [](Canvas& c, Vec2 s) { art::IngredientPile(c, s, Line::IceCream); }},
    {"Sword", {40, 110}, {0.5f, 0.12f}, art::Sword},
    // Scenery: trees by remaining hit points (0 = felled), fences, pads, ground tiles.
    {"Tree_0", {110, 70}, {0.5f, 0.15f}, [](Canvas& c, Vec2 s) { art::Tree(c, s, 0); }},
    {"Tree_1", {110, 130}, {0.5f, 0.08f}, [](Canvas& c, Vec2 s) { art::Tree(c, s, 1); }},
    {"Tree_2", {140, 180}, {0.5f, 0.06f}, [](Canvas& c, Vec2 s) { art::Tree(c, s, 2); }},
    {"Fence", {100, 60}, {0.5f, 0.1f}, art::Fence},
    {"Fence_Post", {24, 60}, {0.5f, 0.1f}, art::FencePost},
    // Posts 0.5 units apart: the post's foot 54 pixels down a 110-pixel cell.
    {"Fence_Side", {24, 110}, {0.5f, 0.51f}, art::FenceSide},
    {"Barrier", {160, 96}, {0.5f, 0.08f}, art::Barrier},
    {"Mat_Money", {240, 90}, kCenter, art::MoneyMat},
    {"Rock", {100, 72}, {0.5f, 0.1f}, art::Rock},
    {"Bush", {120, 90}, {0.5f, 0.08f}, art::Bush},
    {"Pad_Ingredient", {120, 120}, kCenter, [](Canvas& c, Vec2 s) { art::Pad(c, s, PadKind::Ingredient); }},
    {"Pad_Product", {120, 120}, kCenter, [](Canvas& c, Vec2 s) { art::Pad(c, s, PadKind::Product); }},
    {"Pad_Upgrade", {120, 120}, kCenter, [](Canvas& c, Vec2 s) { art::Pad(c, s, PadKind::Upgrade); }},
    {"Pad_Unlock", {120, 120}, kCenter, [](Canvas& c, Vec2 s) { art::Pad(c, s, PadKind::Unlock); }},
    {"Tile_Floor", {100, 100}, kCenter, art::TileFloor},
    {"Tile_Grass", {100, 100}, kCenter, art::TileGrass},
    // Interface pieces.
    {"Lock", {60, 72}, kCenter, art::Lock},
    {"Star", {80, 80}, kCenter, art::Star},
    {"Hand", {80, 96}, {0.3f, 0.95f}, art::Hand},
    {"Joystick_Base", {200, 200}, kCenter, art::JoystickBase},
    {"Joystick_Knob", {100, 100}, kCenter, art::JoystickKnob},
    {"White_Square", {16, 16}, kCenter, art::WhiteSquare},
    {"White_Circle", {64, 64}, kCenter, art::WhiteCircle},
    {"Shadow", {100, 50}, kCenter, art::SoftShadow},
    {"Icon_Play", {64, 64}, kCenter, art::IconPlay},
    {"Icon_Pause", {64, 64}, kCenter, art::IconPause},
    {"Icon_Stop", {64, 64}, kCenter, art::IconStop},
    {"Icon_Settings", {64, 64}, kCenter, art::IconSettings},
    {"RewardBar_On", {320, 52}, kCenter, [](Canvas& c, Vec2 s) { art::RewardBar(c, s, true); }},
    {"RewardBar_Off", {320, 52}, kCenter, [](Canvas& c, Vec2 s) { art::RewardBar(c, s, false); }},
    // Inline text icons, in the order rich text refers to them.
    {"SpriteAsset_0", {64, 64}, kCenter, art::IconGold},
    {"SpriteAsset_1", {64, 64}, kCenter, art::IconDiamond},
    {"SpriteAsset_2", {64, 64}, kCenter, art::IconMoney},
    {"SpriteAsset_3", {64, 64}, kCenter, [](Canvas& c, Vec2 s) { art::Ingredient(c, s, Line::Jelly); }},
    {"SpriteAsset_4", {64, 64}, kCenter, [](Canvas& c, Vec2 s) { art::Product(c, s, Line::Jelly); }},
    {"SpriteAsset_5", {64, 64}, kCenter, [](Canvas& c, Vec2 s) { art::Ingredient(c, s, Line::Caramel); }},
    {"SpriteAsset_6", {64, 64}, kCenter, [](Canvas& c, Vec2 s) { art::Product(c, s, Line::Caramel); }},
    {"SpriteAsset_7", {64, 64}, kCenter, [](Canvas& c, Vec2 s) { art::Ingredient(c, s, Line::IceCream); }},
    {"SpriteAsset_8", {64, 64}, kCenter, [](Canvas& c, Vec2 s) { art::Product(c, s, Line::IceCream); }},
    {"SpriteAsset_9", {64, 64}, kCenter, art::IconArrow},
    {"SpriteAsset_10", {64, 64}, kCenter, art::IconClock},
};

// Atlas pixels left free around the cells and along the image's border, so that filtered sampling
// at a cell's edge does not pick up its neighbour. It is not scaled with the resolution.
constexpr int kPadding = 2;
// Taken from the table itself, so adding an entry needs no second edit. New entries shift the ids
// of those after them, which matters to anything that stores an id instead of a name.
constexpr int kSpriteCount = static_cast<int>(std::size(kSprites));

// The smallest power of two that is not below v: 256 stays 256, 257 becomes 512, and anything up
// to 1 gives 1. As p is an int, v must not exceed 2 to the power of 30.
int NextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}
}  // namespace

const std::vector<std::string_view>& SpriteAtlas::Names() {
    // Built on the first call and never changed afterwards, so references and indices into it stay
    // good for the run.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const Entry& e : kSprites) out.push_back(e.name);
        return out;
    }();
    return names;
}

int SpriteAtlas::IdOf(std::string_view name) {
    // The interface names its sprites by text every frame: an index, built once, in place of a
    // walk over every name. The first of two equal names keeps it, as the walk did.
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> byName;
        for (int i = 0; i < kSpriteCount; ++i) byName.emplace(kSprites[i].name, i);
        return byName;
    }();
    const auto found = index.find(name);
    return found == index.end() ? -1 : found->second;
}

const SpriteAtlas& SpriteAtlas::Default() {
    // The constructor runs only the layout, so a headless game that asks for the shared atlas does
    // not pay for painting.
    static const SpriteAtlas atlas;
    return atlas;
}

SpriteAtlas::SpriteAtlas(float pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit) {
    // Laying out here means regions and sizes can be read as soon as the object exists, before any
    // pixel is painted.
    Pack();
}

const Image& SpriteAtlas::Pixels() const {
    // An empty image is the mark for "not painted yet"; there is no separate flag. After the first
    // call the same image is returned.
    if (pixels_.Empty()) Paint();
    return pixels_;
}

void SpriteAtlas::Pack() {
    // Shelf packing, tallest first (ties by table order) so the layout never depends on anything
    // but the table and the resolution.
    const float scale = pixelsPerUnit_ / 100.0f;
    // Sized up front because the loop below fills the entries in packing order, not in table
    // order.
    sprites_.resize(kSpriteCount);
    std::vector<int> order(kSpriteCount);
    std::iota(order.begin(), order.end(), 0);
    // Rounds up so that a fraction of a pixel still gets room: 110 design pixels at 75 per unit
    // come to 82.5 and take 83.
    auto cellHeight = [&](int i) { return static_cast<int>(std::ceil(kSprites[i].size.y * scale)); };
    // Only the order of indices is sorted, never the table, since positions there are the ids. At
    // the default resolution Joystick_Base (200 high) comes first and Tree_2 (180) second;
    // Guest_Magican and Blender_1 are both 170, and the stable sort keeps Guest_Magican ahead.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return cellHeight(a) > cellHeight(b); });

    // The width grows with the resolution but is at least 256: a scale of 1 gives 1024, 0.75 gives
    // 768 and then 1024, and 0.2 gives 205 and then 256. The widest entry is 320 design pixels, so
    // a sprite fits on a fresh shelf at any of these.
    const int width = NextPowerOfTwo(std::max(256, static_cast<int>(std::ceil(1024 * scale))));
    int x = kPadding, y = kPadding, shelfHeight = 0;
    for (int i : order) {
        const int w = static_cast<int>(std::ceil(kSprites[i].size.x * scale));
        const int h = cellHeight(i);
        // The right-hand padding counts too, so a cell never touches the image's border. A cell
        // that does not fit closes the shelf and opens the next one below it.
        if (x + w + kPadding > width) {
            x = kPadding;
            y += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        // Stored under the table index i, whatever the packing order, so that Get(id) and IdOf
        // agree. At scale 1 the first cell lands at 2, 2 and, being 200 wide, sends the second to
        // x 204.
        sprites_[i] = Sprite{i, PixelRect{x, y, w, h}, kSprites[i].pivot, pixelsPerUnit_};
        x += w + kPadding;
        // Because cells arrive tallest first, the first one on a shelf decides its height and
        // later ones cannot raise it.
        shelfHeight = std::max(shelfHeight, h);
    }
    width_ = width;
    // Adds the last shelf, which the loop never closes, and the bottom padding before rounding up.
    height_ = NextPowerOfTwo(y + shelfHeight + kPadding);
}

void SpriteAtlas::Paint() const {
    pixels_ = Image(width_, height_);
    // Must be the same scale as in Pack, or the art would not match the cells reserved for it.
    const float scale = pixelsPerUnit_ / 100.0f;
    for (int i = 0; i < kSpriteCount; ++i) {
        // A canvas is made for one sprite's cell, with the scale that maps design pixels onto it.
        // The 80 by 80 Till, for example, has a 40 by 40 cell at 50 pixels per unit, yet its
        // painter works with the same coordinates. Cells do not overlap, so the order of painting
        // does not matter.
        Canvas canvas(pixels_, sprites_[i].region, scale);
        kSprites[i].paint(canvas, kSprites[i].size);
    }
}

int SpriteAtlas::Resolve(std::string_view name) {
    const int id = IdOf(name);
    if (id >= 0) return id;
    // Shared by all atlases, as the method is static. It owns copies of the names, since a
    // caller's view may not outlive the call.
    static std::set<std::string, std::less<>> reported;
    // The insert reports true only for a new name, so a wrong name looked up every frame is logged
    // once.
    if (reported.insert(std::string(name)).second) {
        Log::Warning(Format("SpriteAtlas: no sprite named '{0}'; drawing nothing", name));
    }
    return -1;
}

Sprite SpriteAtlas::Find(std::string_view name) const {
    // An unknown name arrives at Get as -1 and comes back as the empty sprite, so there is no
    // failure path here.
    return Get(Resolve(name));
}

const Sprite& SpriteAtlas::Get(int id) const {
    // Lets Get return a reference even for an id out of range; being static, it stays valid after
    // the call.
    static const Sprite none;
    return id >= 0 && id < Count() ? sprites_[id] : none;
}

TextureId SpriteAtlas::Texture(RenderDevice& device) const {
    // A device is recognised by its serial number, and entries are never removed, so a serial has
    // to belong to one device for as long as the atlas lives.
    for (const auto& [serial, texture] : textures_) {
        if (serial == device.Serial()) return texture;
    }
    // A device that draws no pixels still gets a texture id, made from an empty image, and Pixels
    // is not called, so nothing is painted for it.
    const TextureId texture = device.CreateTexture(device.DrawsPixels() ? Pixels() : Image());
    // Remembered so that later calls for this device return the same id instead of uploading
    // again.
    textures_.emplace_back(device.Serial(), texture);
    return texture;
}

}  // namespace engine
