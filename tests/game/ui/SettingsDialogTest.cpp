/*
 * Checks that the settings switches survive into a second run, and that the menu, the level and
 * the dialog are joined by screen fades. The first test creates a Session per run and hands the
 * preference store from one to the next, resetting the class-wide run state in between. The scene
 * tests register both scenes on the fixture's world and follow fades by time: one fade length to
 * black, where the scene changes, and one more back to clear. Layout checks and rendered pictures
 * cover a portrait and a landscape screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/AnimationLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlTextCache.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiToggle.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/AudioManager.h"
#include "game/core/Constant.h"
#include "game/core/GM.h"
#include "game/core/PreferenceService.h"
#include "game/core/SceneManager.h"
#include "game/factory/ProductZoneController.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SceneFade.h"
#include "game/ui/SettingsDialog.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/support/GoldenImage.h"

namespace quill {
namespace {

using test::TestWorld;
using test::UiTaps;

// Path from the canvas root to the dialog's board; node names are appended directly, hence the
// slash at the end.
constexpr const char* kBoard = "Screen/SafeArea/Board/";

// Uses EXPECT rather than ASSERT because a fatal assertion can only be used in a function
// returning void. The caller keeps the library; the controller comes back as shared ownership.
std::shared_ptr<const engine::AnimatorController> PanelClip(engine::AnimationLibrary& library) {
    EXPECT_TRUE(library.LoadFile((ContentDir() / "anim" / "panel.json").string()));
    return library.Controller("panel");
}

/// One run of the game on its own world: the audio manager (keeping its switches in the
/// preference store it is given), the hub and the settings dialog.
class Session {
  public:
    explicit Session(engine::Preferences prefs) {
        // The store goes in before the audio manager and the hub are set up, so that they start
        // with the mute state saved in it.
        world->Service<PreferenceService>().Install(std::move(prefs));
        world->Service<engine::UiSystem>().SetScreenSize({540, 960});
        AudioConfig audioConfig;
        EXPECT_TRUE(AudioConfig::LoadShipped(audioConfig).ok);
        HubBuilder::Options options;
        options.audio = &AudioManager::Install(world.Get(), std::move(audioConfig));
        CoreContent content;
        EXPECT_TRUE(CoreContent::Load(ContentDir(), content).ok);
        HubBuilder::Build(world.Get(), std::move(content), std::move(options));
        dialog = &SettingsDialog::Build(world.Get(), world->ActiveScene(), PanelClip(library));
    }

    void Open() {
        PopupManager::Instance()->Open(*dialog);
        // Lets the entry clip finish, so that taps meet the board at its rest size.
        taps.Seconds(0.4);
    }
    engine::UiRect& Node(const std::string& path) {
        engine::UiRect* node = taps.Node("SettingsDialog", kBoard + path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    engine::Preferences TakePrefs() {
        engine::Preferences prefs = engine::Preferences::InMemory();
        // Swapping leaves an empty in-memory store behind, so the session still has a usable store
        // while it is torn down.
        std::swap(prefs, world->Service<PreferenceService>().Prefs());
        return prefs;
    }
    // A running total since the session began, not the count since the last call.
    int Clicks() { return world->Service<engine::AudioSystem>().Silent()->CountPlayed("click"); }

    TestWorld world;
    // Holds a reference to the world, so the world has to be declared before it.
    UiTaps taps{world};
    engine::AnimationLibrary library;
    SettingsDialog* dialog = nullptr;
};

// Ties together what one switch touches: its row on the board, its preference key, the mute query
// and the dialog's toggle. Pointers to members let the same table serve the dialog of any session.
struct Switch {
    const char* row;
    const char* key;
    bool (*isMute)();
    engine::UiToggle* SettingsDialog::*toggle;
};
// The order matters to the click count in the test below: Music is switched while effects are
// still audible, and Sound is switched off before Vibration is tapped.
const Switch kSwitches[] = {
    {"Music", Constant::Pre_SoundBackgroundMute, &GM::IsBackGroundMute, &SettingsDialog::ToggleMusic_},
    {"Sound", Constant::Pre_SoundOneShotMute, &GM::IsOneShotMute, &SettingsDialog::ToggleSound_},
    {"Vibration", Constant::Pre_VibrationMute, &GM::IsVibrationMute, &SettingsDialog::ToggleVibration_},
};

using SettingsDialogTest = test::UiFixture;

TEST_F(SettingsDialogTest, EachSwitchSetsTheHubsMuteStateAndTheNextRunStartsWithIt) {
    engine::Preferences prefs = engine::Preferences::InMemory();
    {
        Session first(std::move(prefs));
        first.Open();
        // On means not muted, so an empty store starts with everything audible.
        for (const Switch& s : kSwitches) EXPECT_TRUE((first.dialog->*s.toggle)->IsOn()) << s.row;

        int clicks = 0;
        for (const Switch& s : kSwitches) {
            SCOPED_TRACE(s.row);
            first.taps.Tap(first.Node(std::string(s.row) + "/Switch"));
            EXPECT_TRUE(s.isMute());
            EXPECT_FALSE((first.dialog->*s.toggle)->IsOn());
            EXPECT_TRUE(first.Node(std::string(s.row) + "/Switch/Off").ActiveInHierarchy());
            EXPECT_FALSE(first.Node(std::string(s.row) + "/Switch/On").ActiveInHierarchy());
            // The default of -1 tells a key that was never written from a stored 0.
            EXPECT_EQ(PreferenceService::Of(first.world.Get()).GetInt(s.key, -1), 1);
            // The click follows the change: heard while effects are on, not once they are off.
            clicks += s.isMute == &GM::IsBackGroundMute ? 1 : 0;
            // Expected totals are 1, 1, 1: muting the music clicks, muting the effects silences
            // its own click, and the vibration switch comes after that.
            EXPECT_EQ(first.Clicks(), clicks);
        }
        first.taps.Tap(first.Node("BtnClose"));
        first.taps.Seconds(0.3);
        EXPECT_FALSE(first.dialog->IsOpen());

        // Opened again, the switches show the state as it is now; music goes back on.
        first.Open();
        for (const Switch& s : kSwitches) EXPECT_FALSE((first.dialog->*s.toggle)->IsOn()) << s.row;
        first.taps.Tap(first.Node("Music/Switch"));
        EXPECT_FALSE(GM::IsBackGroundMute());
        EXPECT_EQ(PreferenceService::Of(first.world.Get()).GetInt(Constant::Pre_SoundBackgroundMute, -1), 0);
        // Taken while the session is alive; the store then outlives it. The assignment also makes
        // prefs usable again after the earlier move.
        prefs = first.TakePrefs();
    }
    // The mute queries are static functions, so the run state is reset between the sessions. What
    // the next run knows must then come from the preferences.
    Reset();
    Session next(std::move(prefs));
    // Checked before the dialog is opened, so the state has to come from the start of the run and
    // not from the switches.
    EXPECT_FALSE(GM::IsBackGroundMute());
    EXPECT_TRUE(GM::IsOneShotMute());
    EXPECT_TRUE(GM::IsVibrationMute());
    next.Open();
    EXPECT_TRUE(next.dialog->ToggleMusic_->IsOn());
    EXPECT_FALSE(next.dialog->ToggleSound_->IsOn());
    EXPECT_FALSE(next.dialog->ToggleVibration_->IsOn());
}

// Adds the two scenes to the hub's world under the names the game requests. The tests can then
// load them directly or reach them through buttons and fades.
class SceneFlowTest : public test::UiFixture {
  protected:
    void SetUp() override {
        BuildHub();
        world->RegisterScene(game::kMainMenuSceneName, game::BuildMainMenuScene);
        world->RegisterScene(game::kGameplaySceneName, game::BuildGameplayScene);
    }
    // A missing node is recorded as a failure and replaced by the root of the first canvas,
    // because a reference cannot be null. The test goes on and can report further problems.
    engine::UiRect& Menu(const std::string& path) {
        engine::UiRect* node = taps.Node("MainMenu", "SafeArea/" + path);
        if (node) return *node;
        ADD_FAILURE() << "no menu node " << path;
        return world->FindFirst<engine::UiCanvasComponent>()->Canvas().Root();
    }
    // Looked up at each call rather than stored, since changing the scene replaces the dialog
    // along with everything else in it.
    SettingsDialog& Dialog() { return *world->FindFirst<SettingsDialog>(); }
    /// Draws one frame with the CPU renderer at the size of `screen` and keeps it as a PNG in the
    /// test's temporary folder.
    engine::Image Shoot(engine::Vec2 screen, const std::string& name) {
        std::unique_ptr<engine::RasterRenderDevice> device =
            engine::RasterRenderDevice::Create({engine::RasterRenderOptions::Target::Offscreen,
                                                static_cast<int>(screen.x), static_cast<int>(screen.y), 1});
        if (!device) {
            ADD_FAILURE() << "no CPU render device";
            return {};
        }
        // The render system gets a plain pointer, while the device belongs to this function. It
        // has to be detached again before returning, or the next frame would draw to a destroyed
        // device.
        world->Service<engine::RenderSystem>().SetDevice(device.get());
        // Draws the picture, but also advances the world by 1/70 s, so running animations move on
        // a little.
        Frame();
        engine::Image shot = device->ReadPixels();
        const std::string path = ::testing::TempDir() + name;
        EXPECT_TRUE(shot.SavePng(path));
        std::cout << "screenshot: " << path << "\n";
        world->Service<engine::RenderSystem>().SetDevice(nullptr);
        return shot;
    }
    /// The portrait pictures are goldens too, where the text face is installed.
    static void ExpectGolden(const engine::Image& shot, engine::Vec2 screen, const std::string& name) {
        // A width other than 540 is left uncompared, as is a machine without the font, whose text
        // would differ from the stored picture. The reference folder is found next to this source
        // file.
        if (screen.x != 540 || engine::SdlTextCache::FindFontFile(true).empty()) return;
        test::ExpectMatchesGolden(shot, std::filesystem::path(__FILE__).parent_path() / "golden" / name);
    }

    engine::AnimationLibrary library;
};

TEST_F(SceneFlowTest, TheHomeButtonFadesToTheMenuWhosePlayButtonFadesBackToTheLevel) {
    world->LoadScene(game::kGameplaySceneName);
    Frame();
    // This component exists only in the level, so finding it tells which scene is loaded.
    ASSERT_NE(world->FindFirst<ProductZoneController>(), nullptr);
    SettingsDialog& settings = SettingsDialog::Build(world.Get(), world->ActiveScene(), PanelClip(library));
    PopupManager::Instance()->Open(settings);
    Seconds(0.4);
    Shoot(kScreen, "settings_over_level.png");

    Tap(*taps.Node("SettingsDialog", std::string(kBoard) + "BtnHome"));
    SceneFade& fade = SceneFade::Of(world.Get());
    EXPECT_TRUE(fade.IsFading());
    Seconds(SceneFade::kFadeSeconds / 2);
    // Halfway to black the alpha is near 0.5. The wide range allows for the frames used by the tap
    // and for rounding the wait up to whole frames.
    EXPECT_GT(fade.Alpha(), 0.3f);
    EXPECT_LT(fade.Alpha(), 0.7f);
    EXPECT_NE(world->FindFirst<ProductZoneController>(), nullptr)
        << "the level stays until the screen is black";
    // The second half brings the screen to black, with 0.05 s to spare for the scene change
    // itself. The fade back to clear takes another full length after that.
    Seconds(SceneFade::kFadeSeconds / 2 + 0.05);
    EXPECT_EQ(world->FindFirst<ProductZoneController>(), nullptr);
    EXPECT_EQ(GM::SceneManager().Requests().back(), game::kMainMenuSceneName);
    Seconds(SceneFade::kFadeSeconds);
    EXPECT_FALSE(fade.IsFading());
    EXPECT_EQ(fade.Alpha(), 0);

    // The title's colour tag is markup, never shown.
    const engine::UiLabel& title = *Menu("Title").Get<engine::UiLabel>();
    // A single run shows that the tag was consumed as formatting: the text is left bare and the
    // colour sits on the run.
    ASSERT_EQ(title.Runs().size(), 1u);
    EXPECT_EQ(title.Runs()[0].text, "Quill");
    EXPECT_EQ(title.Runs()[0].colour, engine::Color::FromHex("#FDAF2F"));

    // The menu's settings open the dialog without its home button.
    Tap(Menu("BtnSettings"));
    EXPECT_TRUE(Dialog().IsOpen());
    // The button is still in the tree but switched off, and the path lookup finds it all the same.
    EXPECT_FALSE(taps.Node("SettingsDialog", std::string(kBoard) + "BtnHome")->ActiveSelf());
    Seconds(0.4);
    Tap(*taps.Node("SettingsDialog", std::string(kBoard) + "BtnClose"));
    Seconds(0.3);
    EXPECT_FALSE(Dialog().IsOpen());

    Tap(Menu("BtnPlay"));
    EXPECT_TRUE(fade.IsFading());
    Seconds(SceneFade::kFadeSeconds + 0.05);
    EXPECT_NE(world->FindFirst<ProductZoneController>(), nullptr);
    EXPECT_EQ(GM::SceneManager().Requests().back(), game::kGameplaySceneName);
    Seconds(SceneFade::kFadeSeconds);
    EXPECT_FALSE(fade.IsFading());
    // The menu's canvas went with its scene, so the lookup by entity name comes back empty.
    EXPECT_EQ(taps.Node("MainMenu", "SafeArea"), nullptr);
}

TEST_F(SceneFlowTest, WhileTheScreenFadesTapsReachNothingAndASecondFadeIsRefused) {
    world->LoadScene(game::kMainMenuSceneName);
    Frame();
    SceneFade& fade = SceneFade::Of(world.Get());
    // Fading to the scene that is already loaded is accepted; what gets a request refused is
    // another fade still running.
    ASSERT_TRUE(fade.FadeToScene(game::kMainMenuSceneName));
    EXPECT_FALSE(fade.FadeToScene(game::kGameplaySceneName));
    Frame();
    // The button exists and is hit in the right place, so the closed dialog shows that the fade
    // swallows the tap.
    Tap(Menu("BtnSettings"));
    EXPECT_FALSE(Dialog().IsOpen());
    // Out and back in take one fade length each, hence the factor of two.
    Seconds(2 * SceneFade::kFadeSeconds + 0.05);
    EXPECT_FALSE(fade.IsFading());
    // An unregistered name is refused before anything starts: the name is logged and the screen
    // does not go dark.
    EXPECT_FALSE(fade.FadeToScene("5.NoSuchScene"));
    EXPECT_TRUE(log.Contains("5.NoSuchScene"));
    EXPECT_FALSE(fade.IsFading());
}

TEST_F(SceneFlowTest, TheMenuAndTheDialogAreWholeOnAPortraitPhoneAndInALandscapeWindow) {
    world->LoadScene(game::kMainMenuSceneName);
    Frame();
    const engine::Vec2 screens[] = {{540, 960}, {1280, 720}};
    for (const engine::Vec2 screen : screens) {
        const std::string size =
            std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
        SCOPED_TRACE(size);
        world->Service<engine::UiSystem>().SetScreenSize(screen);
        // The new size reaches the layout with the next frame; rectangles read earlier would still
        // belong to the old size.
        Frame();
        const engine::Rect whole(0, 0, screen.x, screen.y);
        // All four edges are compared, and a node that just touches the border still passes.
        auto inside = [&whole](const engine::UiRect& node) {
            const engine::Rect r = node.ScreenRect();
            return r.x >= whole.x && r.y >= whole.y && r.Max().x <= whole.Max().x &&
                   r.Max().y <= whole.Max().y;
        };
        for (const char* node : {"Title", "BtnPlay", "BtnSettings"}) EXPECT_TRUE(inside(Menu(node))) << node;
        // Allows less than one unit of overlap for rounding: with the settings button starting at
        // 600, the play button has to end before 601.
        EXPECT_LT(Menu("BtnPlay").ScreenRect().Max().y, Menu("BtnSettings").ScreenRect().y + 1)
            << "no overlap";
        ExpectGolden(Shoot(screen, "main_menu_" + size + ".png"), screen, "main_menu.png");

        Tap(Menu("BtnSettings"));
        Seconds(0.5);
        EXPECT_TRUE(inside(*taps.Node("SettingsDialog", "Screen/SafeArea/Board")));
        // One switch flipped, so the pictures show both faces (off here, on again at the next size).
        Tap(*taps.Node("SettingsDialog", std::string(kBoard) + "Sound/Switch"));
        // The saved file carries the size in its name, while the reference has none, as only the
        // portrait picture is compared.
        ExpectGolden(Shoot(screen, "settings_" + size + ".png"), screen, "settings_dialog.png");
        // Closes the dialog and waits out its clip, so the next size starts from the bare menu.
        Dialog().Close();
        Seconds(0.3);
    }
}

}  // namespace
}  // namespace quill
