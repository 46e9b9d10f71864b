/*
 * Checks the helper that gives a button or toggle a sound, by counting how often the silent device
 * was asked for a clip. The widgets sit on the fixture's own canvas and are operated by direct
 * calls. The first two tests build no hub; the last one does, because it mutes through GM.
 */
#include "game/audio/PlaySoundOnClick.h"

#include <gtest/gtest.h>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiToggle.h"
#include "tests/game/audio/AudioFixture.h"

namespace quill {
namespace {

class PlaySoundOnClickTest : public test::AudioFixture {
  protected:
    int Heard(const char* clip) { return Device().CountPlayed(clip); }

    engine::UiCanvas canvas;
};

TEST_F(PlaySoundOnClickTest, AButtonClickPlaysTheSoundBesideItsOwnActions) {
    engine::UiRect& node = canvas.Root().AddChild("Button");
    auto& button = node.Add<engine::UiButton>();
    int clicks = 0;
    button.AddOnClick([&clicks] { ++clicks; });
    PlaySoundOnClick::AddTo(node, "click");

    button.Click();
    button.Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Heard("click"), 2);
}

TEST_F(PlaySoundOnClickTest, EveryChangeOfAToggleSoundsUnlessToggleSoundIsOff) {
    engine::UiRect& loud = canvas.Root().AddChild("Loud");
    auto& toggle = loud.Add<engine::UiToggle>();
    PlaySoundOnClick::AddTo(loud, "pop");
    // The owner's action, set after the sound, is kept alongside it.
    std::vector<bool> values;
    toggle.SetOnValueChanged([&values](bool on) { values.push_back(on); });

    toggle.SetIsOn(true);
    toggle.SetIsOn(true);  // no change, no sound
    toggle.SetIsOn(false);
    // Three calls but two changes, so the owner's action and the sound must each have run twice.
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_EQ(Heard("pop"), 2);

    engine::UiRect& quiet = canvas.Root().AddChild("Quiet");
    auto& silentToggle = quiet.Add<engine::UiToggle>();
    PlaySoundOnClick::AddTo(quiet, "blip", false);
    silentToggle.SetIsOn(true);
    EXPECT_EQ(Heard("blip"), 0);
}

TEST_F(PlaySoundOnClickTest, NothingPlaysWhileTheHubMutesSoundEffects) {
    // The hub has to exist before GM::MuteSFX is called, and it must hold the manager that plays
    // the sound.
    BuildHub(Install());
    engine::UiRect& node = canvas.Root().AddChild("Button");
    auto& button = node.Add<engine::UiButton>();
    PlaySoundOnClick::AddTo(node, "close");

    GM::MuteSFX();
    button.Click();
    EXPECT_EQ(Heard("close"), 0);
    GM::UnMuteSFX();
    button.Click();
    // A count of 1 shows that the click made while muted was dropped and not held back for later.
    EXPECT_EQ(Heard("close"), 1);
}

}  // namespace
}  // namespace quill
