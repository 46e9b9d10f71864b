#pragma once

#include <memory>
#include <string>

#include "engine/net/HttpClient.h"

#include "game/core/Analytics.h"
#include "game/core/CoreContent.h"

namespace engine {
class Entity;
class World;
}  // namespace engine

namespace quill {

class AudioService;
class GM;

/// Assembles the start-up scene's hub: one entity "GM" carrying the hub and its services
/// (scene loader, data manager, audio, asset bundles, ads, analytics), wired and then activated,
/// so the hub's start-up sequence begins at once (it loads the player's record from the world's
/// `PreferenceService` before this returns).
class HubBuilder {
  public:
    struct Options {
        /// The analytics back end; a `LogAnalytics` when null.
        std::unique_ptr<Analytics> analytics;
        /// The audio service, owned by the caller and living as long as the hub (for example a
        /// component on the hub's entity); a `SilentAudioService` on the hub's entity when null.
        AudioService* audio = nullptr;
        /// Remote bundles: the folder inside the data folder, the address of the version text and
        /// the base address the file names follow (none: the pass is skipped), the HTTP client (a
        /// curl one when null) and its timeouts. An empty text takes the content's bundles.json.
        std::string bundleFolder;
        std::string bundleVersionUrl;
        std::string bundleBaseUrl;
        std::unique_ptr<engine::HttpClient> http;
        engine::HttpTimeouts httpTimeouts;
    };

    /// Builds the hub in the world's active scene; the hub then moves itself to the persistent
    /// scene. Returns it (or, when a live hub exists already, the new one that destroys itself).
    static GM& Build(engine::World& world, CoreContent content, Options options);
    static GM& Build(engine::World& world, CoreContent content) {
        return Build(world, std::move(content), Options());
    }
};

}  // namespace quill
