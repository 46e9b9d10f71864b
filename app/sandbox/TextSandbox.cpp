#include <string>

#include "app/sandbox/SandboxKit.h"
#include "app/sandbox/SandboxScenes.h"
#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RichTextRenderer.h"
#include "engine/ui/Ui.h"

namespace quill::app::sandbox {

namespace {
const engine::Color kBackground = engine::Color::FromBytes(0x34, 0x30, 0x4A);
const engine::Color kPanelColor = engine::Color::FromBytes(0x4A, 0x45, 0x66);
const engine::Color kCaptionColor = engine::Color::FromBytes(0x9F, 0x98, 0xC8);

// World text fills the upper half of the view, between the heading and the UI panel.
void BuildWorldText(engine::World& world, engine::Scene& scene) {
    AddText(world, scene, "WORLD TEXT", {0, 3.62f}, 0.15f, kCaptionColor);

    AddText(world, scene, "Plain text 0123456789", {0, 3.25f}, 0.26f).SetBold(false);

    auto& money = AddText(world, scene, "x1.25K", {0, 2.7f}, 0.62f, kAccentColor);
    money.SetOutline(0.05f, kInkColor);

    AddText(world, scene, "small", {-1.7f, 2.08f}, 0.16f);
    AddText(world, scene, "medium", {-0.35f, 2.08f}, 0.26f);
    AddText(world, scene, "large", {1.45f, 2.08f}, 0.4f);

    auto& lines = AddText(world, scene, "Two lines,\neach one centred", {0, 1.46f}, 0.24f);
    lines.SetOutline(0.03f, engine::Color::FromBytes(0xC0, 0x3A, 0x5A));

    // A price tag as the floor shows one: the rich-text markup of the UI, in world units.
    engine::Entity& tag = world.CreateEntity("PriceTag", &scene);
    tag.GetTransform().SetPosition({0, 0.82f, 0});
    auto& price = tag.AddComponent<engine::RichTextRenderer>(
        "Unlock <sprite=\"SpriteAsset\" name=\"SpriteAsset_2\"> <color=#FDAF2F>1.5a</color>");
    price.SetFontSize(0.3f);

    auto& left = AddText(world, scene, "left edge", {-2.45f, 0.28f}, 0.2f, kTitleColor);
    left.SetAlignment(engine::TextRenderer::Align::Left);
    left.SetBold(false);
    auto& right = AddText(world, scene, "right edge", {2.45f, 0.28f}, 0.2f, kTitleColor);
    right.SetAlignment(engine::TextRenderer::Align::Right);
    right.SetBold(false);
}

// Rich UI labels on a panel over the lower half: reference pixels, 0 at the screen's centre.
void BuildUiText(engine::World& world, engine::Scene& scene) {
    engine::UiCanvas& canvas = AddCanvas(world, scene).Canvas();
    engine::UiRect& panel = AddNode(canvas.Root(), "Panel", {0, -470}, {1020, 900});
    panel.Add<engine::UiImage>().SetColour(kPanelColor);

    AddLabel(panel, "<color=#9F98C8>UI LABELS</color>", {0, 400}, {960, 50}, 30);
    const struct {
        const char* markup;
        float top;  // from the panel's centre, reference pixels
        float height;
        float fontSize;
    } lines[] = {
        {"<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\"> x1.25K    <sprite=\"SpriteAsset\" "
         "name=\"SpriteAsset_1\"> 350",
         360, 90, 64},
        {"Earn <color=#FDAF2F>x2 money</color> for <color=#7FD8FF>30s</color>", 262, 70, 44},
        {"<color=#FDAF2F>Gold, <b>bold <color=#FF6B6B>red</color>, bold</b>, gold</color>, plain", 186, 70,
         40},
        {"<size=150%>Big</size> normal <size=28>small</size> <size=70%>smaller</size>", 110, 80, 44},
        {"First line<br>second line\\nthird line", 22, 150, 40},
        {"Collect <sprite=3> and <sprite=5>, blend <sprite=4> and <sprite=6>", -140, 80, 44},
        {"A long sentence wraps at the width of its box, so the text of a popup never runs off its panel.",
         -230, 120, 38},
        {"<b>x3.5a</b>   <color=#7FD8FF>+1.2b</color>   <color=#FF6B6B>-950</color>", -362, 70, 48},
    };
    for (const auto& line : lines) {
        AddLabel(panel, line.markup, {0, line.top - line.height / 2}, {920, line.height}, line.fontSize);
    }
}
}  // namespace

// Text as the game writes it: world text in sizes, outlines and alignments over the scene, a
// rich-text price tag in the world, and rich UI labels with inline sprites, colour tags (nested), size tags,
// line breaks and wrapping.
void BuildText(engine::World& world, engine::Scene& scene) {
    AddCamera(world, scene, kBackground);
    AddHeading(world, scene, "Text", "world text above, rich UI labels below");
    BuildWorldText(world, scene);
    BuildUiText(world, scene);
}

}  // namespace quill::app::sandbox
