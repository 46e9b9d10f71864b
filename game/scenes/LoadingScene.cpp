#include "game/scenes/LoadingScene.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/LoadingController.h"
#include "game/ui/UiBuilder.h"

namespace quill::game {

namespace {
constexpr engine::Vec2 kReference{540, 960};
const engine::Color kBackground = engine::Color::FromBytes(0x2B, 0x1E, 0x3F);
const engine::Color kGold = engine::Color::FromBytes(0xFD, 0xAF, 0x2F);
const engine::Color kTrack = engine::Color(0.10f, 0.07f, 0.16f, 1);
/// The title's colour is part of its text, as on the main menu.
constexpr const char* kTitle = "<color=#FDAF2F>Quill</color>";
constexpr engine::Vec2 kBarSize{400, 30};
constexpr float kBarBorder = 4;
}  // namespace

void BuildLoadingScene(engine::World& world, engine::Scene& scene) {
    world.CreateEntity("Main Camera", &scene).AddComponent<engine::Camera2D>().SetBackground(kBackground);

    engine::Entity& entity = world.CreateEntity("Loading", &scene);
    auto& canvas = entity.AddComponent<engine::UiCanvasComponent>(kReference, 0.5f);
    canvas.Canvas().SetKeepReferenceWidth(true);
    engine::UiRect& safe = ui::Stretch(canvas.Canvas().Root(), "SafeArea");
    safe.SetFitToSafeArea(true);

    // The title spans the width but for a margin, so a narrow window never cuts it.
    engine::UiRect& title = safe.AddChild("Title");
    title.SetAnchors({0, 0.55f}, {1, 0.85f});
    title.SetSizeDelta({-48, 0});
    auto& titleLabel = ui::Label(title, 128, engine::TextAlign::MiddleCenter);
    titleLabel.SetWrap(false);
    titleLabel.SetText(kTitle);

    engine::UiRect& frame = ui::Place(safe, "ProcessBarFrame", {0.5f, 0.22f}, {0, 0}, kBarSize);
    ui::Image(frame, "White_Square", kTrack);
    engine::UiRect& fillNode = frame.AddChild("ProcessBar");
    fillNode.SetStretch();
    fillNode.SetSizeDelta({-2 * kBarBorder, -2 * kBarBorder});
    engine::UiImage& fill = ui::Image(fillNode, "White_Square", kGold);
    fill.SetFillMethod(engine::FillMethod::Horizontal, engine::FillOrigin::Left);
    fill.SetFillAmount(0);

    engine::UiRect& line = ui::Place(safe, "TxtDownloadPercent", {0.5f, 0.22f}, {0, -50}, {480, 40});
    engine::UiLabel& text = ui::Label(line, 28, engine::TextAlign::MiddleCenter);

    // Wired while inactive: the controller starts its work when first enabled.
    engine::Entity& owner = world.CreateEntity("LoadingController", &scene);
    owner.SetActive(false);
    auto& controller = owner.AddComponent<LoadingController>();
    controller.ProcessBar_ = &fill;
    controller.TxtDownloadPercent_ = &text;
    owner.SetActive(true);
    // The clips are synthesized behind the loading screen (if the start has not begun them), so
    // the level never stalls on one.
    world.Service<engine::AudioSystem>().SynthesizeAll();
}

}  // namespace quill::game
