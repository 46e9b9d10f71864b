#include "game/core/LogAnalytics.h"

#include <string>

#include "engine/core/Log.h"

namespace quill {

void LogAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    std::string line = "Analytics: " + std::string(name);
    for (const AnalyticsParam& p : params) line += " " + p.name + "=" + p.ValueText();
    engine::Log::Info(line);
}

}  // namespace quill
