#pragma once

#include <array>
#include <memory>

namespace engine {
class AnimatorController;
class Scene;
class UiImage;
class UiLabel;
class UiRect;
class World;
}  // namespace engine

namespace quill {

class BlenderPanelController;
class DeskPanelController;
class FactoryMissionController;
class PopupBonusController;
class ProductZoneController;
class TaskPanelController;
struct MissionContent;
struct ProgressionTexts;

/// The progression panels' views for a portrait phone screen (laid out on a 540 x 960 reference,
/// matched half way between width and height, and still whole in a 1280 x 720 window): the machine
/// and cash-desk upgrade panels, the task panel with its focus area, the bonus popup, and the star
/// tasks' controller with the HUD's hint bar.
///
/// Each panel is one canvas entity of its own (sort order 20; a "SafeArea" child fitted to the
/// safe area) carrying an animator on the "panel" clips that moves the panel's board, and the
/// panel's controller with every text and button wired. Panels start hidden; showing a panel's
/// controller shows it. The machine and desk boards sit in the upper half of the screen, clear of
/// the joystick, so the chef can walk off the pad and close them.
class ProgressionPanels {
  public:
    struct Machine {
        BlenderPanelController* Panel = nullptr;
        engine::UiRect* BtnUpPrice = nullptr;
        engine::UiRect* BtnUpProductionTime = nullptr;
        engine::UiRect* BtnClose = nullptr;
    };
    struct Desk {
        DeskPanelController* Panel = nullptr;
        engine::UiRect* BtnUpPaymentTime = nullptr;
        /// The hire-cashier button, named "BtnUpCashierAmount".
        engine::UiRect* HireButton = nullptr;
        /// The tutorial pointer group: hand, hint, ring (children 0, 1, 2), hidden.
        engine::UiRect* Pointer = nullptr;
        engine::UiRect* BtnClose = nullptr;
    };
    struct TaskRow {
        engine::UiRect* BtnComplete = nullptr;
        engine::UiRect* BtnFind = nullptr;
    };
    struct Tasks {
        TaskPanelController* Panel = nullptr;
        /// Rows 0 cash desk, 1..3 lines 1..3.
        std::array<TaskRow, 4> Rows{};
        engine::UiRect* BtnClose = nullptr;
        /// The full-screen tap area, on a canvas entity of its own ("TaskFocus", always up).
        engine::UiRect* FocusBg = nullptr;
    };
    struct Bonus {
        PopupBonusController* Popup = nullptr;
        engine::UiRect* BtnWatch = nullptr;
        engine::UiRect* BtnClose = nullptr;
    };
    struct Missions {
        FactoryMissionController* Controller = nullptr;
    };
    /// The HUD's task bar that the star tasks write their hint on (any part may be missing).
    struct HintBar {
        engine::UiImage* Background = nullptr;
        engine::UiLabel* Text = nullptr;
        /// Shown while a star can be claimed.
        engine::UiRect* Noti = nullptr;
    };
    struct Built {
        Machine machine;
        Desk desk;
        Tasks tasks;
        Bonus bonus;
        Missions missions;
    };

    using Clips = std::shared_ptr<const engine::AnimatorController>;

    /// Every panel, and the star tasks writing on `bar`.
    static Built Build(engine::World& world, engine::Scene& scene, const Clips& panelClips,
                       const MissionContent& content, const HintBar& bar);

    static Machine BuildMachinePanel(engine::World& world, engine::Scene& scene, const Clips& panelClips,
                                     const ProgressionTexts& texts);
    static Desk BuildDeskPanel(engine::World& world, engine::Scene& scene, const Clips& panelClips,
                               const ProgressionTexts& texts);
    static Tasks BuildTaskPanel(engine::World& world, engine::Scene& scene, const Clips& panelClips,
                                const ProgressionTexts& texts);
    static Bonus BuildBonusPopup(engine::World& world, engine::Scene& scene, const Clips& panelClips,
                                 const ProgressionTexts& texts);
    /// The star tasks' controller (on an entity "FactoryMission", enabled once wired to `bar`, so
    /// its first check runs now) with the tasks of `content`; the bar's pictures are "RewardBar_On"
    /// with a star to claim and "RewardBar_Off" without.
    static Missions BuildMissions(engine::World& world, engine::Scene& scene, const MissionContent& content,
                                  const HintBar& bar);

    /// Gives the level controller the panels, the popup and the star tasks, and the popup the
    /// HUD's bonus badge (the parent of the controller's bonus amount).
    static void Wire(const Built& built, ProductZoneController& zone);
};

}  // namespace quill
