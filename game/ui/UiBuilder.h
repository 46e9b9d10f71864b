#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/ui/TextAlign.h"

namespace engine {
class UiImage;
class UiLabel;
class UiRect;
}  // namespace engine

/// The few steps every screen built in code repeats: placing nodes, stretching them over their
/// parent, putting an image or a label on them. Layout units are the canvas's reference pixels.
namespace quill::ui {

/// A new child of `parent` anchored at one point of it (0..1 each way), its pivot there too,
/// `position` away from that point, `size` big.
engine::UiRect& Place(engine::UiRect& parent, const std::string& name, engine::Vec2 anchor,
                      engine::Vec2 position, engine::Vec2 size);
/// A new child covering `parent`.
engine::UiRect& Stretch(engine::UiRect& parent, const std::string& name);
/// An image of `sprite` tinted `colour` on `node`.
engine::UiImage& Image(engine::UiRect& node, const std::string& sprite, engine::Color colour);
/// An empty label on `node`.
engine::UiLabel& Label(engine::UiRect& node, float size, engine::TextAlign align,
                       engine::Color colour = engine::Color::White());

}  // namespace quill::ui
