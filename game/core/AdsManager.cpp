/*
 * Answers advert requests at once: each show method counts the advert, has `AdsSimulation` show
 * its card and logs it, and the rewarded and interstitial ones then run the success callback
 * before returning. None of them waits for `InitAds`.
 */
#include "game/core/AdsManager.h"

#include "engine/core/Log.h"
#include "game/core/AdsSimulation.h"

namespace quill {

AdsManager::AdsManager() {
    SetUnitIds();
}

void AdsManager::SetUnitIds() {
    // Placeholder units: no advert network is configured.
    adInterUnitId = "0000000000000001";
    adRewardUnitId = "0000000000000002";
    appOpenAdUnitId = "0000000000000003";
}

void AdsManager::InitAds() {
    // Sets the same ids as the constructor, undoing any change made to these public fields since.
    SetUnitIds();
    initialised_ = true;
    engine::Log::Info("Ads service started (placeholder adverts)");
}

void AdsManager::ShowRewardAds(std::function<void()> success, std::function<void()> fail) {
    RewardAdsSuccessCallback_ = std::move(success);
    RewardAdsFailedCallback_ = std::move(fail);
    ++shown_;
    AdsSimulation::Of(GetWorld());
    AdsSimulation::ShowRewardAds();
    engine::Log::Info("Rewarded advert shown (placeholder)");
    // Calling an empty `std::function` would throw, so the test lets a caller pass none.
    if (RewardAdsSuccessCallback_) RewardAdsSuccessCallback_();
}

void AdsManager::ShowInterAds(std::string_view location, const std::function<void()>& success) {
    ++shown_;
    AdsSimulation::Of(GetWorld());
    AdsSimulation::ShowInterAds();
    engine::Log::Info("Interstitial advert shown (placeholder): " + std::string(location));
    if (success) success();
}

void AdsManager::ShowOpenAds() {
    ++shown_;
    AdsSimulation::Of(GetWorld());
    AdsSimulation::ShowOpenAds();
    engine::Log::Info("App-open advert shown (placeholder)");
}

}  // namespace quill
