/*
 * Creates one entity, adds the hub and its services as components, and gives the hub a pointer to
 * each service before switching the entity on. Settings come from two places: the caller's options
 * win, and the shipped content fills in what they leave empty. Analytics and audio instead fall
 * back to a built-in service.
 */
#include "game/core/HubBuilder.h"

#include "engine/core/World.h"
#include "game/core/AdsManager.h"
#include "game/core/AssetBundleManager.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/LogAnalytics.h"
#include "game/core/SceneManager.h"
#include "game/core/SilentAudioService.h"
#include "game/core/TrackingNRemoteManager.h"

namespace quill {

GM& HubBuilder::Build(engine::World& world, CoreContent content, Options options) {
    engine::Entity& entity = world.CreateEntity("GM");
    // Inactive while it is put together, so that the hub is first enabled with every service set.
    entity.SetActive(false);
    auto& sceneManager = entity.AddComponent<SceneManager>();
    auto& dataManager = entity.AddComponent<DataManager>();
    // Both configs are copied out first because the content is then moved into the data manager,
    // after which its fields can no longer be relied on.
    const BundleConfig configured = content.bundleConfig;
    TrackingConfig trackingConfig = content.trackingConfig;
    dataManager.SetContent(std::move(content));
    AudioService* audio = options.audio ? options.audio : &entity.AddComponent<SilentAudioService>();
    auto& bundles = entity.AddComponent<AssetBundleManager>();
    // Each setting falls back separately, so a given folder can go with shipped addresses.
    const auto pick = [](const std::string& given, const std::string& shipped) {
        return given.empty() ? shipped : given;
    };
    bundles.FolderName_ = pick(options.bundleFolder, configured.FolderName_);
    bundles.AssetBundleVerURL_ = pick(options.bundleVersionUrl, configured.AssetBundleVerURL_);
    bundles.BaseAssetBundleURL_ = pick(options.bundleBaseUrl, configured.BaseAssetBundleURL_);
    if (options.http) bundles.SetHttpClient(std::move(options.http));
    bundles.SetTimeouts(options.httpTimeouts);
    auto& ads = entity.AddComponent<AdsManager>();
    auto& tracking = entity.AddComponent<TrackingNRemoteManager>(
        options.analytics ? std::move(options.analytics) : std::make_unique<LogAnalytics>());
    tracking.TrackingConfig_ = std::move(trackingConfig);
    auto& hub = entity.AddComponent<GM>();
    hub.SetSceneManager(&sceneManager);
    hub.SetDataManager(&dataManager);
    hub.SetAudioManager(audio);
    hub.SetAssetBundleManager(&bundles);
    hub.SetAdsManager(&ads);
    hub.SetTNRManager(&tracking);
    // Start-up runs from here, so a service set later would miss it.
    entity.SetActive(true);
    return hub;
}

}  // namespace quill
