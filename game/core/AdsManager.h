#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace quill {

/// The hub's advert service. There is no advert network: every advert is a placeholder card
/// (`AdsSimulation`) that is logged and succeeds at once.
class AdsManager : public engine::Component {
  public:
    AdsManager();

    /// Sets the advert unit ids; called once by the hub's start-up. Returns at once.
    void InitAds();
    bool IsInitialised() const { return initialised_; }

    /// Shows the rewarded placeholder and runs `success` at once; `fail` is kept, never run.
    void ShowRewardAds(std::function<void()> success, std::function<void()> fail);
    /// Shows the interstitial placeholder; runs `success` when given.
    void ShowInterAds(std::string_view location, const std::function<void()>& success = {});
    void ShowOpenAds();
    void LoadRewardedAd() {}
    void ShowBannerAds() {}
    void ShowNativateAds() {}

    /// Adverts shown so far (all kinds).
    int ShownCount() const { return shown_; }

    std::string adInterUnitId;
    std::string adRewardUnitId;
    std::string appOpenAdUnitId;
    int retryAttempt = 0;

  private:
    void SetUnitIds();

    std::function<void()> RewardAdsSuccessCallback_;
    std::function<void()> RewardAdsFailedCallback_;
    bool initialised_ = false;
    int shown_ = 0;
};

}  // namespace quill
