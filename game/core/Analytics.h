#pragma once

#include <string_view>
#include <vector>

#include "game/core/AnalyticsParam.h"

namespace quill {

/// Where gameplay events go. The game only sends; nothing is read back. Implementations:
/// `LogAnalytics` (the app: events as log lines) and `RecordingAnalytics` (tests).
class Analytics {
  public:
    virtual ~Analytics() = default;
    /// Sends event `name` with `params` (possibly none).
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) = 0;
};

}  // namespace quill
