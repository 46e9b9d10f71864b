/*
 * Stores logged events in call order and answers lookups by exact name.
 */
#include "game/core/RecordingAnalytics.h"

namespace quill {

const AnalyticsParam* RecordingAnalytics::Event::Find(std::string_view param) const {
    for (const AnalyticsParam& p : params) {
        // First match wins; the pointer leads into this event's own list.
        if (p.name == param) return &p;
    }
    return nullptr;
}

void RecordingAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    // Copies name and parameters, as the caller's may not outlive the call.
    events_.push_back({std::string(name), params});
}

std::vector<RecordingAnalytics::Event> RecordingAnalytics::Named(std::string_view name) const {
    std::vector<Event> out;
    for (const Event& e : events_) {
        if (e.name == name) out.push_back(e);
    }
    return out;
}

int RecordingAnalytics::Count(std::string_view name) const {
    return static_cast<int>(Named(name).size());
}

}  // namespace quill
