/*
 * Looks an advert location up by the decimal text of its number, so 3 searches for "3" and finds
 * "ADDSTAMINA" in the shipped table.
 */
#include "game/core/TrackingConfig.h"

namespace quill {

TrackingConfig::TrackingConfig()
    : LocationKeys_{{"1", "SPIN"},         {"2", "X2RESOURCE"},   {"3", "ADDSTAMINA"},
                    {"4", "GAME_TO_HOME"}, {"5", "HOME_TO_GAME"}, {"6", "SHOP_TO_HOME"}} {}

std::string TrackingConfig::GetLocationKey(int location) const {
    const auto found = LocationKeys_.find(std::to_string(location));
    return found == LocationKeys_.end() ? std::string() : found->second;
}

}  // namespace quill
