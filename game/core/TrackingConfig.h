#pragma once

#include <map>
#include <string>

namespace quill {

/// Where in the game an advert was asked for; the values are those the location keys are listed
/// under in content/config/tracking.json.
enum class TrackingLocationEnum {
    Spin = 1,
    X2Resource = 2,
    AddStamina = 3,
    GameToHome = 4,
    HomeToGame = 5,
    ShopToHome = 6
};

/// The texts advert events carry for each place in the game, read from content/config/tracking.json:
/// {"_LocationKeys": {"1": "SPIN", ...}}, keyed by the location's number.
class TrackingConfig {
  public:
    /// The shipped keys, used when no file is given.
    TrackingConfig();

    /// The key of `location`; the empty text for a location without one.
    std::string GetLocationKey(int location) const;
    std::string GetLocationKey(TrackingLocationEnum location) const {
        return GetLocationKey(static_cast<int>(location));
    }

    std::map<std::string, std::string> LocationKeys_;

    template <class V>
    void Fields(V& v) {
        v("_LocationKeys", LocationKeys_);
    }
};

}  // namespace quill
