#pragma once

#include <string>

#include "engine/ui/UiElement.h"

namespace engine {
class UiRect;
}

namespace quill {

/// Makes the button or toggle of its node audible: each click of the node's `UiButton` plays
/// `sound`, and so does each change of its `UiToggle` while `isEnableSoundToggle` is set. The
/// clip (a name of the engine's audio library) plays once on the effects bus, over the current
/// world's audio; nothing plays while the hub's sound effects are muted.
/// Owned by its node; make it with `AddTo`, after the node's button or toggle.
class PlaySoundOnClick : public engine::UiElement {
  public:
    explicit PlaySoundOnClick(std::string sound, bool isEnableSoundToggle = true)
        : sound_(std::move(sound)), isEnableSoundToggle_(isEnableSoundToggle) {}

    /// Adds one to `node` and hooks the button and toggle the node has now.
    static PlaySoundOnClick& AddTo(engine::UiRect& node, std::string sound, bool isEnableSoundToggle = true);

    const std::string& sound() const { return sound_; }
    bool isEnableSoundToggle() const { return isEnableSoundToggle_; }

    /// Plays a clip once on the effects bus of the current world (the second, plain sound player
    /// beside the hub's audio manager), unless the hub mutes sound effects.
    static void PlaySound(const std::string& clip);

  private:
    std::string sound_;
    bool isEnableSoundToggle_;
};

}  // namespace quill
