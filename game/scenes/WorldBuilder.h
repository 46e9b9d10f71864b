#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec3.h"

namespace engine {
class Entity;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

/// The steps the level's builders repeat for world-space objects: a layout position, a child at a
/// local offset, a sprite or an outlined label with its drawing order. Units are world units.
namespace quill::world {

/// A layout's [x, y] as a point on the floor (z 0).
engine::Vec3 At(const std::vector<float>& xy);
/// A new child of `parent` at `local`.
engine::Entity& Child(engine::Entity& parent, const char* name, engine::Vec3 local);
/// A sprite renderer of `sprite` drawn at `order`.
engine::SpriteRenderer& Sprite(engine::Entity& entity, const std::string& sprite, int order);
/// A bold, outlined label of `size` world units drawn at `order`.
engine::TextRenderer& Text(engine::Entity& entity, const std::string& text, float size, int order);

}  // namespace quill::world
