/*
 * Builds the title screen on a 540 x 960 reference canvas and connects its two buttons. The
 * settings dialog is created first, with the panel clip loaded from disk, because the settings
 * button needs it to point at. The small node helpers place children by fractions of the parent,
 * and the builder hangs labels, images and press actions on the nodes they return. Nothing is kept
 * after the builder returns: the scene holds the entities, and the actions carry what they need.
 */
#include "game/scenes/MainMenuScene.h"

#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/ContentDir.h"
#include "game/scenes/ContentErrorScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/ui/PopupManager.h"
#include "game/ui/QuillGameButton.h"
#include "game/ui/SceneFade.h"
#include "game/ui/SettingsDialog.h"

namespace quill::game {

namespace {

constexpr engine::Vec2 kReference{540, 960};
const engine::Color kBackground = engine::Color::FromBytes(0x2B, 0x1E, 0x3F);
const engine::Color kGold = engine::Color::FromBytes(0xFD, 0xAF, 0x2F);
const engine::Color kPill = engine::Color(0.10f, 0.07f, 0.16f, 0.85f);
const engine::Color kDark = engine::Color(0.10f, 0.07f, 0.16f, 1);
/// The title's colour is part of its text, so it shows wherever the title is drawn.
constexpr const char* kTitle = "<color=#FDAF2F>Quill</color>";

/// A node spanning `fromY` to `toY` (fractions of the parent's height) across the parent's width,
/// but for `margin` units each side: it grows and shrinks with the screen.
engine::UiRect& Band(engine::UiRect& parent, const char* name, float fromY, float toY, float margin) {
    engine::UiRect& node = parent.AddChild(name);
    node.SetAnchors({0, fromY}, {1, toY});
    node.SetSizeDelta({-2 * margin, 0});
    return node;
}

engine::UiLabel& Label(engine::UiRect& node, const std::string& text, float size, engine::Color colour) {
    auto& label = node.Add<engine::UiLabel>(text);
    label.SetFontSize(size);
    label.SetColour(colour);
    label.SetWrap(false);
    return label;
}

/// A button of `size` centred at `atY` (a fraction of the parent's height).
engine::UiRect& Button(engine::UiRect& parent, const char* name, float atY, engine::Vec2 size,
                       engine::Color colour) {
    engine::UiRect& node = parent.AddChild(name);
    node.SetAnchors({0.5f, atY}, {0.5f, atY});
    node.SetSizeDelta(size);
    node.Add<engine::UiImage>("White_Square").SetColour(colour);
    return node;
}

engine::UiRect& Stretch(engine::UiRect& parent, const char* name) {
    engine::UiRect& node = parent.AddChild(name);
    node.SetStretch();
    return node;
}

// The controller is handed out as a shared pointer, so it outlives the local library that loaded
// it. When the load fails, the library's first error is shown, or a fixed text if it recorded
// none, and the result is null.
std::shared_ptr<const engine::AnimatorController> PanelClip(engine::World& world) {
    engine::AnimationLibrary library;
    if (!library.LoadFile((ContentDir() / "anim" / "panel.json").string())) {
        ShowContentError(world, library.Errors().empty() ? "content/anim/panel.json: cannot be read"
                                                         : library.Errors().front());
        return nullptr;
    }
    return library.Controller("panel");
}

}  // namespace

void BuildMainMenuScene(engine::World& world, engine::Scene& scene) {
    world.CreateEntity("Main Camera", &scene).AddComponent<engine::Camera2D>().SetBackground(kBackground);
    // A null clip does not stop the build: the dialog gets the null pointer and the rest of the
    // menu is still made.
    SettingsDialog& settings = SettingsDialog::Build(world, scene, PanelClip(world));
    settings.SetHomeShown(false);

    engine::Entity& entity = world.CreateEntity("MainMenu", &scene);
    auto& canvas = entity.AddComponent<engine::UiCanvasComponent>(kReference, 0.5f);
    canvas.Canvas().SetKeepReferenceWidth(true);
    canvas.SetSortOrder(10);
    engine::UiRect& safe = Stretch(canvas.Canvas().Root(), "SafeArea");
    safe.SetFitToSafeArea(true);

    // The band is 0.30 of the safe area's height, so 288 units when that is 960 high, and 24 units
    // short of each side: 492 wide on a 540 wide area.
    Label(Band(safe, "Title", 0.62f, 0.92f, 24), kTitle, 128, kGold);

    engine::UiRect& play = Button(safe, "BtnPlay", 0.42f, {280, 92}, kGold);
    // The action keeps a reference to the world, so the world must outlive the button.
    QuillGameButton::AddTo(play, [&world] { SceneFade::Of(world).FadeToScene(kGameplaySceneName); });
    Label(Stretch(play, "Label"), "Play", 44, kDark);

    engine::UiRect& open = Button(safe, "BtnSettings", 0.24f, {280, 72}, kPill);
    // The action holds the dialog weakly, so a press after the dialog is gone finds null and does
    // nothing. The same happens when there is no popup manager at that moment.
    const engine::WeakRef<SettingsDialog> dialog(&settings);
    QuillGameButton::AddTo(open, [dialog] {
        SettingsDialog* live = dialog.Get();
        PopupManager* popups = live ? PopupManager::Instance() : nullptr;
        if (popups) popups->Open(*live);
    });
    Label(Stretch(open, "Label"), "Settings", 32, engine::Color::White());
}

}  // namespace quill::game
