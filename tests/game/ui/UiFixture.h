#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/HubBuilder.h"
#include "game/core/SilentAudioService.h"
#include "game/factory/FactoryRunState.h"
#include "game/ui/UiRunState.h"
#include "tests/support/TestWorld.h"

namespace quill::test {

/// Plays a world through `engine::Input` as the app feeds it: a press in one frame, the release
/// in the next; every frame is a fixed 1/70 s.
class UiTaps {
  public:
    explicit UiTaps(TestWorld& world) : world_(world) {}

    engine::Input& Input() { return world_->Service<engine::Input>(); }
    void Frame() {
        world_.Tick();
        Input().EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Whole frames until at least `seconds` have passed.
    void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / TestWorld::kFrame - 1e-6))); }
    void Down(engine::Vec2 at) {
        Input().PushPointer({0, engine::PointerEvent::Phase::Down, at});
        Frame();
    }
    void Up(engine::Vec2 at) {
        Input().PushPointer({0, engine::PointerEvent::Phase::Up, at});
        Frame();
    }
    void Tap(engine::Vec2 at) {
        Down(at);
        Up(at);
    }
    void Tap(const engine::UiRect& node) { Tap(node.ScreenRect().Center()); }

    /// A node of the canvas on the entity `entityName`, by its path from the canvas's root, or
    /// nullptr.
    engine::UiRect* Node(const char* entityName, const std::string& path) {
        for (engine::UiCanvasComponent* canvas : world_->FindAll<engine::UiCanvasComponent>()) {
            if (canvas->GetEntity().Name() == entityName) return canvas->Canvas().Root().Find(path);
        }
        return nullptr;
    }

  private:
    TestWorld& world_;
};

/// A fresh run on a 540 x 960 screen with the hub built from the shipped content (its silent
/// audio service records what was asked to play), played through `UiTaps`.
class UiFixture : public ::testing::Test {
  protected:
    static constexpr engine::Vec2 kScreen{540, 960};

    UiFixture() {
        Reset();
        world->Service<engine::UiSystem>().SetScreenSize(kScreen);
    }
    ~UiFixture() override { Reset(); }

    static void Reset() {
        game::ResetFactoryRunState();
        game::ResetUiRunState();
    }

    /// The hub with its silent audio service.
    void BuildHub(HubBuilder::Options options = {}) {
        CoreContent content;
        const engine::JsonResult loaded = CoreContent::Load(ContentDir(), content);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        HubBuilder::Build(world.Get(), std::move(content), std::move(options));
    }
    const SilentAudioService& Sounds() { return *world->FindFirst<SilentAudioService>(); }
    int Played(GameEnum::UISoundType type) {
        int count = 0;
        for (GameEnum::UISoundType played : Sounds().OneShots()) count += played == type ? 1 : 0;
        return count;
    }

    /// A canvas entity laid out like the game's screens (540 x 960 reference, match 0.5).
    engine::Entity& CanvasEntity(const char* name = "Canvas") {
        engine::Entity& entity = world->CreateEntity(name);
        entity.AddComponent<engine::UiCanvasComponent>(engine::Vec2(540, 960), 0.5f);
        return entity;
    }
    static engine::UiRect& Root(engine::Entity& entity) {
        return entity.GetComponent<engine::UiCanvasComponent>()->Canvas().Root();
    }
    /// A node with an image (so presses stop there) of `size` at `position` from the centre.
    static engine::UiRect& ImageNode(engine::UiRect& parent, const char* name, engine::Vec2 position,
                                     engine::Vec2 size = {120, 60}) {
        engine::UiRect& node = parent.AddChild(name);
        node.SetAnchoredPosition(position);
        node.SetSizeDelta(size);
        node.Add<engine::UiImage>("White_Square");
        return node;
    }

    void Frame() { taps.Frame(); }
    void Frames(int count) { taps.Frames(count); }
    void Seconds(double seconds) { taps.Seconds(seconds); }
    void Down(engine::Vec2 at) { taps.Down(at); }
    void Up(engine::Vec2 at) { taps.Up(at); }
    void Tap(engine::Vec2 at) { taps.Tap(at); }
    void Tap(const engine::UiRect& node) { taps.Tap(node); }

    engine::CapturingLogSink log;
    TestWorld world;
    UiTaps taps{world};
};

}  // namespace quill::test
