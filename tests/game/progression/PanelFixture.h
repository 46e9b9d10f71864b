#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Constant.h"
#include "game/core/DataManager.h"
#include "game/core/LevelConfig.h"
#include "game/core/PlayerData.h"
#include "game/core/PreferenceService.h"
#include "game/core/SilentAudioService.h"
#include "game/progression/BlenderPanelController.h"
#include "game/progression/MissionContent.h"
#include "game/progression/TaskPanelController.h"
#include "game/scenes/ProgressionPanels.h"
#include "tests/game/factory/ProductZoneFixture.h"

namespace quill::test {

/// The level controller of the factory fixture (hub from the shipped content, HUD labels) with
/// the real progression panels built from the shipped missions file and panel clips, wired into
/// it, on a 540 x 960 screen with a camera. Buttons are pressed as a player does: a pointer press
/// and, next frame, its release at the button's place, through `engine::Input`.
class PanelFixture : public ProductZoneFixture {
  protected:
    static constexpr engine::Vec2 kScreen{540, 960};

    void SetUp() override {
        BuildHub(ShippedContent());
        PlayerData::SetOnTutorial(1);
        world->Service<engine::UiSystem>().SetScreenSize(kScreen);
        camera = &world->CreateEntity("Main Camera");
        camera->AddComponent<engine::Camera2D>();
        BuildZone();
        engine::AnimationLibrary clips;
        ASSERT_TRUE(clips.LoadFile((ContentDir() / "anim" / "panel.json").string()));
        MissionContent content;
        const engine::JsonResult loaded =
            MissionContent::Load(MissionContent::DefaultFile(), DataManager::CurrentLeveConfig(), content);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        // The HUD's task bar: background, hint, claim marker.
        engine::UiRect& bar = canvas->Root().AddChild("RewardBar");
        hintBar.Background = &bar.Add<engine::UiImage>("RewardBar_Off");
        hintBar.Text = &bar.AddChild("Hint").Add<engine::UiLabel>();
        hintBar.Noti = &bar.AddChild("Noti");
        hintBar.Noti->SetActive(false);
        panels = ProgressionPanels::Build(world.Get(), world->ActiveScene(), clips.Controller("panel"),
                                          content, hintBar);
        ProgressionPanels::Wire(panels, *zone);
        for (engine::Entity** effect : {&zone->UpgradeMoney_, &zone->UpgradeDiamond_}) {
            *effect = &world->CreateEntity("UpgradeEffect");
            (*effect)->SetActive(false);
        }
        panels.tasks.Panel->Camera_ = camera;
        world.Tick();
    }

    engine::Input& Input() { return world->Service<engine::Input>(); }
    void Frame() {
        world.Tick();
        Input().EndFrame();
    }
    void Tap(engine::Vec2 at) {
        Input().PushPointer({0, engine::PointerEvent::Phase::Down, at});
        Frame();
        Input().PushPointer({0, engine::PointerEvent::Phase::Up, at});
        Frame();
    }
    void Tap(const engine::UiRect* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->ActiveInHierarchy()) << node->Name() << " is hidden";
        Tap(node->ScreenRect().Center());
    }
    /// Shows a panel and lets its opening animation finish.
    void Open(UpgradePanelController& panel) {
        panel.Show();
        world.TickSeconds(0.5);
    }

    LevelUpgradeData& Record() { return PlayerData::CurrentLevelUpdateData(); }
    SilentAudioService& Audio() { return *world->FindFirst<SilentAudioService>(); }
    int Played(GameEnum::UISoundType sound) {
        const auto& shots = Audio().OneShots();
        return static_cast<int>(std::count(shots.begin(), shots.end(), sound));
    }
    engine::Preferences& Prefs() { return PreferenceService::Of(world.Get()); }
    /// The record stored under "PlayerData", or "" when none is.
    std::string Stored() {
        return Prefs().Has(Constant::Pre_PlayerData) ? Prefs().GetString(Constant::Pre_PlayerData)
                                                     : std::string();
    }
    static std::string TextOf(const engine::UiLabel* label) { return label ? label->Text() : "<none>"; }

    engine::Entity* camera = nullptr;
    ProgressionPanels::HintBar hintBar;
    ProgressionPanels::Built panels;
};

}  // namespace quill::test
