/*
 * Hooks a sound to the clicks of a node's button and the changes of its toggle. `AddTo` attaches
 * the element and registers the actions, which later call the static `PlaySound` with their own
 * copy of the clip name. Playback goes directly to the current world's audio system, not through
 * the hub's audio service.
 */
#include "game/audio/PlaySoundOnClick.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiToggle.h"
#include "game/core/GM.h"

namespace quill {

PlaySoundOnClick& PlaySoundOnClick::AddTo(engine::UiRect& node, std::string sound, bool isEnableSoundToggle) {
    PlaySoundOnClick& added = node.Add<PlaySoundOnClick>(std::move(sound), isEnableSoundToggle);
    // The actions keep their own copy of the name, so they never reach back into this element.
    const std::string clip = added.sound_;
    if (engine::UiButton* button = node.Get<engine::UiButton>())
        button->AddOnClick([clip] { PlaySound(clip); });
    if (engine::UiToggle* toggle = node.Get<engine::UiToggle>(); toggle && isEnableSoundToggle) {
        toggle->AddOnValueChanged([clip](bool) { PlaySound(clip); });
    }
    return added;
}

void PlaySoundOnClick::PlaySound(const std::string& clip) {
    engine::World* world = engine::World::Current();
    // The hub is asked about muting only if it exists, so buttons are still audible on screens
    // that run without one.
    if (!world || clip.empty() || (GM::Ins() && GM::IsOneShotMute())) return;
    world->Service<engine::AudioSystem>().PlayOneShot(clip);
}

}  // namespace quill
