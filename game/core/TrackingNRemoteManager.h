#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/Analytics.h"
#include "game/core/TrackingConfig.h"

namespace quill {

/// The hub's analytics service: sends gameplay events to an `Analytics` back end (a
/// `LogAnalytics` unless another is installed). Remote configuration values are not fetched: the
/// getters return their defaults.
class TrackingNRemoteManager : public engine::Component {
  public:
    TrackingNRemoteManager();
    explicit TrackingNRemoteManager(std::unique_ptr<Analytics> backend);

    /// Replaces the back end; the manager owns it.
    void SetBackend(std::unique_ptr<Analytics> backend);
    Analytics& Backend() { return *backend_; }

    /// Sends event `key` without parameters and logs `key`.
    void DoTracking(std::string_view key);
    /// Sends event `key` with `params`.
    void DoTracking(std::string_view key, const std::vector<AnalyticsParam>& params);

    int GetIntegerValue(std::string_view field, int defaultValue) const;
    float GetFloatValue(std::string_view field, float defaultValue) const;
    std::string GetStringValue(std::string_view field, std::string_view defaultValue) const;

    /// The live hub's advert location keys (the shipped ones without a hub).
    static const quill::TrackingConfig& TrackingConfig();

    quill::TrackingConfig TrackingConfig_;

  private:
    std::unique_ptr<Analytics> backend_;  // never null
};

}  // namespace quill
