#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/sequence/Behaviour.h"
#include "game/core/AnalyticsParam.h"
#include "game/core/GameEnum.h"

namespace quill {

class AdsManager;
class AssetBundleManager;
class AudioService;
class DataManager;
class SceneManager;
class TrackingNRemoteManager;

/// The service hub: the first component to run, alive for the whole run (its entity survives
/// scene changes), and the class-wide way to the long-lived services. A second hub (the start-up
/// scene loaded again) destroys its own entity at once.
///
/// The services are components wired by the hub's builder (see `HubBuilder`) before the hub is
/// first enabled; they live on the hub's entity and are not owned by the hub. When first
/// enabled, the hub runs its start-up sequence:
///   target frame rate 70, screen sleep "never"; load or create the player's record; restore the
///   language; one frame; start the ads service; 2.1 s of game time; load "2.LoadingScene".
///
/// The class-wide operations act on the live hub; calling them with no hub is a programming error.
class GM : public engine::Behaviour {
  public:
    static constexpr int kTargetFrameRate = 70;
    /// Seconds of game time between starting the ads service and opening the loading scene.
    static constexpr float kLoadingSceneDelay = 2.1f;
    static constexpr const char* kLoadingScene = "2.LoadingScene";

    // --- Wiring, before the hub is first enabled -----------------------------------------
    void SetSceneManager(quill::SceneManager* service) { SceneManager_ = service; }
    void SetDataManager(quill::DataManager* service) { DataManager_ = service; }
    void SetAudioManager(AudioService* service) { AudioManager_ = service; }
    void SetAssetBundleManager(quill::AssetBundleManager* service) { AssetBundleManager_ = service; }
    void SetAdsManager(quill::AdsManager* service) { AdsManager_ = service; }
    void SetTNRManager(TrackingNRemoteManager* service) { TNRManager_ = service; }

    // --- Class-wide access -----------------------------------------------------------------
    /// The live hub, or nullptr.
    static GM* Ins() { return Ins_.Get(); }
    static quill::SceneManager& SceneManager();
    static quill::DataManager& DataManager();
    static AudioService& AudioManager();
    static quill::AssetBundleManager& AssetBundleManager();
    static TrackingNRemoteManager& TNRManager();
    static quill::AdsManager& AdsManager();

    /// Starts the scene loader's load of `sceneName`; `callBack` follows the loader's rules.
    static void LoadSceneAsync(std::string_view sceneName, const std::function<void()>& callBack);
    /// A rewarded advert with `success`, then the analytics event "SHOW_REWARD_<location>".
    /// `fail` is not used: the placeholder adverts always succeed.
    static void ShowRewardAds(std::string_view location, std::function<void()> success,
                              std::function<void()> fail);
    static void DoTracking(std::string_view key, const std::vector<AnalyticsParam>& params);
    static void DoTracking(std::string_view key);
    static void PlaySoundBackground(GameEnum::SoundBackgroundType type);
    /// On no particular channel.
    static void PlaySoundOneShot(GameEnum::UISoundType type);
    static bool IsVibrationMute();
    static bool IsOneShotMute();
    static bool IsBackGroundMute();
    static void MuteMusic();
    static void UnMuteMusic();
    static void MuteSFX();
    static void UnMuteSFX();
    static void MuteVibration();
    static void UnMuteVibration();

    /// The stored language id; a store without one gets 0 stored and returned.
    static int GetLocalize();
    /// Stores the language id under "Localization".
    static void SaveLocalize(int localId);
    /// One frame later, stores `localId` when `onSave` (no text is translated).
    static void SetLocalize(int localId, bool onSave);
    static void ChangeLanguage(int id) { SetLocalize(id, true); }
    static void PlayVibration() {}
    static void MakeTranslation(std::string_view, const std::function<void(std::string_view)>&) {}

    void Awake() override;
    void OnEnable() override;

    static void ResetClassState() { Ins_.Reset(); }

  private:
    static GM& Live();
    engine::Sequence StartUp();
    engine::Sequence SetLocal(int localId, bool onSave);
    void SetLocalizationOnStart();

    static inline engine::WeakRef<GM> Ins_;

    quill::SceneManager* SceneManager_ = nullptr;
    quill::DataManager* DataManager_ = nullptr;
    AudioService* AudioManager_ = nullptr;
    quill::AssetBundleManager* AssetBundleManager_ = nullptr;
    quill::AdsManager* AdsManager_ = nullptr;
    TrackingNRemoteManager* TNRManager_ = nullptr;
    bool startedUp_ = false;
};

}  // namespace quill
