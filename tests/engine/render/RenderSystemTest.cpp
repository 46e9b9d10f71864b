/*
 * Drives the render system inside a test world and checks what reaches a headless device, so
 * sorting, culling and placement are tested from recorded draws and not from pixels. Most tests
 * add renderers to entities, tick the world to produce a frame, then read the device's sprites,
 * texts or counts. Sorting can also be checked without a frame, by asking the system for its
 * sorted renderers. The fixture connects the device and a camera first, since the expected
 * positions depend on both. The final test uses a camera alone, with its screen size set by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Quat.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

/// A headless world with a camera at the origin looking at a 100 x 100 pixel screen, 10 pixels
/// per world unit.
class RenderSystemTest : public ::testing::Test {
  protected:
    RenderSystemTest() : device_({100, 100}) {
        system().SetDevice(&device_);
        Entity& cameraEntity = world_->CreateEntity("Camera");
        camera_ = &cameraEntity.AddComponent<Camera2D>();
        // The size is half the visible height, so 100 pixels / (2 * 5 units) gives 10 pixels per
        // unit. The expected pixel values in the tests below rest on this.
        camera_->SetOrthographicSize(5);
    }

    RenderSystem& system() { return world_->Service<RenderSystem>(); }

    // Without a parent the sprite's entity stands at the top level; with one it becomes a child,
    // which is how a sprite joins a sorting group.
    SpriteRenderer& AddSprite(const std::string& name, int layer = 0, int order = 0,
                              Entity* parent = nullptr) {
        Entity& e = parent ? parent->CreateChild(name) : world_->CreateEntity(name);
        auto& sprite = e.AddComponent<SpriteRenderer>("White_Square");
        sprite.SetSortingLayer(layer);
        sprite.SetSortingOrder(order);
        return sprite;
    }

    /// Names of the entities in drawing order.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (Renderer* r : system().SortedRenderers()) names.push_back(r->GetEntity().Name());
        return names;
    }

    quill::test::TestWorld world_;
    HeadlessRenderDevice device_;
    Camera2D* camera_ = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(RenderSystemTest, SortsByLayerThenOrderThenCreation) {
    // Layer beats order: "a" has the highest order but the lowest layer and comes first, while "e"
    // has the lowest order but the highest layer and comes last. "c" and "d" tie on both, so the
    // one created first leads.
    AddSprite("c", 0, 5);
    AddSprite("a", -1, 100);
    AddSprite("d", 0, 5);
    AddSprite("b", 0, 2);
    AddSprite("e", 2, -50);
    EXPECT_EQ(Order(), (Names{"a", "b", "c", "d", "e"}));
    world_.Tick();
    ASSERT_EQ(device_.Sprites().size(), 5u);
}

TEST_F(RenderSystemTest, SortingGroupSortsItsChildrenAsOneUnit) {
    Entity& guest = world_->CreateEntity("guest");
    // The group's order of 10 places the whole guest between 9 and 11. On its own, "held" at -100
    // would be drawn before everything else.
    guest.AddComponent<SortingGroup>().SetSortingOrder(10);
    AddSprite("body", 0, 0, &guest);
    AddSprite("hat", 0, 1, &guest);
    AddSprite("held", 0, -100, &guest);
    AddSprite("behind", 0, 9);
    AddSprite("front", 0, 11);
    EXPECT_EQ(Order(), (Names{"behind", "held", "body", "hat", "front"}));

    // Nested groups keep their own unit inside the outer one.
    Entity& inner = guest.CreateChild("inner");
    // Ties with "body" at order 0 and was created later, so the inner unit falls between "body"
    // and "hat". The 99 and -99 of its children are compared only with each other.
    inner.AddComponent<SortingGroup>().SetSortingOrder(0);
    AddSprite("inner_top", 0, 99, &inner);
    AddSprite("inner_low", 0, -99, &inner);
    EXPECT_EQ(Order(), (Names{"behind", "held", "body", "inner_low", "inner_top", "hat", "front"}));
}

TEST_F(RenderSystemTest, DrawOrderFollowsOrdersChangedBetweenFramesAndRenderersComingAndGoing) {
    // Each frame starts its sort from the last frame's order: a few changes, many changes, new
    // and removed renderers must all still draw in (order, creation) order. A sprite is told
    // apart on the device by its colour's red byte.
    struct Item {
        SpriteRenderer* sprite;
        int id;
    };
    std::vector<Item> items;
    int nextId = 0;
    auto add = [&](int order) {
        SpriteRenderer& s = AddSprite("s" + std::to_string(nextId), 0, order);
        // The id must fit in one byte to survive as a colour. The test creates 43 sprites in all,
        // so ids stop at 42.
        s.SetColor(Color::FromBytes(static_cast<uint8_t>(nextId), 0, 0));
        items.push_back({&s, nextId++});
    };
    auto expectDrawnInOrder = [&](const char* when) {
        std::vector<Item> expected = items;  // creation order
        // A stable sort leaves equal orders as they were, which gives creation order only while
        // items itself stays in that order. Removals therefore use erase and additions go at the
        // end.
        std::stable_sort(expected.begin(), expected.end(), [](const Item& a, const Item& b) {
            return a.sprite->SortingOrder() < b.sprite->SortingOrder();
        });
        world_.Tick();
        // The red channel comes back as a float fraction. Adding 0.5 before the cast rounds to the
        // nearest id, so 6.9999 reads as 7 and not 6.
        std::vector<int> drawn;
        for (const SpriteDraw& d : device_.Sprites())
            drawn.push_back(static_cast<int>(d.color.r * 255 + 0.5f));
        std::vector<int> want;
        for (const Item& i : expected) want.push_back(i.id);
        EXPECT_EQ(drawn, want) << when;
    };
    // Spreads 40 sprites over the orders 0 to 10, starting 0, 6, 1. Each order is shared by three
    // or four sprites, so the creation tie-break is tested throughout.
    for (int i = 0; i < 40; ++i) add((i * 17) % 11);
    expectDrawnInOrder("first frame");
    // Sprites with equal orders still tie after the sign change and must keep their creation
    // order, so the result is not simply the previous list backwards.
    for (Item& i : items) i.sprite->SetSortingOrder(-i.sprite->SortingOrder());
    expectDrawnInOrder("every order reversed");
    // Orders now lie between -10 and 0, so these two changes send one sprite to the very end and
    // another to the very start. The third moves item 12 from -6 to -1, where it ties with item
    // 13.
    items[3].sprite->SetSortingOrder(50);
    items[30].sprite->SetSortingOrder(-50);
    items[12].sprite->SetSortingOrder(items[13].sprite->SortingOrder());
    expectDrawnInOrder("three orders changed");
    world_->Destroy(items[7].sprite->GetEntity());
    world_->Destroy(items[0].sprite->GetEntity());
    // The higher index goes first; erasing index 0 first would shift item 7 down to index 6.
    items.erase(items.begin() + 7);
    items.erase(items.begin());
    add(-100);
    add(0);
    add(100);
    expectDrawnInOrder("two gone, three new");
    // A frame without changes must repeat the same order, now starting from a list that is already
    // sorted.
    expectDrawnInOrder("nothing changed");
}

TEST_F(RenderSystemTest, GroupsStillSortAsUnitsWhenOtherGroupsGo) {
    std::vector<Entity*> guests;
    for (int i = 0; i < 20; ++i) {
        Entity& guest = world_->CreateEntity("guest" + std::to_string(i));
        // Group orders fall from 20 to 1 as bodies' own orders fall from 100 to 81, so later
        // guests are drawn first.
        guest.AddComponent<SortingGroup>().SetSortingOrder(20 - i);
        AddSprite("body" + std::to_string(i), 0, 100 - i, &guest);
        guests.push_back(&guest);
    }
    AddSprite("loose", 0, 10);
    // Removes the even guests, among them guest 10, whose group order of 10 would have tied with
    // "loose".
    for (int i = 0; i < 20; i += 2) world_->Destroy(*guests[static_cast<size_t>(i)]);
    world_.Tick();
    // The bodies' own orders (81 to 99) would put them all after "loose" (10); their groups'
    // orders (1 to 19) put half before it.
    Names expected;
    // Walks the surviving odd guests by rising group order: 19 has order 1 and 1 has order 19.
    // Guest 11 has order 9 and guest 9 has order 11, so "loose" at 10 goes just before body 9.
    for (int i = 19; i >= 1; i -= 2) {
        if (i == 9) expected.push_back("loose");
        expected.push_back("body" + std::to_string(i));
    }
    EXPECT_EQ(Order(), expected);
}

TEST_F(RenderSystemTest, OnlyEnabledRenderersOnActiveEntitiesDraw) {
    SpriteRenderer& a = AddSprite("a");
    SpriteRenderer& b = AddSprite("b");
    AddSprite("c");
    // Two separate ways to hide a sprite, disabling the component and deactivating its entity,
    // must each keep it from drawing, which leaves only "c".
    a.SetEnabled(false);
    b.GetEntity().SetActive(false);
    world_.Tick();
    EXPECT_EQ(device_.FrameCounts().sprites, 1);
    a.SetEnabled(true);
    world_->Destroy(b.GetEntity());
    world_.Tick();
    EXPECT_EQ(device_.FrameCounts().sprites, 2);
    // The destroyed renderer must leave the system's list as well as the frame.
    EXPECT_EQ(system().RendererCount(), 2);
}

TEST_F(RenderSystemTest, SpritesLandOnTheirPivotWithScaleFlipRotationAndFlash) {
    // White_Square is 0.16 units with a centred pivot: 1.6 pixels here, so scale it up.
    SpriteRenderer& s = AddSprite("s");
    // The size of 2 x 1 units times the scale of 1 x 2, sign aside, gives 2 x 2 units, or 20 x 20
    // pixels. The minus sign in the x scale must turn into flipX and leave the width positive.
    s.SetSize(Vec2{2, 1});
    s.GetTransform().SetPosition({1, 2, 0});
    s.GetTransform().SetLocalScale({-1, 2, 1});
    s.GetTransform().SetRotation(Quat::FromZ(30));
    s.SetWhiteFlash(0.25f);
    s.SetColor(Color(1, 0, 0, 0.5f));
    world_.Tick();
    ASSERT_EQ(device_.Sprites().size(), 1u);
    const SpriteDraw& d = device_.Sprites()[0];
    EXPECT_FLOAT_EQ(d.dest.width, 20);
    EXPECT_FLOAT_EQ(d.dest.height, 20);
    EXPECT_FLOAT_EQ(d.dest.x + d.pivot.x, 60);  // x = 1 unit right of centre
    EXPECT_FLOAT_EQ(d.dest.y + d.pivot.y, 30);  // y = 2 units up from centre, screen y down
    EXPECT_TRUE(d.flipX) << "negative x scale mirrors";
    EXPECT_FALSE(d.flipY);
    EXPECT_NEAR(d.rotation, -30, 1e-3) << "counter-clockwise in the world is clockwise-negative on screen";
    EXPECT_FLOAT_EQ(d.flash, 0.25f);
    EXPECT_EQ(d.color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(d.source, SpriteAtlas::Default().Find("White_Square").region);
}

TEST_F(RenderSystemTest, BottomPivotSitsOnThePosition) {
    Entity& e = world_->CreateEntity("chef");
    e.AddComponent<SpriteRenderer>("Chef");
    world_.Tick();
    ASSERT_EQ(device_.Sprites().size(), 1u);
    const SpriteDraw& d = device_.Sprites()[0];
    const Sprite chef = SpriteAtlas::Default().Find("Chef");
    // The sprite's pivot is measured from the bottom while screen y runs down, so 1 - pivot.y is
    // its distance from the top as a fraction of the height. That point must land on the screen's
    // centre row, 50.
    EXPECT_NEAR(d.dest.y + d.dest.height * (1 - chef.pivot.y), 50, 1e-3);
    EXPECT_NEAR(d.dest.height, chef.WorldSize().y * 10, 1e-3);
}

TEST_F(RenderSystemTest, OffScreenAndEmptySpritesAreSkipped) {
    // At 10 pixels per unit this is 1000 pixels right of the centre, on a screen that ends 50
    // pixels from it. The next two are skipped for other reasons: zero alpha, and no sprite set.
    AddSprite("far").GetTransform().SetPosition({100, 0, 0});
    AddSprite("clear").SetColor(Color(1, 1, 1, 0));
    world_->CreateEntity("none").AddComponent<SpriteRenderer>();
    AddSprite("seen");
    world_.Tick();
    EXPECT_EQ(device_.FrameCounts().sprites, 1);
}

TEST_F(RenderSystemTest, UnknownSpriteNameDrawsNothingAndLogsOnce) {
    // Installed before the renderers are added, so a warning counts whether the name is looked up
    // on adding or on drawing. Two renderers share the missing name and must cause one warning
    // between them.
    CapturingLogSink log;
    auto& a = world_->CreateEntity("a").AddComponent<SpriteRenderer>("Missing_For_Test");
    world_->CreateEntity("b").AddComponent<SpriteRenderer>("Missing_For_Test");
    world_.Tick();
    EXPECT_FALSE(a.HasSprite());
    EXPECT_EQ(device_.FrameCounts().sprites, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Missing_For_Test"), 1);
}

TEST_F(RenderSystemTest, TextIsCentredOnItsPositionAndOverlaysDrawLast) {
    Entity& e = world_->CreateEntity("label");
    auto& text = e.AddComponent<TextRenderer>("x12\nab");
    text.SetFontSize(1);
    e.GetTransform().SetPosition({-1, 0, 0});
    std::vector<std::string> calls;
    // The returned id is what RemoveOverlay needs later. The callback holds a reference to calls,
    // so it must not run after this test's locals are gone.
    const int overlay = system().AddOverlay([&](RenderDevice& d) {
        calls.push_back("overlay");
        d.FillRect({0, 0, 1, 1}, Color::White());
    });
    world_.Tick();
    // Each line of the string reaches the device as a text draw of its own.
    ASSERT_EQ(device_.Texts().size(), 2u);
    const auto& first = device_.Texts()[0];
    const Vec2 size = device_.MeasureText("x12", first.style);
    EXPECT_FLOAT_EQ(first.style.size, 10);
    // x = -1 unit is 10 pixels left of the centre at 50, so the line's middle must be at 40. The
    // first line's bottom edge must sit at 50, where the two lines meet.
    EXPECT_NEAR(first.topLeft.x + size.x / 2, 40, 1e-3);
    EXPECT_NEAR(first.topLeft.y + size.y, 50, 1e-3) << "two lines centred vertically";
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(device_.FrameCounts().rects, 1);
    system().RemoveOverlay(overlay);
    world_.Tick();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(RenderSystemTest, NoCameraClearsAndDrawsOnlyOverlays) {
    AddSprite("s");
    // With its only camera disabled, the system must still begin a frame and clear it to black,
    // while the sprite stays undrawn.
    camera_->SetEnabled(false);
    world_.Tick();
    EXPECT_EQ(device_.FrameCounts().frames, 1);
    EXPECT_EQ(device_.FrameCounts().sprites, 0);
    EXPECT_EQ(device_.ClearColor(), Color::Black());
}

TEST(Camera2D, ConvertsBetweenWorldAndScreen) {
    quill::test::TestWorld world;
    Entity& e = world->CreateEntity("Camera");
    e.GetTransform().SetPosition({3, -2, -10});
    auto& camera = e.AddComponent<Camera2D>();
    camera.SetScreenSize({1280, 720});
    camera.SetOrthographicSize(6);
    // 720 pixels / (2 * 6 units) = 60 pixels per unit.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 60);
    EXPECT_EQ(camera.WorldToScreen({3, -2}), Vec2(640, 360));
    // One unit right and one up from the camera moves 60 pixels each way: 640 + 60 = 700 and 360 -
    // 60 = 300.
    EXPECT_EQ(camera.WorldToScreen({4, -1}), Vec2(700, 300)) << "world y up is screen y down";
    // Includes points outside the view, since the conversion must be reversible there too and not
    // clamp to the screen.
    const Vec2 samples[] = {{0, 0}, {-7.5f, 12.25f}, {100, -3}};
    for (Vec2 p : samples) {
        const Vec2 back = camera.ScreenToWorld(camera.WorldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-4);
        EXPECT_NEAR(back.y, p.y, 1e-4);
    }
    // The top-left corner is half a view away from the camera at (3, -2): y = -2 + 6 = 4, and x =
    // 3 - 6 * 16 / 9, about -7.67.
    EXPECT_EQ(camera.ScreenToWorld({0, 0}), Vec2(3 - 6 * 16.0f / 9, 4));
    const Rect view = camera.ViewRect();
    EXPECT_FLOAT_EQ(view.height, 12);
    EXPECT_FLOAT_EQ(view.width, 12 * 16.0f / 9);
}

}  // namespace
}  // namespace engine
