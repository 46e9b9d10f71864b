#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Analytics.h"

namespace quill {

/// Analytics that keeps every event in order, for tests.
class RecordingAnalytics final : public Analytics {
  public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParam> params;

        /// The parameter called `param`, or nullptr.
        const AnalyticsParam* Find(std::string_view param) const;
    };

    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override;

    const std::vector<Event>& Events() const { return events_; }
    /// Events called `name`, in order.
    std::vector<Event> Named(std::string_view name) const;
    int Count(std::string_view name) const;
    void Clear() { events_.clear(); }

  private:
    std::vector<Event> events_;
};

}  // namespace quill
