#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {
class Camera2D;
class Entity;
class Scene;
class SpriteRenderer;
class TextRenderer;
class UiCanvasComponent;
class UiLabel;
class UiRect;
class World;
}  // namespace engine

namespace quill::app::sandbox {

/// The sandboxes' view: 100 screen pixels per world unit on the 960-pixel-high portrait window,
/// so atlas sprites (100 pixels per unit) show at their painted size. The view is 5.4 x 9.6 world
/// units, centred on the origin.
inline constexpr float kViewHalfHeight = 4.8f;
inline constexpr float kViewHalfWidth = 2.7f;

/// Colours shared by the sandboxes, so they read as one set.
inline constexpr engine::Color kTitleColor = engine::Color::FromBytes(0xFF, 0xF4, 0xD6);
inline constexpr engine::Color kInkColor = engine::Color::FromBytes(0x3A, 0x26, 0x1C);
inline constexpr engine::Color kAccentColor = engine::Color::FromBytes(0xFD, 0xAF, 0x2F);

/// A camera at the origin showing the sandbox view, cleared to `background`.
engine::Camera2D& AddCamera(engine::World& world, engine::Scene& scene, engine::Color background);

/// A root entity at `position` (world units) drawing the atlas sprite `sprite`.
engine::SpriteRenderer& AddSprite(engine::World& world, engine::Scene& scene, std::string_view sprite,
                                  engine::Vec2 position, float scale = 1.0f);

/// A root entity at `position` with centred world text; `size` is the em height in world units.
engine::TextRenderer& AddText(engine::World& world, engine::Scene& scene, std::string text,
                              engine::Vec2 position, float size,
                              engine::Color color = engine::Color::White());

/// The sandbox's name across the top of the view, outlined so it reads on any background, and a
/// smaller line under it saying what to look at.
void AddHeading(engine::World& world, engine::Scene& scene, std::string title, std::string subtitle);

/// The game's canvas: 1080 x 1920 reference pixels matched on width (half scale in the window),
/// on an entity of its own. The canvas lives as long as that entity.
engine::UiCanvasComponent& AddCanvas(engine::World& world, engine::Scene& scene);

/// A child of `parent` at `position` (reference pixels from the parent's centre, y up) of `size`.
engine::UiRect& AddNode(engine::UiRect& parent, std::string name, engine::Vec2 position, engine::Vec2 size);

/// A node of `size` at `position` showing `markup` at `fontSize` reference pixels.
engine::UiLabel& AddLabel(engine::UiRect& parent, std::string markup, engine::Vec2 position,
                          engine::Vec2 size, float fontSize);

/// `name` as it stands when it has at most `maxChars` characters, else in two lines broken after
/// the underscore that leaves the longer line shortest (a name without one stays whole).
std::string WrapName(std::string_view name, size_t maxChars);

}  // namespace quill::app::sandbox
