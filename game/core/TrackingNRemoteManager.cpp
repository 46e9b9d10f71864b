/*
 * Forwards events to the one back end the manager owns, which both constructors leave non-null so
 * that sending needs no check. The getters for remote values ignore the field name and hand back
 * the caller's default.
 */
#include "game/core/TrackingNRemoteManager.h"

#include <cassert>

#include "engine/core/Log.h"
#include "game/core/GM.h"
#include "game/core/LogAnalytics.h"

namespace quill {

TrackingNRemoteManager::TrackingNRemoteManager() : backend_(std::make_unique<LogAnalytics>()) {}

TrackingNRemoteManager::TrackingNRemoteManager(std::unique_ptr<Analytics> backend)
    : backend_(std::move(backend)) {
    // A null argument falls back to the log, since both senders dereference the back end directly.
    if (!backend_) backend_ = std::make_unique<LogAnalytics>();
}

void TrackingNRemoteManager::SetBackend(std::unique_ptr<Analytics> backend) {
    assert(backend);
    backend_ = std::move(backend);
}

void TrackingNRemoteManager::DoTracking(std::string_view key) {
    backend_->LogEvent(key, {});
    engine::Log::Info(key);
}

void TrackingNRemoteManager::DoTracking(std::string_view key, const std::vector<AnalyticsParam>& params) {
    backend_->LogEvent(key, params);
}

const quill::TrackingConfig& TrackingNRemoteManager::TrackingConfig() {
    // Built once, on first use, so the reference returned without a hub stays valid after the
    // call.
    static const quill::TrackingConfig shipped;
    return GM::Ins() ? GM::TNRManager().TrackingConfig_ : shipped;
}

int TrackingNRemoteManager::GetIntegerValue(std::string_view, int defaultValue) const {
    return defaultValue;
}

float TrackingNRemoteManager::GetFloatValue(std::string_view, float defaultValue) const {
    return defaultValue;
}

std::string TrackingNRemoteManager::GetStringValue(std::string_view, std::string_view defaultValue) const {
    return std::string(defaultValue);
}

}  // namespace quill
