#pragma once

#include "engine/core/WorldSystem.h"
#include "engine/storage/Preferences.h"

namespace engine {
class World;
}

namespace quill {

/// The player's preference store for a world: an in-memory store until the app installs the
/// file-backed one. Every part of the game that keeps preferences reaches them here.
class PreferenceService final : public engine::WorldSystem {
  public:
    PreferenceService() : prefs_(engine::Preferences::InMemory()) {}

    engine::Preferences& Prefs() { return prefs_; }
    /// Replaces the store (for example with `engine::Preferences::OpenDefault()`).
    void Install(engine::Preferences prefs) { prefs_ = std::move(prefs); }

    /// The preferences of `world`, created in memory on first use.
    static engine::Preferences& Of(engine::World& world);

  private:
    engine::Preferences prefs_;
};

}  // namespace quill
