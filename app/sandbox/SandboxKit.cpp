/*
 * Builds the pieces the sandbox scenes share: camera, sprites, world text and UI nodes, each
 * placed and sized in one call. The world helpers create a named entity in the given scene, set
 * its transform and attach one component, while the UI helpers hang nodes under an existing
 * parent. Most return a reference to what they made, so a caller can go on to adjust colour,
 * outline or sorting order. WrapName stands apart as pure string work.
 */
#include "app/sandbox/SandboxKit.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Ui.h"

namespace quill::app::sandbox {

namespace {
// Headings draw over everything else of a sandbox.
constexpr int kHeadingOrder = 10000;
}  // namespace

engine::Camera2D& AddCamera(engine::World& world, engine::Scene& scene, engine::Color background) {
    auto& camera = world.CreateEntity("Camera", &scene).AddComponent<engine::Camera2D>();
    camera.SetOrthographicSize(kViewHalfHeight);
    camera.SetBackground(background);
    return camera;
}

engine::SpriteRenderer& AddSprite(engine::World& world, engine::Scene& scene, std::string_view sprite,
                                  engine::Vec2 position, float scale) {
    engine::Entity& entity = world.CreateEntity(std::string(sprite), &scene);
    entity.GetTransform().SetPosition(engine::Vec3(position));
    entity.GetTransform().SetLocalScale({scale, scale, 1});
    return entity.AddComponent<engine::SpriteRenderer>(sprite);
}

engine::TextRenderer& AddText(engine::World& world, engine::Scene& scene, std::string text,
                              engine::Vec2 position, float size, engine::Color color) {
    engine::Entity& entity = world.CreateEntity("Text", &scene);
    entity.GetTransform().SetPosition(engine::Vec3(position));
    auto& renderer = entity.AddComponent<engine::TextRenderer>(std::move(text));
    renderer.SetFontSize(size);
    renderer.SetColor(color);
    return renderer;
}

void AddHeading(engine::World& world, engine::Scene& scene, std::string title, std::string subtitle) {
    // Both lines hang from the top edge of the view: with a half height of 4.8 the title is placed
    // at y = 4.44 and the subtitle at 4.06, so content placed higher than about 3.9 runs into
    // them.
    auto& heading = AddText(world, scene, std::move(title), {0, kViewHalfHeight - 0.36f}, 0.42f, kTitleColor);
    heading.SetOutline(0.035f, kInkColor);
    heading.SetSortingOrder(kHeadingOrder);
    auto& line = AddText(world, scene, std::move(subtitle), {0, kViewHalfHeight - 0.74f}, 0.17f, kTitleColor);
    line.SetBold(false);
    line.SetOutline(0.02f, kInkColor);
    line.SetSortingOrder(kHeadingOrder);
}

engine::UiCanvasComponent& AddCanvas(engine::World& world, engine::Scene& scene) {
    engine::Entity& entity = world.CreateEntity("Canvas", &scene);
    return entity.AddComponent<engine::UiCanvasComponent>(engine::Vec2(1080, 1920), 0.0f);
}

engine::UiRect& AddNode(engine::UiRect& parent, std::string name, engine::Vec2 position, engine::Vec2 size) {
    engine::UiRect& node = parent.AddChild(std::move(name));
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

engine::UiLabel& AddLabel(engine::UiRect& parent, std::string markup, engine::Vec2 position,
                          engine::Vec2 size, float fontSize) {
    engine::UiRect& node = AddNode(parent, "Label", position, size);
    auto& label = node.Add<engine::UiLabel>(std::move(markup));
    label.SetFontSize(fontSize);
    return label;
}

// Lengths count bytes, and the underscore stays at the end of the first line. Either line may
// still exceed `maxChars`, so a caller with a fixed width has to check the result, as AddCell does
// by shrinking its label.
std::string WrapName(std::string_view name, size_t maxChars) {
    if (name.size() <= maxChars) return std::string(name);
    // Of the breaks after an underscore, the one that leaves the longer line shortest.
    size_t best = std::string_view::npos;
    size_t bestLonger = name.size();
    for (size_t i = name.find('_'); i != std::string_view::npos && i + 1 < name.size();
         i = name.find('_', i + 1)) {
        // For "Monster_Caramel_Golden" (22 characters) with a limit of 15, the first break gives 8
        // and 14, the second 16 and 6, so 14 beats 16 and the name splits before "Caramel". On a
        // tie the strict comparison keeps the earlier break.
        const size_t longer = std::max(i + 1, name.size() - i - 1);
        if (longer < bestLonger) {
            best = i + 1;
            bestLonger = longer;
        }
    }
    if (best == std::string_view::npos) return std::string(name);
    return std::string(name.substr(0, best)) + "\n" + std::string(name.substr(best));
}

}  // namespace quill::app::sandbox
