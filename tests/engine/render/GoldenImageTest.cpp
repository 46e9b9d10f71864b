#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Quat.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/support/TestWorld.h"

// Golden images: small scenes drawn into an offscreen target and compared with
// tests/engine/render/golden/*.png: pixel for pixel for SDL's software renderer, within a small
// tolerance for our CPU renderer (RasterRenderDevice) and the particle scenes, whose sines and
// exponentials may round differently with another C library. After an intended change of the
// look, run the tests with QUILL_UPDATE_GOLDEN=1 to rewrite the files, and look at them.

namespace engine {
namespace {

std::string GoldenPath(const std::string& name) { return std::string(QUILL_RENDER_GOLDEN_DIR) + "/" + name; }

bool UpdatingGoldens() {
    const char* flag = std::getenv("QUILL_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

/// Compares `actual` with the golden file `name`, or rewrites the file when asked to. A pixel
/// differs when one of its channels is more than `tolerance` away from the golden one.
void ExpectMatchesGolden(const Image& actual, const std::string& name, int tolerance = 0) {
    ASSERT_FALSE(actual.Empty());
    const std::string path = GoldenPath(name);
    if (UpdatingGoldens()) {
        ASSERT_TRUE(actual.SavePng(path));
        GTEST_SKIP() << "rewrote " << path;
    }
    const std::optional<Image> golden = Image::LoadPng(path);
    ASSERT_TRUE(golden) << "no golden image " << path << "; run with QUILL_UPDATE_GOLDEN=1 to create it";
    ASSERT_EQ(golden->Width(), actual.Width());
    ASSERT_EQ(golden->Height(), actual.Height());
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            const uint8_t* a = actual.At(x, y);
            const uint8_t* g = golden->At(x, y);
            for (int c = 0; c < 4; ++c) {
                if (std::abs(a[c] - g[c]) > tolerance) {
                    ++differing;
                    break;
                }
            }
        }
    }
    if (differing > 0) {
        const std::string out = ::testing::TempDir() + "actual_" + name;
        actual.SavePng(out);
        ADD_FAILURE() << differing << " pixels differ from " << path << "; this run's image is " << out;
    }
}

class GoldenImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlRenderOptions options;
        options.target = SdlRenderOptions::Target::Offscreen;
        options.width = 320;
        options.height = 200;
        device_ = SdlRenderDevice::Create(options);
        ASSERT_TRUE(device_);
        if (SdlTextCache::FindFontFile(true).empty()) GTEST_SKIP() << "no DejaVu font on this machine";
        RenderSystem& system = world_->Service<RenderSystem>();
        system.SetDevice(device_.get());
        system.SetEndsFrame(false);
        auto& camera = world_->CreateEntity("Camera").AddComponent<Camera2D>();
        camera.SetOrthographicSize(2.5f);
        camera.SetBackground(Color::FromBytes(0x8A, 0xCB, 0x5A));
    }

    SpriteRenderer& Add(const char* sprite, Vec2 position, int order = 0) {
        Entity& e = world_->CreateEntity(sprite);
        e.GetTransform().SetPosition(Vec3(position));
        auto& renderer = e.AddComponent<SpriteRenderer>(sprite);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    Image Draw() {
        world_.Tick();
        return device_->ReadPixels();
    }

    quill::test::TestWorld world_;
    std::unique_ptr<SdlRenderDevice> device_;
};

TEST_F(GoldenImageTest, SpriteScene) {
    // Ground tiles under everything, then characters sorted by height as the game does.
    for (int i = -3; i <= 3; ++i) Add("Tile_Floor", {i * 1.0f, -2.0f}, -1000);
    Add("Tree_2", {-2.6f, -1.2f}, 4000 - static_cast<int>(-1.2f * 100));
    Add("Chef", {-0.6f, -1.6f}, 4000 - static_cast<int>(-1.6f * 100));
    auto& jelly = Add("Monster_Jelly", {0.9f, -1.0f}, 4000 - static_cast<int>(-1.0f * 100));
    jelly.SetFlipX(true);
    auto& golden = Add("Monster_Caramel_Golden", {2.4f, -0.4f});
    golden.SetWhiteFlash(0.6f);
    auto& star = Add("Star", {-1.2f, 1.2f});
    star.GetTransform().SetRotation(Quat::FromZ(20));
    star.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    auto& ghost = Add("Money_Pile", {1.3f, 1.2f});
    ghost.SetColor(Color(1, 1, 1, 0.5f));

    // A guest drawn as one unit: its held product stays on top of the body.
    Entity& guest = world_->CreateEntity("Guest");
    guest.GetTransform().SetPosition({0.2f, -1.9f, 0});
    guest.AddComponent<SortingGroup>().SetSortingOrder(5000);
    guest.AddComponent<SpriteRenderer>("Guest_Influencer");
    Entity& held = guest.CreateChild("Held");
    held.GetTransform().SetLocalPosition({0.42f, 0.62f, 0});
    held.GetTransform().SetLocalScale({0.9f, 0.9f, 1});
    held.AddComponent<SpriteRenderer>("Product_3").SetSortingOrder(1);

    Entity& label = world_->CreateEntity("Label");
    label.GetTransform().SetPosition({1.2f, 0.3f, 0});
    auto& text = label.AddComponent<TextRenderer>("Quill 1.2K\nx3");
    text.SetFontSize(0.35f);
    text.SetOutline(0.04f, Color::FromBytes(0x40, 0x20, 0x10));
    text.SetSortingOrder(9000);

    const Image frame = Draw();
    if (const char* dir = std::getenv("QUILL_RENDER_DUMP_DIR")) frame.SavePng(std::string(dir) + "/golden_scene.png");
    ExpectMatchesGolden(frame, "sprite_scene.png");
}

TEST_F(GoldenImageTest, TextStyles) {
    for (int i = 0; i < 3; ++i) {
        Entity& e = world_->CreateEntity("Text");
        e.GetTransform().SetPosition({0, 1.5f - i * 1.5f, 0});
        auto& text = e.AddComponent<TextRenderer>(i == 0 ? "Plain 0123" : i == 1 ? "Outlined $%&" : "Left aligned");
        text.SetFontSize(0.45f);
        text.SetBold(i != 0);
        if (i == 1) text.SetOutline(0.05f);
        if (i == 2) {
            text.SetAlignment(TextRenderer::Align::Left);
            text.SetColor(Color::FromBytes(0xFD, 0xAF, 0x2F));
            e.GetTransform().SetPosition({-3.5f, -1.5f, 0});
        }
    }
    ExpectMatchesGolden(Draw(), "text_styles.png");
}

/// The same kind of scenes on our CPU renderer, 100 pixels per world unit so that sprites show at
/// their painted size.
class RasterGoldenTest : public ::testing::Test {
  protected:
    static constexpr int kTolerance = 2;

    void SetUp() override {
        RasterRenderOptions options;
        options.width = 480;
        options.height = 260;
        options.threads = 1;
        device_ = RasterRenderDevice::Create(options);
        ASSERT_TRUE(device_);
        RenderSystem& system = world_->Service<RenderSystem>();
        system.SetDevice(device_.get());
        system.SetEndsFrame(false);
        auto& camera = world_->CreateEntity("Camera").AddComponent<Camera2D>();
        camera.SetOrthographicSize(1.3f);
        camera.SetBackground(Color::FromBytes(0x8A, 0xCB, 0x5A));
    }

    SpriteRenderer& Add(const char* sprite, Vec2 position, int order = 0) {
        Entity& e = world_->CreateEntity(sprite);
        e.GetTransform().SetPosition(Vec3(position));
        auto& renderer = e.AddComponent<SpriteRenderer>(sprite);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    /// Floor tiles, with a light stripe, under everything: soft edges show what they blend with.
    void AddGround() {
        for (int i = -3; i <= 3; ++i) {
            Add("Tile_Floor", {i * 1.0f, -0.6f}, -1000);
            Add("Tile_Grass", {i * 1.0f, 0.6f}, -1000);
        }
        SpriteRenderer& stripe = Add("White_Square", {0, 0}, -900);
        stripe.SetSize(Vec2(4.8f, 0.3f));
        stripe.SetColor(Color(1, 1, 1, 0.8f));
    }

    ParticleEmitter& AddEffect(ParticleBurst burst, Vec2 position, uint64_t seed) {
        Entity& e = world_->CreateEntity("Effect");
        e.GetTransform().SetPosition(Vec3(position));
        auto& emitter = e.AddComponent<ParticleEmitter>(std::move(burst));
        emitter.SetSeed(seed);
        emitter.SetSortingOrder(100);
        return emitter;
    }

    quill::test::TestWorld world_;
    std::unique_ptr<RasterRenderDevice> device_;
};

TEST_F(RasterGoldenTest, FlashAndTint) {
    AddGround();
    // Top row: the hit flash from none to full white on a monster with a soft shadow and outlines.
    const float flashes[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (int i = 0; i < 5; ++i) Add("Monster_Jelly", {-1.9f + i * 0.95f, 0.12f}).SetWhiteFlash(flashes[i]);
    // Bottom row: tints, a faded one, a tinted flash, a mirrored and a turned flash.
    Add("Monster_Caramel", {-1.9f, -1.2f}).SetColor(Color(1, 0.45f, 0.45f, 1));
    Add("Monster_Caramel", {-0.95f, -1.2f}).SetColor(Color(1, 1, 1, 0.5f));
    auto& tinted = Add("Monster_Caramel", {0, -1.2f});
    tinted.SetColor(Color(0.5f, 0.7f, 1, 1));
    tinted.SetWhiteFlash(0.5f);
    auto& mirrored = Add("Tree_1", {0.95f, -1.25f});
    mirrored.SetFlipX(true);
    mirrored.SetWhiteFlash(0.6f);
    auto& turned = Add("Star", {1.9f, -0.7f});
    turned.GetTransform().SetRotation(Quat::FromZ(25));
    turned.SetColor(Color(1, 0.8f, 0.3f, 0.8f));
    turned.SetWhiteFlash(0.5f);
    world_.Tick();
    ExpectMatchesGolden(device_->ReadPixels(), "flash_tint.png", kTolerance);
}

TEST_F(RasterGoldenTest, ParticleBurstFrame) {
    AddGround();
    // Each preset as a caller would tint it, caught mid-life: bursts 0.2 s after they were played,
    // a stream that has run for 0.9 s.
    ParticleBurst spray = ParticleBurst::Spray();
    spray.startColor = Color::FromBytes(0xC8, 0x1E, 0x32);
    spray.endColor = spray.startColor.WithAlpha(0.5f);
    ParticleBurst plume = ParticleBurst::Plume();
    plume.startColor = Color(0.35f, 0.35f, 0.4f, 0.7f);
    plume.endColor = plume.startColor.WithAlpha(0);
    AddEffect(plume, {1.8f, -0.8f}, 4).Play();
    ParticleEmitter* bursts[] = {&AddEffect(spray, {-1.6f, 0.2f}, 1),
                                 &AddEffect(ParticleBurst::Ring(), {-0.3f, -0.2f}, 2),
                                 &AddEffect(ParticleBurst::Sparkle(), {0.9f, -0.6f}, 3)};
    world_.Tick(49);
    for (ParticleEmitter* burst : bursts) burst->Play();
    world_.Tick(14);
    ExpectMatchesGolden(device_->ReadPixels(), "particle_burst.png", kTolerance);
}

}  // namespace
}  // namespace engine
