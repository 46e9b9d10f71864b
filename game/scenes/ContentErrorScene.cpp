/*
 * Builds a plain screen, a camera and one canvas with a board on it, that shows why the content
 * failed to load. ShowContentError stores the text in ContentFault and then asks for the scene by
 * name, and the builder reads the text back from there. The message therefore needs no scene
 * argument, but it has to be stored before the scene is built.
 */
#include "game/scenes/ContentErrorScene.h"

#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/ContentFault.h"

namespace quill::game {

namespace {

constexpr engine::Vec2 kReference{540, 960};
const engine::Color kBackground = engine::Color::FromBytes(0x2B, 0x1E, 0x3F);
const engine::Color kBoard = engine::Color(0.10f, 0.07f, 0.16f, 0.9f);
const engine::Color kTitle = engine::Color::FromBytes(0xFF, 0x8A, 0x7A);

engine::UiRect& Band(engine::UiRect& parent, const char* name, float top, float bottom) {
    // Covers the parent but for 24 units each side, `top` above and `bottom` below.
    engine::UiRect& node = parent.AddChild(name);
    node.SetAnchors({0, 0}, {1, 1});
    node.SetPivot({0.5f, 0.5f});
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size. Margins of 110 and 90 give a height delta of -200.
    node.SetSizeDelta({-48, -(top + bottom)});
    // The pivot is the centre, so unequal margins shift it by half their difference: 110 above and
    // 90 below give (90 - 110) / 2 = -10, ten units down.
    node.SetAnchoredPosition({0, (bottom - top) * 0.5f});
    return node;
}

}  // namespace

void BuildContentErrorScene(engine::World& world, engine::Scene& scene) {
    world.CreateEntity("Main Camera", &scene).AddComponent<engine::Camera2D>().SetBackground(kBackground);

    engine::Entity& entity = world.CreateEntity("ContentError", &scene);
    auto& canvas = entity.AddComponent<engine::UiCanvasComponent>(kReference, 0.5f);
    canvas.Canvas().SetKeepReferenceWidth(true);
    engine::UiRect& safe = canvas.Canvas().Root().AddChild("SafeArea");
    safe.SetStretch();
    safe.SetFitToSafeArea(true);

    engine::UiRect& board = Band(safe, "Board", 120, 120);
    board.Add<engine::UiImage>("White_Square").SetColour(kBoard);

    auto& title = Band(board, "Title", 24, 0).Add<engine::UiLabel>();
    title.SetFontSize(30);
    title.SetAlign(engine::TextAlign::UpperCenter);
    title.SetColour(kTitle);
    title.SetText("The game's content could not be loaded");

    // The title and hint bands cover nearly the whole board and rely on their alignment; this one
    // leaves 110 units free above and 90 below, so that its text starts under the title.
    auto& message = Band(board, "Message", 110, 90).Add<engine::UiLabel>();
    message.SetFontSize(20);
    message.SetAlign(engine::TextAlign::UpperLeft);
    // The scene can also be loaded by name without a reported fault, hence the fallback text.
    message.SetText(ContentFault::Any() ? ContentFault::Message() : "unknown error");

    auto& hint = Band(board, "Hint", 0, 24).Add<engine::UiLabel>();
    hint.SetFontSize(18);
    hint.SetAlign(engine::TextAlign::LowerCenter);
    hint.SetColour(engine::Color(1, 1, 1, 0.6f));
    hint.SetText("The same text is in the log. Close the window to quit.");
}

void ShowContentError(engine::World& world, const std::string& message) {
    ContentFault::Report(message);
    world.LoadScene(kContentErrorSceneName);
}

}  // namespace quill::game
