/*
 * Builds a scene that plays the effect clips in turn over music, with buttons to switch the tune
 * and mute it. BuildAudio creates the texts and the speaker sprite, then passes them to a
 * ClipPlayer on the speaker's entity, whose endless sequence drives them once it starts. The
 * player and the button callbacks hold references and pointers to these objects, which therefore
 * have to live as long as the player and buttons do.
 */
#include <functional>
#include <string>
#include <vector>

#include "app/sandbox/SandboxKit.h"
#include "app/sandbox/SandboxScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sequence/Behaviour.h"
#include "engine/sequence/Tween.h"
#include "engine/ui/Ui.h"

namespace quill::app::sandbox {

namespace {
// The time from one clip's start to the next; nothing here waits for a clip to end.
constexpr float kClipSeconds = 0.6f;
constexpr const char* kGameTune = "music_game";
constexpr const char* kMenuTune = "music_menu";
constexpr float kListTop = 0.55f;
constexpr float kListRowHeight = 0.38f;

const engine::Color kBackground = engine::Color::FromBytes(0x3B, 0x2F, 0x4F);
const engine::Color kIdleColor = engine::Color::FromBytes(0xB8, 0xAE, 0xD0);
const engine::Color kButtonColor = engine::Color::FromBytes(0xFD, 0xAF, 0x2F);

/// The effect clips of the synthesizer: every clip but the music loops.
std::vector<std::string> EffectNames() {
    std::vector<std::string> out;
    for (const std::string& name : engine::ClipSynth::Names()) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: a name with "music_" further in is kept.
        if (name.rfind("music_", 0) != 0) out.push_back(name);
    }
    return out;
}

/// Plays each effect clip in turn as a one-shot, lights its name in the list and shows it big,
/// while the game tune loops.
class ClipPlayer : public engine::Behaviour {
  public:
    // `clips` and `list` run in parallel: entry i of the list has to be the text that shows clip
    // i.
    ClipPlayer(std::vector<std::string> clips, std::vector<engine::TextRenderer*> list,
               engine::TextRenderer& current, engine::Entity& speaker)
        : clips_(std::move(clips)), list_(std::move(list)), current_(current), speaker_(speaker) {}

    void Start() override {
        // Starts the tune that the music line and the first button's caption already take to be
        // playing.
        GetWorld().Service<engine::AudioSystem>().PlayMusic(kGameTune, 0.6f);
        StartSequence(PlayAll());
    }

  private:
    engine::Sequence PlayAll() {
        auto& audio = GetWorld().Service<engine::AudioSystem>();
        // Runs without end, wrapping from the last clip to the first. It needs at least one clip,
        // since the body indexes the vector before any size is looked at.
        for (size_t i = 0;; i = (i + 1) % clips_.size()) {
            audio.PlayOneShot(clips_[i]);
            Show(i);
            co_await engine::WaitSeconds(kClipSeconds);
        }
    }

    void Show(size_t index) {
        // Every row is coloured again, so the previous clip's highlight goes out without the
        // player having to remember it.
        for (size_t i = 0; i < list_.size(); ++i) list_[i]->SetColor(i == index ? kAccentColor : kIdleColor);
        current_.SetText(clips_[index]);
        engine::Tweens(GetWorld()).PunchScale(speaker_, {0.25f, 0.25f, 0}, 0.3f, 6, 0.5f);
    }

    std::vector<std::string> clips_;
    std::vector<engine::TextRenderer*> list_;
    engine::TextRenderer& current_;
    engine::Entity& speaker_;
};

std::string MusicLine(const char* tune) {
    return std::string("music: ") + tune + ", looping";
}

/// A button with a caption that can change.
engine::UiLabel& AddButton(engine::UiRect& root, engine::Vec2 position, std::string caption,
                           std::function<void(engine::UiLabel&)> onClick) {
    engine::UiRect& node = AddNode(root, "Button", position, {440, 110});
    node.Add<engine::UiImage>().SetColour(kButtonColor);
    auto& label = node.Add<engine::UiLabel>(std::move(caption));
    label.SetFontSize(40);
    label.SetColour(kInkColor);
    // The callback refers to the label on the button's own node and keeps its own copy of
    // `onClick`, which outlasts this call.
    node.Add<engine::UiButton>().AddOnClick([&label, onClick] { onClick(label); });
    return label;
}

/// Switches between the two tunes and mutes the music, for a check by ear.
void BuildMusicButtons(engine::World& world, engine::Scene& scene, engine::TextRenderer& music) {
    engine::UiRect& root = AddCanvas(world, scene).Canvas().Root();
    auto& audio = world.Service<engine::AudioSystem>();
    AddButton(root, {-240, -800}, "Play menu tune", [&audio, &music](engine::UiLabel& label) {
        // The caption is the only record of which tune is next, so the strings here have to match
        // exactly. The first click finds "Play menu tune", starts music_menu and leaves "Play game
        // tune", which sends the next click back to music_game.
        const bool toMenu = label.Text() == "Play menu tune";
        const char* tune = toMenu ? kMenuTune : kGameTune;
        audio.PlayMusic(tune, 0.6f);
        music.SetText(MusicLine(tune));
        label.SetText(toMenu ? "Play game tune" : "Play menu tune");
    });
    AddButton(root, {240, -800}, "Mute music", [&audio](engine::UiLabel& label) {
        audio.Device().SetMusicMuted(!audio.Device().IsMusicMuted());
        // Read back from the device after the switch, so the caption follows its actual state.
        label.SetText(audio.Device().IsMusicMuted() ? "Unmute music" : "Mute music");
    });
}
}  // namespace

// Every synthesized effect in turn, one every 0.6 s, with the game tune looping under them.
void BuildAudio(engine::World& world, engine::Scene& scene) {
    AddCamera(world, scene, kBackground);
    AddHeading(world, scene, "Audio", "every synthesized clip in turn, the game tune looping");

    engine::SpriteRenderer& speaker = AddSprite(world, scene, "Icon_Play", {0, 2.65f}, 1.6f);
    auto& current = AddText(world, scene, "", {0, 1.45f}, 0.5f, kAccentColor);
    current.SetOutline(0.04f, kInkColor);

    const std::vector<std::string> clips = EffectNames();
    // Rounds up, so the left column takes the odd clip: 7 clips give 4 rows, with indexes 0 to 3
    // on the left and 4 to 6 on the right.
    const int rows = static_cast<int>(clips.size() + 1) / 2;
    std::vector<engine::TextRenderer*> list;
    for (size_t i = 0; i < clips.size(); ++i) {
        const int column = static_cast<int>(i) / rows;
        const int row = static_cast<int>(i) % rows;
        auto& name =
            AddText(world, scene, clips[i], {column == 0 ? -1.2f : 1.2f, kListTop - row * kListRowHeight},
                    0.24f, kIdleColor);
        name.SetBold(false);
        list.push_back(&name);
    }
    // Placed from the row count so that it stays below the list: 4 rows put it at 0.55 - 1.52 -
    // 0.2 = -1.17.
    auto& music = AddText(world, scene, MusicLine(kGameTune), {0, kListTop - rows * kListRowHeight - 0.2f},
                          0.2f, kTitleColor);
    music.SetBold(false);

    BuildMusicButtons(world, scene, music);
    // Comes after the loop because the player needs the finished list.
    speaker.GetEntity().AddComponent<ClipPlayer>(clips, list, current, speaker.GetEntity());
}

}  // namespace quill::app::sandbox
