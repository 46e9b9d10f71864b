#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Quat.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/support/TestWorld.h"

// Golden images: small scenes drawn by SDL's software renderer into an offscreen target and
// compared pixel for pixel with tests/engine/render/golden/*.png. After an intended change of
// the look, run the tests with QUILL_UPDATE_GOLDEN=1 to rewrite the files, and look at them.

namespace engine {
namespace {

std::string GoldenPath(const std::string& name) { return std::string(QUILL_RENDER_GOLDEN_DIR) + "/" + name; }

bool UpdatingGoldens() {
    const char* flag = std::getenv("QUILL_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

/// Compares `actual` with the golden file `name`, or rewrites the file when asked to.
void ExpectMatchesGolden(const Image& actual, const std::string& name) {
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
            if (!std::equal(actual.At(x, y), actual.At(x, y) + 4, golden->At(x, y))) ++differing;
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

}  // namespace
}  // namespace engine
