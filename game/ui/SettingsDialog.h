#pragma once

#include <memory>

#include "game/ui/PopupBase.h"

namespace engine {
class AnimatorController;
class Scene;
class UiToggle;
class World;
}  // namespace engine

namespace quill {

class QuillGameButton;

/// The settings dialog: three switches — music, sound effects, vibration — each showing on or
/// off and bound to the hub's mute switches (which the audio manager keeps in the preference
/// store), a home button that fades to the main menu, and a close button. The switches read the
/// hub's state each time the dialog opens. Needs a live hub while open.
class SettingsDialog : public PopupBase {
  public:
    /// Over the HUD (10) and the panels (20, 30).
    static constexpr int kSortOrder = 40;
    static constexpr const char* kHomeScene = "3.MainMenu";
    static constexpr engine::Vec2 kBoardSize{440, 470};
    /// Layout units of the board that the home button's row takes.
    static constexpr float kHomeRowHeight = 110;

    // --- Scene ---------------------------------------------------------------------------
    /// On means the feature plays: music heard, effects heard, vibration felt.
    engine::UiToggle* ToggleMusic_ = nullptr;
    engine::UiToggle* ToggleSound_ = nullptr;
    engine::UiToggle* ToggleVibration_ = nullptr;
    QuillGameButton* BtnHome_ = nullptr;
    QuillGameButton* BtnClose_ = nullptr;

    /// The dialog on a canvas entity "SettingsDialog" of `scene`, closed, animated by `panel` (the
    /// "panel" controller; without one it opens and closes at once). Makes the scene's popup
    /// manager when there is none; open the dialog through it (`PopupManager::Instance()->Open`).
    static SettingsDialog& Build(engine::World& world, engine::Scene& scene,
                                 std::shared_ptr<const engine::AnimatorController> panel = nullptr);

    /// The home button is pointless where home already is.
    void SetHomeShown(bool shown);

    void SetMusicOn(bool on);
    void SetSoundOn(bool on);
    void SetVibrationOn(bool on);
    /// Fades to the main menu.
    void GoHome();

  protected:
    void OnOpen() override;
};

}  // namespace quill
