/*
 * Keeps one hub alive across scenes and forwards class-wide calls to the services wired into it.
 * `Awake` claims the shared weak reference or destroys the newcomer, and the first `OnEnable`
 * starts the start-up sequence. That sequence loads the player's record before the ads service and
 * the loading scene. The static calls look up the live hub first and then the service, so both
 * must be in place.
 */
#include "game/core/GM.h"

#include <cassert>

#include "engine/core/Entity.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "game/core/AdsManager.h"
#include "game/core/AssetBundleManager.h"
#include "game/core/AudioService.h"
#include "game/core/Constant.h"
#include "game/core/DataManager.h"
#include "game/core/PreferenceService.h"
#include "game/core/SceneManager.h"
#include "game/core/TrackingNRemoteManager.h"

namespace quill {

GM& GM::Live() {
    GM* hub = Ins_.Get();
    assert(hub && "no live GM: build the hub first");
    return *hub;
}

// Makes a service that was never wired fail here by name, rather than somewhere inside the caller
// that uses the reference.
template <class T>
static T& Wired(T* service) {
    assert(service && "the hub's services are wired before it is first enabled");
    return *service;
}

quill::SceneManager& GM::SceneManager() {
    return Wired(Live().SceneManager_);
}
quill::DataManager& GM::DataManager() {
    return Wired(Live().DataManager_);
}
AudioService& GM::AudioManager() {
    return Wired(Live().AudioManager_);
}
quill::AssetBundleManager& GM::AssetBundleManager() {
    return Wired(Live().AssetBundleManager_);
}
TrackingNRemoteManager& GM::TNRManager() {
    return Wired(Live().TNRManager_);
}
quill::AdsManager& GM::AdsManager() {
    return Wired(Live().AdsManager_);
}

void GM::Awake() {
    if (Ins_ && Ins_.Get() != this) {
        // A second hub leaves before touching `Ins_`, so the first one, with its services and
        // loaded record, stays the live hub.
        GetEntity().Destroy();
        return;
    }
    Ins_ = this;
    GetWorld().DontDestroyOnLoad(GetEntity());
}

void GM::OnEnable() {
    // The flag keeps a later re-enable from running the start-up twice; the other test stops a
    // duplicate that `Awake` turned away from starting one of its own.
    if (startedUp_ || Ins_.Get() != this) return;
    startedUp_ = true;
    StartSequence(StartUp());
}

engine::Sequence GM::StartUp() {
    engine::Time& time = GetWorld().GetTime();
    time.SetTargetFrameRate(kTargetFrameRate);
    time.SetSleepTimeout(engine::Time::kNeverSleep);
    // Comes before the first wait, so the record exists by the time later steps and the loading
    // scene ask for it.
    Wired(DataManager_).LoadLocalData();
    // Starts a separate sequence with its own one-frame wait; this one does not wait for it to
    // finish.
    SetLocalizationOnStart();
    co_await engine::NextFrame();
    Wired(AdsManager_).InitAds();
    co_await engine::WaitSeconds(kLoadingSceneDelay);
    Wired(SceneManager_).LoadScene(kLoadingScene);
}

void GM::SetLocalizationOnStart() {
    StartSequence(SetLocal(GetLocalize(), true));
}

engine::Sequence GM::SetLocal(int localId, bool onSave) {
    co_await engine::NextFrame();
    // With `onSave` false the sequence only waits a frame and changes nothing.
    if (onSave) SaveLocalize(localId);
}

int GM::GetLocalize() {
    engine::Preferences& prefs = PreferenceService::Of(Live().GetWorld());
    // -1 stands for "nothing stored", so a language id of -1 cannot be kept: the next read
    // replaces it with 0.
    const int stored = prefs.GetInt(Constant::Pre_Localization, -1);
    if (stored != -1) return stored;
    prefs.SetInt(Constant::Pre_Localization, 0);
    return 0;
}

void GM::SaveLocalize(int localId) {
    PreferenceService::Of(Live().GetWorld()).SetInt(Constant::Pre_Localization, localId);
}

void GM::SetLocalize(int localId, bool onSave) {
    GM& hub = Live();
    hub.StartSequence(hub.SetLocal(localId, onSave));
}

void GM::LoadSceneAsync(std::string_view sceneName, const std::function<void()>& callBack) {
    SceneManager().LoadSceneAsync(sceneName, callBack);
}

void GM::ShowRewardAds(std::string_view location, std::function<void()> success, std::function<void()>) {
    AdsManager().ShowRewardAds(std::move(success), {});
    // Sent as soon as the advert call returns, not from within `success`, so the event does not
    // depend on that callback. A location of "Shop" gives "SHOW_REWARD_Shop".
    DoTracking(engine::Format("SHOW_REWARD_{0}", location));
}

void GM::DoTracking(std::string_view key, const std::vector<AnalyticsParam>& params) {
    TNRManager().DoTracking(key, params);
}

void GM::DoTracking(std::string_view key) {
    TNRManager().DoTracking(key);
}

void GM::PlaySoundBackground(GameEnum::SoundBackgroundType type) {
    AudioManager().PlayBackground(type);
}
void GM::PlaySoundOneShot(GameEnum::UISoundType type) {
    AudioManager().PlayOneShot(type, -1);
}
bool GM::IsVibrationMute() {
    return AudioManager().IsVibrationMute();
}
bool GM::IsOneShotMute() {
    return AudioManager().IsOneShotMute();
}
bool GM::IsBackGroundMute() {
    return AudioManager().IsBackGroundMute();
}
void GM::MuteMusic() {
    AudioManager().MuteBackgroundOnly();
}
void GM::UnMuteMusic() {
    AudioManager().UnMuteBackgroundOnly();
}
void GM::MuteSFX() {
    AudioManager().MuteOneShotOnly();
}
void GM::UnMuteSFX() {
    AudioManager().UnMuteOneShotOnly();
}
void GM::MuteVibration() {
    AudioManager().MuteVibrationOnly();
}
void GM::UnMuteVibration() {
    AudioManager().UnMuteVibrationOnly();
}

}  // namespace quill
