/*
 * Creates child nodes and puts graphics on them, returning references so that the caller can set
 * up more.
 */
#include "game/ui/UiBuilder.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

namespace quill::ui {

engine::UiRect& Place(engine::UiRect& parent, const std::string& name, engine::Vec2 anchor,
                      engine::Vec2 position, engine::Vec2 size) {
    engine::UiRect& node = parent.AddChild(name);
    node.SetAnchors(anchor, anchor);
    // Sharing the anchor's point makes `position` the gap between matching corners: anchor (1, 1)
    // with position (-20, -10) puts the top right corner 20 units in and 10 down from the
    // parent's.
    node.SetPivot(anchor);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

engine::UiRect& Stretch(engine::UiRect& parent, const std::string& name) {
    engine::UiRect& node = parent.AddChild(name);
    node.SetStretch();
    return node;
}

engine::UiImage& Image(engine::UiRect& node, const std::string& sprite, engine::Color colour) {
    auto& image = node.Add<engine::UiImage>(sprite);
    image.SetColour(colour);
    return image;
}

engine::UiLabel& Label(engine::UiRect& node, float size, engine::TextAlign align, engine::Color colour) {
    auto& label = node.Add<engine::UiLabel>();
    label.SetFontSize(size);
    label.SetAlign(align);
    label.SetColour(colour);
    return label;
}

}  // namespace quill::ui
