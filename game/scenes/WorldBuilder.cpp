/*
 * Small helpers that create world-space nodes and hang renderers on them, each returning what it
 * made so that a builder can go on configuring it.
 */
#include "game/scenes/WorldBuilder.h"

#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace quill::world {

engine::Vec3 At(const std::vector<float>& xy) {
    // Both elements are read unchecked, so the vector must hold at least two; any further ones are
    // ignored.
    return {xy[0], xy[1], 0};
}

engine::Entity& Child(engine::Entity& parent, const char* name, engine::Vec3 local) {
    engine::Entity& child = parent.CreateChild(name);
    child.GetTransform().SetLocalPosition(local);
    return child;
}

engine::SpriteRenderer& Sprite(engine::Entity& entity, const std::string& sprite, int order) {
    auto& renderer = entity.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

engine::TextRenderer& Text(engine::Entity& entity, const std::string& text, float size, int order) {
    auto& label = entity.AddComponent<engine::TextRenderer>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBold(true);
    label.SetOutline(0.04f);
    label.SetSortingOrder(order);
    return label;
}

}  // namespace quill::world
