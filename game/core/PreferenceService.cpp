/*
 * Looks up the world's preference service and hands out its store.
 */
#include "game/core/PreferenceService.h"

#include "engine/core/World.h"

namespace quill {

engine::Preferences& PreferenceService::Of(engine::World& world) {
    return world.Service<PreferenceService>().Prefs();
}

}  // namespace quill
