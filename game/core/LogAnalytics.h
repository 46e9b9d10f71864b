#pragma once

#include <filesystem>

#include "game/core/Analytics.h"

namespace quill {

/// Analytics that writes each event to the engine log at info level:
/// "Analytics: NAME level=0 money=500", and, when given a file, appends it there as one JSON line:
/// {"event":"NAME","params":{"level":0,"money":500.0}}. There is no remote back end. A file that
/// cannot be written is logged once; the events go on to the log.
class LogAnalytics final : public Analytics {
  public:
    LogAnalytics() = default;
    explicit LogAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override;

    /// The file the game's analytics append to for the rest of the run (the app sets one in the
    /// data folder); empty, as in tests: the log only.
    static const std::filesystem::path& RunFile() { return runFile_; }
    static void SetRunFile(std::filesystem::path file) { runFile_ = std::move(file); }
    static void ResetClassState() { runFile_.clear(); }

    /// One event as its JSON line, without the line end.
    static std::string JsonLine(std::string_view name, const std::vector<AnalyticsParam>& params);

  private:
    void Append(const std::string& line);

    static inline std::filesystem::path runFile_;

    std::filesystem::path file_;
    bool failed_ = false;
};

}  // namespace quill
