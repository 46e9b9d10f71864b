#pragma once

#include "game/core/Analytics.h"

namespace quill {

/// Analytics that writes each event to the engine log at info level:
/// "Analytics: NAME level=0 money=500". There is no remote back end.
class LogAnalytics final : public Analytics {
  public:
    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override;
};

}  // namespace quill
