/*
 * Filters log lines by level and passes the rest to one current sink, held with the minimum level
 * in file-wide variables. CapturingLogSink swaps both on construction and puts them back on
 * destruction, so nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
class StderrSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        // The precision argument bounds the print, as a string_view need not end in a null
        // character.
        std::fprintf(stderr, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
};

StderrSink g_stderrSink;
LogSink* g_sink = &g_stderrSink;
LogLevel g_minLevel = LogLevel::Info;
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Relies on the enumerators being declared from least to most severe.
    if (level < g_minLevel) return;
    g_sink->Write(level, message);
}

void Log::SetMinLevel(LogLevel level) { g_minLevel = level; }
LogLevel Log::MinLevel() { return g_minLevel; }
// Never stores null, so Write can call the sink unchecked.
void Log::SetSink(LogSink* sink) { g_sink = sink ? sink : &g_stderrSink; }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

CapturingLogSink::CapturingLogSink() : previous_(g_sink), previousLevel_(g_minLevel) {
    Log::SetSink(this);
    Log::SetMinLevel(LogLevel::Debug);
}

CapturingLogSink::~CapturingLogSink() {
    g_sink = previous_;
    g_minLevel = previousLevel_;
}

void CapturingLogSink::Write(LogLevel level, std::string_view message) {
    lines_.push_back({level, std::string(message)});
}

// An empty fragment is found in every string, so the default argument counts all lines at the
// level.
int CapturingLogSink::Count(LogLevel level, std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines_) {
        if (line.level == level && line.message.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

bool CapturingLogSink::Contains(std::string_view fragment) const {
    for (const auto& line : lines_) {
        if (line.message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
