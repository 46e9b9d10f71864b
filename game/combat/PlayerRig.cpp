/*
 * Puts a playable chef together from separately built parts. BuildChefGraphic and BuildSword hang
 * child entities on the chef and return plain pointers to them; the caller copies those into a
 * Chef, and Build ties them to the PlayerController, then creates the joystick input and the
 * camera rig. The stats and the weapon's poses come from files, and a failed read is logged
 * without stopping the build. The joystick and camera entities stay inactive until their
 * components have been given the pointers they need.
 */
#include "game/combat/PlayerRig.h"

#include <cassert>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/combat/CameraFollow2D.h"
#include "game/combat/CameraShake.h"
#include "game/combat/InputManager.h"
#include "game/combat/PlayerController.h"
#include "game/combat/PlayerStatDatabase.h"
#include "game/combat/VitualJoystick.h"
#include "game/combat/Weapon.h"
#include "game/combat/WeaponConfig.h"
#include "game/factory/ChefAnimationController.h"
#include "game/factory/ChefController.h"

namespace quill {

namespace {

// The default-constructed value is the fallback. PlayerStatDatabase::Load assigns its output only
// after all six keys have passed, so after a failure this still returns hp 100, atk 10 and the
// other defaults, never a mix of file and default values.
PlayerStatDatabase LoadStats(const PlayerRig::Options& options) {
    PlayerStatDatabase stats;
    if (!options.LoadStats) return stats;
    const std::filesystem::path file =
        options.StatsFile.empty() ? PlayerStatDatabase::DefaultFile() : options.StatsFile;
    if (const engine::JsonResult result = PlayerStatDatabase::Load(file, stats); !result) {
        engine::Log::Error("The player stats could not be loaded, the defaults are used: " + result.error);
    }
    return stats;
}

// Returns the first circle that is not a trigger, or null when the chef has none. Asking for just
// any CircleCollider could yield a trigger, which would then be taken for the chef's solid shape.
engine::CircleCollider* SolidCircle(engine::Entity& chef) {
    std::vector<engine::CircleCollider*> circles;
    chef.GetComponents(circles);
    for (engine::CircleCollider* circle : circles) {
        if (!circle->IsTrigger()) return circle;
    }
    return nullptr;
}

// Needs a non-null Root. The other parts are copied as they are, null included, and the links back
// to the player are made only for the parts that exist.
PlayerController& WirePlayer(const PlayerRig::Chef& chef, const PlayerRig::Options& options) {
    engine::Entity& root = *chef.Root;
    PlayerController* player = root.GetComponent<PlayerController>();
    if (!player) player = &root.AddComponent<PlayerController>();
    player->rb = root.GetComponent<engine::Body>();
    // The velocity is set every physics step; damping would only make the chef slower than its
    // speed stat.
    if (player->rb) player->rb->SetLinearDamping(0);
    player->PhysicCollision_ = SolidCircle(root);
    player->graphic = chef.Graphic;
    player->SpriteRenderer_ = chef.Sprite;
    player->SpriteWeapon_ = chef.WeaponSprite;
    player->sword = chef.Sword;
    player->AnimController_ = chef.Anim;
    if (chef.Anim) chef.Anim->MainController_ = player;
    // A ChefController_ assigned earlier is kept; the lookup only fills an empty field and may
    // itself find nothing.
    if (!player->ChefController_) player->ChefController_ = root.GetComponent<ChefController>();
    if (chef.Weapon) chef.Weapon->player = player;
    // The stats go into the controller's own field first, because Init is handed that field. Init
    // also comes after all the wiring above, so it runs on a controller whose body, sprites and
    // sword are already set.
    player->playerStatDatabase = LoadStats(options);
    player->Init(player->playerStatDatabase);
    return *player;
}

WeaponConfig LoadWeapon(const PlayerRig::SwordOptions& options) {
    WeaponConfig config;
    if (!options.LoadConfig) return config;
    const std::filesystem::path file =
        options.ConfigFile.empty() ? WeaponConfig::DefaultFile() : options.ConfigFile;
    if (const engine::JsonResult result = WeaponConfig::Load(file, config); !result) {
        engine::Log::Error("The weapon could not be loaded, the defaults are used: " + result.error);
    }
    return config;
}

// The image belongs to the node; BuildJoystick takes the address of the returned reference, so the
// node has to live as long as the joystick uses it.
engine::UiImage& Image(engine::UiRect& node, const char* sprite, engine::Vec2 size) {
    node.SetSizeDelta(size);
    auto& image = node.Add<engine::UiImage>(sprite);
    // Presses over the pad fall through to the touch area, which handles them.
    image.SetRaycastTarget(false);
    return image;
}

// Builds the tree canvas root, TouchArea, Pad, Knob, while the canvas and joystick components sit
// on `holder`. The holder must be inactive here, since the joystick's fields are filled only after
// it has been added.
VitualJoystick& BuildJoystick(engine::Entity& holder, const PlayerRig::Options& options) {
    auto& canvas = holder.AddComponent<engine::UiCanvasComponent>(options.ReferenceResolution,
                                                                  options.MatchWidthOrHeight);
    canvas.SetSortOrder(options.CanvasSortOrder);

    // The touch area: the whole screen below the HUD's top bar, pivot at its centre.
    engine::UiRect& area = canvas.Canvas().Root().AddChild("TouchArea");
    area.SetStretch();
    // On a stretched node the size delta is relative to the parent, so -130 makes the area 130
    // shorter than the screen. Moving it down by half of that puts the whole gap at the top: with
    // a height of 960 the area is 830 high and centred 65 below the middle, its lower edge still
    // on the screen's.
    area.SetSizeDelta(engine::Vec2(0, -options.TouchAreaTopInset));
    area.SetAnchoredPosition(engine::Vec2(0, -options.TouchAreaTopInset / 2));
    // Fully transparent, but it keeps its raycast target, unlike the pad and knob: this image is
    // there to receive presses, not to be seen.
    auto& touch = area.Add<engine::UiImage>();
    touch.SetColour(engine::Color::Clear());

    engine::UiRect& pad = area.AddChild("Pad");
    // The pad is placed from the area's centre, so the resting height is converted from the bottom
    // edge: 960 - 130 = 830, and -415 + 300 = -115, which is 300 above the bottom at the reference
    // height.
    const float areaHeight = options.ReferenceResolution.y - options.TouchAreaTopInset;
    pad.SetAnchoredPosition(engine::Vec2(0, -areaHeight / 2 + options.PadRestHeight));
    engine::UiRect& knob = pad.AddChild("Knob");

    auto& joystick = holder.AddComponent<VitualJoystick>();
    joystick.TouchArea_ = &touch;
    joystick.BackGroundImage_ = &Image(pad, "Joystick_Base", engine::Vec2(options.PadSize, options.PadSize));
    joystick.JoyStickImage_ = &Image(knob, "Joystick_Knob", engine::Vec2(options.KnobSize, options.KnobSize));
    joystick.ShowOnUntouch_ = options.ShowOnUntouch;
    return joystick;
}

}  // namespace

PlayerRig::Rig PlayerRig::Build(engine::World& world, engine::Scene& scene, const Chef& chef,
                                engine::Camera2D& camera) {
    return Build(world, scene, chef, camera, Options{});
}

PlayerRig::Rig PlayerRig::Build(engine::World& world, engine::Scene& scene, const Chef& chef,
                                engine::Camera2D& camera, const Options& options) {
    // A precondition for the caller: asserts are compiled out when NDEBUG is defined, and
    // WirePlayer dereferences Root at once.
    assert(chef.Root && "the chef is built before its rig");
    Rig rig;
    rig.Player = &WirePlayer(chef, options);

    // Built inactive so that every field is wired when the components wake.
    engine::Entity& input = world.CreateEntity("Joystick", &scene);
    input.SetActive(false);
    rig.Joystick = &BuildJoystick(input, options);
    rig.Input = &input.AddComponent<InputManager>();
    rig.Input->joystick = rig.Joystick;
    input.SetActive(true);

    engine::Entity& cameraEntity = camera.GetEntity();
    engine::Entity& cameraRig = world.CreateEntity("CameraRig", &scene);
    cameraRig.SetActive(false);
    // The position is copied before the camera goes under the rig, because from then on the
    // camera's place depends on the rig's. With its local position zeroed afterwards, the camera
    // starts where it stood.
    cameraRig.GetTransform().SetPosition(cameraEntity.GetTransform().Position());
    cameraEntity.GetTransform().SetParent(&cameraRig.GetTransform(), false);
    cameraEntity.GetTransform().SetLocalPosition(engine::Vec3::Zero());
    // Shake and follow sit on different transforms, the camera's and its parent's, so a position
    // written to one does not overwrite the other. A CameraShake already on the camera is reused
    // rather than doubled.
    rig.Shake = cameraEntity.GetComponent<CameraShake>();
    if (!rig.Shake) rig.Shake = &cameraEntity.AddComponent<CameraShake>();
    rig.Camera = &cameraRig.AddComponent<CameraFollow2D>();
    rig.Camera->MainCam_ = &camera;
    rig.Camera->target = chef.Root;
    rig.Camera->offset = options.CameraOffset;
    rig.CameraRig = &cameraRig;
    cameraRig.SetActive(true);
    return rig;
}

PlayerRig::ChefGraphic PlayerRig::BuildChefGraphic(
    engine::Entity& chef, std::shared_ptr<const engine::AnimatorController> controller,
    const std::string& sprite, int order) {
    ChefGraphic out;
    out.Graphic = &chef.CreateChild("Graphic");
    engine::Entity& body = out.Graphic->CreateChild("Body");
    out.Sprite = &body.AddComponent<engine::SpriteRenderer>(sprite);
    out.Sprite->SetSortingOrder(order);
    // Without a controller no Animator is added and MainAnimator_ stays null. The condition is
    // evaluated before the move empties `controller`.
    engine::Animator* animator =
        controller ? &body.AddComponent<engine::Animator>(std::move(controller)) : nullptr;
    // MainController_ is left alone here; WirePlayer sets it once this pointer reaches Build as
    // Chef::Anim.
    out.Anim = &body.AddComponent<ChefAnimationController>();
    out.Anim->MainSprite_ = out.Sprite;
    out.Anim->MainAnimator_ = animator;
    return out;
}

PlayerRig::Sword PlayerRig::BuildSword(engine::World& world, engine::Entity& chef) {
    return BuildSword(world, chef, SwordOptions{});
}

PlayerRig::Sword PlayerRig::BuildSword(engine::World& world, engine::Entity& chef,
                                       const SwordOptions& options) {
    const WeaponConfig config = LoadWeapon(options);
    Sword out;
    out.Pivot = &chef.CreateChild("Sword");
    out.Pivot->GetTransform().SetLocalPosition(options.PivotPosition);
    engine::Entity& node = out.Pivot->CreateChild("Weapon");
    out.Node = &node;
    node.GetTransform().SetLocalPosition(options.HiltPosition);
    // Hidden until a monster zone shows it.
    node.GetTransform().SetLocalRotation(config.HideQuaternion_);
    node.GetTransform().SetLocalScale(engine::Vec3::Zero());

    out.Sprite = &node.AddComponent<engine::SpriteRenderer>(options.Sprite);
    out.Sprite->SetSortingOrder(options.SortingOrder);
    out.Trigger = &node.AddComponent<engine::BoxCollider>(options.TriggerSize);
    out.Trigger->SetTrigger(true);
    out.Trigger->SetOffset(options.TriggerOffset);
    out.Sound = &node.AddComponent<engine::AudioSource>();
    out.Sound->SetLoop(true);

    out.Weapon = &node.AddComponent<Weapon>();
    out.Weapon->ShowQuaternion_ = config.ShowQuaternion_;
    out.Weapon->HideQuaternion_ = config.HideQuaternion_;
    out.Weapon->ShowScale_ = config.ShowScale_;
    out.Weapon->WeaponSound_ = out.Sound;
    engine::AudioSystem& audio = world.Service<engine::AudioSystem>();
    // The configuration's clip count is the bound, so the weapon's WeaponClip_ needs at least as
    // many slots. Clip i goes to slot i, which keeps the order of the configuration.
    for (size_t i = 0; i < config.WeaponClip_.size(); ++i)
        out.Weapon->WeaponClip_[i] = audio.Clip(config.WeaponClip_[i]);
    // Null when the chef has no PlayerController yet. Build sets the link again after finding or
    // adding one, provided the weapon is passed in Chef::Weapon.
    out.Weapon->player = chef.GetComponent<PlayerController>();
    if (ChefController* controller = chef.GetComponent<ChefController>()) controller->Weapon_ = &node;
    return out;
}

// Static state is not tied to an entity, so it can carry over from one level or test to the next
// unless it is reset here.
void PlayerRig::ResetClassState() {
    VitualJoystick::ResetClassState();
    CameraFollow2D::ResetClassState();
    InputManager::ResetClassState();
    CameraShake::ResetClassState();
}

}  // namespace quill
