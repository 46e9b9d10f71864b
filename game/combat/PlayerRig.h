#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {
class AnimatorController;
class AudioSource;
class BoxCollider;
class Camera2D;
class Entity;
class Scene;
class SpriteRenderer;
class World;
}  // namespace engine

namespace quill {

class CameraFollow2D;
class CameraShake;
class ChefAnimationController;
class InputManager;
class PlayerController;
class VitualJoystick;
class Weapon;

/// Puts the player's steering together for a level: the chef's movement, the on-screen joystick
/// with the input manager, and the camera rig that follows the chef. The scene builder makes the
/// chef and the camera and then calls `Build`; tests use it the same way.
class PlayerRig {
  public:
    /// The chef's sprite root as `BuildChefGraphic` makes it.
    struct ChefGraphic {
        /// Facing root (x scale +1 or -1), a child of the chef.
        engine::Entity* Graphic = nullptr;
        /// The chef's sprite, on the animated child of `Graphic`.
        engine::SpriteRenderer* Sprite = nullptr;
        /// On the same child as the sprite and the animator; it squeezes `Graphic` when it turns.
        ChefAnimationController* Anim = nullptr;
    };

    /// The chef as the scene builder made it.
    struct Chef {
        /// Tagged "Player", with a dynamic `engine::Body` and a solid `engine::CircleCollider` of
        /// its own (not a trigger). A `PlayerController` on it is used, or one is added.
        engine::Entity* Root = nullptr;
        /// The sprite root turned by facing; may be null.
        engine::Entity* Graphic = nullptr;
        /// Drawn by height; either may be null.
        engine::SpriteRenderer* Sprite = nullptr;
        engine::SpriteRenderer* WeaponSprite = nullptr;
        /// The sword pivot; may be null.
        engine::Entity* Sword = nullptr;
        /// The sword's `Weapon`, handed the chef's target list; may be null.
        quill::Weapon* Weapon = nullptr;
        /// Needed for fence jumps (the jump is its animation); may be null.
        ChefAnimationController* Anim = nullptr;
    };

    /// The chef's sword as `BuildSword` makes it.
    struct Sword {
        /// "Sword", a child of the chef at its hand: the pivot the chef turns toward its last
        /// direction (`PlayerRig::Chef::Sword`).
        engine::Entity* Pivot = nullptr;
        /// "Weapon", a child of the pivot out along its x axis: the `Weapon` with its trigger
        /// (attached to the chef's body), its sprite and its audio source. The chef's received
        /// items fly to it (`ChefController::Weapon_`).
        engine::Entity* Node = nullptr;
        quill::Weapon* Weapon = nullptr;
        /// Drawn by the chef's height (`PlayerRig::Chef::WeaponSprite`).
        engine::SpriteRenderer* Sprite = nullptr;
        engine::BoxCollider* Trigger = nullptr;
        engine::AudioSource* Sound = nullptr;
    };

    struct SwordOptions {
        /// The pivot's place on the chef (its hand) and the blade's hilt out from it along the
        /// pivot's x axis, world units.
        engine::Vec3 PivotPosition{0, 0.55f, 0};
        engine::Vec3 HiltPosition{0.25f, 0, 0};
        std::string Sprite = "Sword";
        /// Drawing order until the chef's height sets it.
        int SortingOrder = 4001;
        /// The area the blade hits, in the blade's own frame (the blade points along its +y):
        /// size and centre, world units. Scale does not change it: the hidden sword still touches.
        engine::Vec2 TriggerSize{0.5f, 0.85f};
        engine::Vec2 TriggerOffset{0, 0.5f};
        /// The poses and clips: read from `ConfigFile` (empty: the shipped file), or the
        /// built-in defaults without `LoadConfig`.
        bool LoadConfig = true;
        std::filesystem::path ConfigFile;
    };

    struct Options {
        /// The joystick canvas's reference size and match (like the HUD's) and its draw order:
        /// below the HUD's 10, so HUD buttons take presses over it.
        engine::Vec2 ReferenceResolution{540, 960};
        float MatchWidthOrHeight = 0.5f;
        int CanvasSortOrder = 5;
        /// Reference pixels at the top of the screen left to the HUD's top bar; the touch area is
        /// the rest of the screen.
        float TouchAreaTopInset = 130;
        /// Pad and knob sizes, and the pad's resting height above the bottom of the screen
        /// (its centre), reference pixels.
        float PadSize = 180;
        float KnobSize = 84;
        float PadRestHeight = 300;
        bool ShowOnUntouch = true;
        /// Added to the chef's x and y by the camera.
        engine::Vec3 CameraOffset;
        /// The chef's base stats: read from `StatsFile` (empty: the shipped file), or the
        /// built-in defaults without `LoadStats`.
        bool LoadStats = true;
        std::filesystem::path StatsFile;
    };

    /// What `Build` made or wired. Every pointer belongs to the scene.
    struct Rig {
        PlayerController* Player = nullptr;
        InputManager* Input = nullptr;
        VitualJoystick* Joystick = nullptr;
        /// On the new root "CameraRig"; the camera's entity is moved under it.
        CameraFollow2D* Camera = nullptr;
        /// On the camera's entity.
        CameraShake* Shake = nullptr;
        engine::Entity* CameraRig = nullptr;
    };

    /// Wires the chef's `PlayerController` (stats from `options.StatsFile`: an unreadable file is
    /// logged as an error naming the file and the field, and the defaults are used; its
    /// `ChefController_` from the chef when unset; the sword's `Weapon` to it), builds the
    /// joystick canvas and the input manager in `scene`, and the camera rig around `camera`.
    /// Call it once the chef is built and before the first frame of the level; the level
    /// controller must exist (its physics-step list paces the camera's opening).
    static Rig Build(engine::World& world, engine::Scene& scene, const Chef& chef, engine::Camera2D& camera,
                     const Options& options);
    /// `Build` with the default options.
    static Rig Build(engine::World& world, engine::Scene& scene, const Chef& chef, engine::Camera2D& camera);

    /// A sprite root for the chef: `chef` → "Graphic" → "Body" holding the sprite `sprite`, an
    /// animator with `controller` (the content controller "chef"; none: no animator) and a
    /// `ChefAnimationController`. Sorting order `order` until the chef's height sets it.
    static ChefGraphic BuildChefGraphic(engine::Entity& chef,
                                        std::shared_ptr<const engine::AnimatorController> controller,
                                        const std::string& sprite, int order);

    /// The chef's sword on `chef` (see `Sword`), hidden (scale 0, the hidden pose) until a monster
    /// zone shows it. The weapon's clips come from the world's audio library. When the chef has
    /// a `ChefController`, its `Weapon_` becomes the sword's node. Hand `Pivot`, `Sprite` and
    /// `Weapon` to `Build` through `Chef`. An unreadable configuration is logged as an error
    /// naming the file and the field, and the defaults are used.
    static Sword BuildSword(engine::World& world, engine::Entity& chef, const SwordOptions& options);
    static Sword BuildSword(engine::World& world, engine::Entity& chef);

    /// The class-wide state of the movement classes (joystick lock, camera lock, singletons).
    static void ResetClassState();
};

}  // namespace quill
