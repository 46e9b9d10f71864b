#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Where log lines go. The default sink writes to standard error.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

/// The engine log: plain text lines with a level. Single-threaded, like the rest of the frame;
/// background workers hand their messages to the main loop instead of logging themselves.
class Log {
public:
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Lines below this level are dropped (default: Info).
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();
    /// Replaces the sink; nullptr restores the standard-error sink. The log does not own it.
    static void SetSink(LogSink* sink);
    static const char* LevelName(LogLevel level);
};

/// A sink that keeps every line, for tests. Installs itself on construction and restores the
/// previous sink and level on destruction.
class CapturingLogSink : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    CapturingLogSink();
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(LogLevel level, std::string_view message) override;
    const std::vector<Line>& Lines() const { return lines_; }
    /// Number of lines at `level` whose text contains `fragment`.
    int Count(LogLevel level, std::string_view fragment = {}) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    LogSink* previous_;
    LogLevel previousLevel_;
};

}  // namespace engine
