/*
 * Builds the settings dialog in code and links its switches to the hub's mute state. Build makes
 * the frame, adds the dialog to it, and has BuildBoard fill the board and store the controls on
 * the dialog. From then on state flows two ways: OnOpen copies the hub's mute flags into the
 * switches, and a changed switch calls a setter that writes back to the hub. The hub speaks of
 * muting and the switches of playing, so the value is inverted in both directions.
 */
#include "game/ui/SettingsDialog.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiToggle.h"
#include "game/core/GM.h"
#include "game/ui/PopupManager.h"
#include "game/ui/QuillGameButton.h"
#include "game/ui/SceneFade.h"
#include "game/ui/UiBuilder.h"

namespace quill {

namespace {

using ui::Image;
using ui::Place;
using ui::Stretch;

// kBoard and kDark below hold the same values: one fills the board, the other colours the
// lettering on the gold button and the switch faces.
const engine::Color kBoard = engine::Color(0.10f, 0.07f, 0.16f, 1);
const engine::Color kRow = engine::Color(0.18f, 0.14f, 0.26f, 1);
const engine::Color kGold = engine::Color::FromBytes(0xFD, 0xAF, 0x2F);
const engine::Color kOn = engine::Color::FromBytes(0x5B, 0xD1, 0x6E);
const engine::Color kOff = engine::Color(0.35f, 0.33f, 0.40f, 1);
const engine::Color kClose = engine::Color::FromBytes(0xE5, 0x53, 0x3D);
const engine::Color kDark = engine::Color(0.10f, 0.07f, 0.16f, 1);

engine::UiLabel& Label(engine::UiRect& node, const std::string& text, float size, engine::TextAlign align,
                       engine::Color colour = engine::Color::White()) {
    auto& label = node.Add<engine::UiLabel>(text);
    label.SetFontSize(size);
    label.SetAlign(align);
    label.SetColour(colour);
    label.SetWrap(false);
    return label;
}

/// One side of a switch: its colour, its word and the knob at the far end from the word.
void SwitchFace(engine::UiRect& face, engine::Color colour, const char* word, bool knobRight) {
    Image(face, "White_Square", colour);
    const engine::Vec2 side = knobRight ? engine::Vec2(1, 0.5f) : engine::Vec2(0, 0.5f);
    const engine::Vec2 other = knobRight ? engine::Vec2(0, 0.5f) : engine::Vec2(1, 0.5f);
    // The offsets point inwards from the chosen edge, hence the sign change: -5 from the right
    // edge for ON, 5 from the left for OFF.
    Place(face, "Knob", side, {knobRight ? -5.0f : 5.0f, 0}, {42, 42}).Add<engine::UiImage>("White_Circle");
    Label(Place(face, "Text", other, {knobRight ? 10.0f : -10.0f, 0}, {60, 40}), word, 22,
          knobRight ? engine::TextAlign::MiddleLeft : engine::TextAlign::MiddleRight, kDark);
}

/// A row with its name on the left and an on/off switch on the right; returns the switch.
engine::UiToggle& SwitchRow(engine::UiRect& board, const char* name, const char* title, float y) {
    engine::UiRect& row = Place(board, name, {0.5f, 1}, {0, y}, {392, 64});
    Image(row, "White_Square", kRow);
    Label(Place(row, "Title", {0, 0.5f}, {18, 0}, {220, 44}), title, 26, engine::TextAlign::MiddleLeft);
    engine::UiRect& track = Place(row, "Switch", {1, 0.5f}, {-10, 0}, {124, 50});
    auto& toggle = track.Add<engine::UiToggle>();
    SwitchFace(Stretch(track, "Off"), kOff, "OFF", false);
    engine::UiRect& on = Stretch(track, "On");
    SwitchFace(on, kOn, "ON", true);
    // Only the On face is given to the toggle as its checkmark. Both faces fill the same track,
    // and Off is added first so that On lies over it.
    toggle.SetCheckmark(&on);
    // The click sound follows the change, so turning the effects off is silent and on is heard.
    toggle.AddOnValueChanged([](bool) {
        if (GM::Ins()) GM::PlaySoundOneShot(GameEnum::UISoundType::BasicButton);
    });
    return toggle;
}

/// Runs `action` on the dialog while it lives.
template <class Action>
auto On(SettingsDialog& dialog, Action action) {
    // The weak reference keeps a late event from reaching a destroyed dialog. The open argument
    // list lets one wrapper serve both kinds of callback: a switch passes its bool, the home
    // button passes nothing.
    return [self = engine::WeakRef<SettingsDialog>(&dialog), action](auto... args) {
        if (SettingsDialog* live = self.Get()) action(*live, args...);
    };
}

void BuildBoard(SettingsDialog& dialog, engine::UiRect& board) {
    Image(board, "White_Square", kBoard);
    Label(Place(board, "Title", {0.5f, 1}, {0, -18}, {300, 56}), "Settings", 38,
          engine::TextAlign::MiddleCenter, kGold);
    engine::UiRect& close = Place(board, "BtnClose", {1, 1}, {-12, -12}, {56, 56});
    Image(close, "White_Circle", kClose);
    dialog.BtnClose_ = &dialog.AddCloseButton(close);
    Label(Stretch(close, "Label"), "X", 30, engine::TextAlign::MiddleCenter);

    // Rows are 64 high and 80 apart, which leaves 16 between them; a further row has to keep that
    // step and needs a taller kBoardSize.
    dialog.ToggleMusic_ = &SwitchRow(board, "Music", "Music", -100);
    dialog.ToggleSound_ = &SwitchRow(board, "Sound", "Sound effects", -180);
    dialog.ToggleVibration_ = &SwitchRow(board, "Vibration", "Vibration", -260);
    dialog.ToggleMusic_->SetOnValueChanged(On(dialog, [](SettingsDialog& d, bool on) { d.SetMusicOn(on); }));
    dialog.ToggleSound_->SetOnValueChanged(On(dialog, [](SettingsDialog& d, bool on) { d.SetSoundOn(on); }));
    dialog.ToggleVibration_->SetOnValueChanged(
        On(dialog, [](SettingsDialog& d, bool on) { d.SetVibrationOn(on); }));

    engine::UiRect& home = Place(board, "BtnHome", {0.5f, 0}, {0, 26}, {240, 72});
    Image(home, "White_Square", kGold);
    dialog.BtnHome_ = &QuillGameButton::AddTo(home, On(dialog, [](SettingsDialog& d) { d.GoHome(); }));
    Label(Stretch(home, "Label"), "Home", 32, engine::TextAlign::MiddleCenter, kDark);
}

}  // namespace

SettingsDialog& SettingsDialog::Build(engine::World& world, engine::Scene& scene,
                                      std::shared_ptr<const engine::AnimatorController> panel) {
    // The popup manager is made sure of first, because the finished dialog is meant to be opened
    // through it.
    PopupManager::Ensure(world, scene);
    const Frame frame = BuildFrame(world, scene, "SettingsDialog", kSortOrder, kBoardSize, std::move(panel));
    auto& dialog = frame.Entity->AddComponent<SettingsDialog>();
    dialog.Bind(*frame.Screen, frame.Animator);
    // Filled last: the controls are stored on the dialog and their callbacks refer to it, so the
    // component has to exist by now.
    BuildBoard(dialog, *frame.Board);
    return dialog;
}

void SettingsDialog::SetHomeShown(bool shown) {
    // BtnHome_ is null until BuildBoard has run; the call then does nothing.
    if (!BtnHome_) return;
    engine::UiRect& home = BtnHome_->Node();
    home.SetActive(shown);
    // Without the button the board ends under the switches.
    home.Parent()->SetSizeDelta(shown ? kBoardSize : kBoardSize - engine::Vec2(0, kHomeRowHeight));
}

// Without a hub the switches keep what they last showed. With one, a muted feature shows as off.
// The `false` arguments matter: a notification would send the values straight back through the
// setters and play the click sound.
void SettingsDialog::OnOpen() {
    if (!GM::Ins()) return;
    // Read without notifying: opening the dialog changes no switch.
    ToggleMusic_->SetIsOn(!GM::IsBackGroundMute(), false);
    ToggleSound_->SetIsOn(!GM::IsOneShotMute(), false);
    ToggleVibration_->SetIsOn(!GM::IsVibrationMute(), false);
}

void SettingsDialog::SetMusicOn(bool on) {
    if (!GM::Ins()) return;
    // On means audible, so it maps to the unmute call; the sound and vibration setters below
    // follow the same pattern.
    on ? GM::UnMuteMusic() : GM::MuteMusic();
}

void SettingsDialog::SetSoundOn(bool on) {
    if (!GM::Ins()) return;
    on ? GM::UnMuteSFX() : GM::MuteSFX();
}

void SettingsDialog::SetVibrationOn(bool on) {
    if (!GM::Ins()) return;
    on ? GM::UnMuteVibration() : GM::MuteVibration();
}

void SettingsDialog::GoHome() {
    // The result is dropped on purpose of the flow: a second press during a fade gets false and
    // changes nothing. The fade lives on a persistent entity, so it carries on after this dialog's
    // scene is gone.
    SceneFade::Of(GetWorld()).FadeToScene(kHomeScene);
}

}  // namespace quill
