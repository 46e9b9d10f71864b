#pragma once

#include <gtest/gtest.h>

#include "engine/anim/AnimationLibrary.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/CameraFollow2D.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/InputManager.h"
#include "game/combat/PlayerController.h"
#include "game/combat/PlayerRig.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/ContentDir.h"
#include "game/core/PlayerData.h"
#include "game/factory/ChefAnimationController.h"
#include "game/tutorial/TutorialController.h"
#include "tests/game/factory/ProductZoneFixture.h"

namespace quill::test {

/// A level with the chef steered through the real rig: the chef (tagged "Player", dynamic body,
/// solid circle, the content's "chef" animation, a weapon sprite and sword pivot) at the origin,
/// the joystick canvas on a 540 x 960 screen (one screen pixel per reference pixel), the input
/// manager over the world's `engine::Input`, and the camera rig. The player has finished the
/// tutorial unless a test says otherwise before `BuildLevel`.
class MovementFixture : public ProductZoneFixture {
  protected:
    static constexpr engine::Vec2 kScreen{540, 960};
    /// Where the touch area's pivot (its centre) is on screen: it spans y 130..960.
    static constexpr engine::Vec2 kAreaCentre{270, 545};

    void SetUp() override {
        BuildHub(ShippedContent());
        PlayerData::SetOnTutorial(1);
    }

    /// Builds the level and runs it through the camera's opening second when `skipOpening`.
    void BuildLevel(bool skipOpening = true) {
        ASSERT_TRUE(library.LoadFile((ContentDir() / "anim" / "chef.json").string()));
        world->Service<engine::UiSystem>().SetScreenSize(kScreen);
        BuildZone([this](ProductZoneController& z) {
            engine::Entity& tutorialEntity = world->CreateEntity("Tutorial");
            tutorial = &tutorialEntity.AddComponent<TutorialController>();
            hand = &tutorialEntity.CreateChild("Hand");
            tutorial->ObjHand_ = hand;
            // Steps that only talk, as many as the level's: the components move them on.
            tutorial->ListStep_.resize(10);
            hint = &tutorialEntity.CreateChild("Hint");
            tutorial->ListStep_[1].ObjTutorial_ = hint;
            z.TutorialController_ = tutorial;
            caramelZone = &world->CreateEntity("ZoneCaramel").AddComponent<EnemyZone>();
            caramelZone->Id_ = 2;
            z.ZoneEnemyCaramel_ = caramelZone;
        });
        BuildChef();
        camera = &world->CreateEntity("Main Camera").AddComponent<engine::Camera2D>();
        rig = PlayerRig::Build(world.Get(), world->ActiveScene(), chefParts, *camera);
        player = rig.Player;
        if (skipOpening) {
            ASSERT_TRUE(world.TickUntil([] { return !ProductZoneController::OnStartPhase_; }, 200));
        }
    }

    void BuildChef() {
        engine::Entity& chef = world->CreateEntity("Chef");
        chef.SetTag("Player");
        body = &chef.AddComponent<engine::Body>(engine::BodyType::Dynamic);
        solid = &chef.AddComponent<engine::CircleCollider>(0.3f);
        const PlayerRig::ChefGraphic graphic =
            PlayerRig::BuildChefGraphic(chef, library.Controller("chef"), "Chef", 0);
        engine::Entity& sword = chef.CreateChild("Sword");
        chefParts.Root = &chef;
        chefParts.Graphic = graphic.Graphic;
        chefParts.Sprite = graphic.Sprite;
        chefParts.WeaponSprite = &sword.AddComponent<engine::SpriteRenderer>("Sword");
        chefParts.Sword = &sword;
        chefParts.Anim = graphic.Anim;
    }

    engine::Input& Input() { return world->Service<engine::Input>(); }

    /// One frame with a pointer event of the mouse at `screen` (pixels, y down).
    void Pointer(engine::PointerEvent::Phase phase, engine::Vec2 screen) {
        Input().PushPointer({0, phase, screen});
        world.Tick();
        Input().EndFrame();
    }
    void Press(engine::Vec2 screen) { Pointer(engine::PointerEvent::Phase::Down, screen); }
    void Drag(engine::Vec2 screen) { Pointer(engine::PointerEvent::Phase::Drag, screen); }
    void Release(engine::Vec2 screen) { Pointer(engine::PointerEvent::Phase::Up, screen); }

    /// Runs frames until `steps` more physics steps have run.
    void StepPhysics(int steps) {
        const uint64_t target = world->GetTime().FixedStepCount() + static_cast<uint64_t>(steps);
        world.TickUntil([&] { return world->GetTime().FixedStepCount() >= target; });
    }

    engine::Vec3 ChefPosition() const { return chefParts.Root->GetTransform().Position(); }
    float Facing() const { return chefParts.Graphic->GetTransform().LocalScale().x; }
    engine::UiRect& Pad() const { return rig.Joystick->BackGroundImage_->Node(); }
    engine::UiRect& Knob() const { return rig.Joystick->JoyStickImage_->Node(); }

    engine::AnimationLibrary library;
    PlayerRig::Chef chefParts;
    PlayerRig::Rig rig;
    PlayerController* player = nullptr;
    engine::Body* body = nullptr;
    engine::CircleCollider* solid = nullptr;
    engine::Camera2D* camera = nullptr;
    TutorialController* tutorial = nullptr;
    /// Step 1's extra object.
    engine::Entity* hint = nullptr;
    engine::Entity* hand = nullptr;
    EnemyZone* caramelZone = nullptr;
};

}  // namespace quill::test
