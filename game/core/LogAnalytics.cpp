/*
 * Writes an event to the engine log as text and, if a file is set, to that file as JSON. LogEvent
 * drives both, with JsonLine building the line and Append writing it. The first failed write sets
 * a flag that ends file output for this object.
 */
#include "game/core/LogAnalytics.h"

#include <fstream>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace quill {

std::string LogAnalytics::JsonLine(std::string_view name, const std::vector<AnalyticsParam>& params) {
    std::string line = "{\"event\":" + engine::Json::Write(std::string(name)) + ",\"params\":{";
    for (size_t i = 0; i < params.size(); ++i) {
        if (i > 0) line += ",";
        line += engine::Json::Write(params[i].name) + ":";
        line += std::visit([](const auto& v) { return engine::Json::Write(v); }, params[i].value);
    }
    return line + "}}";
}

void LogAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    std::string line = "Analytics: " + std::string(name);
    for (const AnalyticsParam& p : params) line += " " + p.name + "=" + p.ValueText();
    engine::Log::Info(line);
    if (!file_.empty() && !failed_) Append(JsonLine(name, params));
}

void LogAnalytics::Append(const std::string& line) {
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    // Flushing before the test brings out a write error that buffering would otherwise hide until
    // the stream closes.
    out.flush();
    if (!out) {
        // Once: a full disk must not fill the log as well; play goes on.
        failed_ = true;
        engine::Log::Error("Analytics: cannot append to " + file_.string() + "; events go to the log only");
    }
}

}  // namespace quill
