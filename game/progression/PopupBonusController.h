#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class UiLabel;
class UiRect;
}  // namespace engine

namespace quill {

/// The bonus-money popup: the amount of the level's current bonus offer and two buttons, one that
/// pays it after a rewarded advert and one that closes the popup. Either way the offer's badge
/// time starts over. The popup is shown while its entity is active; its "Hide" animation ends with
/// "EndOfHide", which hides the entity.
class PopupBonusController : public engine::Component {
  public:
    /// Where the rewarded advert is asked for.
    static constexpr const char* kAdsLocation = "BONUS_MONEY";

    // --- Scene (not owned; any may be missing) --------------------------------------------------
    /// The HUD's bonus button (the badge), hidden once the bonus is paid.
    engine::UiRect* ObjBonusBtn_ = nullptr;
    /// The popup's animation state machine, with a state "Hide".
    engine::Animator* MainAnim_ = nullptr;
    engine::UiLabel* TxtMoneyPopup_ = nullptr;

    engine::UiRect* BtnBonus() const { return ObjBonusBtn_; }
    /// Shows the popup (its entity); the amount is written when it is enabled.
    void Show();
    /// True from a button press that hides the popup until it is shown again.
    bool OnHide() const { return hiding_; }

    void TriggerBtnWatchAds();
    void TriggerBtnHidePopup();

    void OnEnable() override;
    void OnAnimationEvent(std::string_view event) override;

  private:
    void OnRewarded();

    bool hiding_ = false;
};

}  // namespace quill
