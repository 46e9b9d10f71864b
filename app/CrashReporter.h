#pragma once

#include <filesystem>
#include <string_view>

namespace quill::app {

/// Writes a short report when the program dies of a fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGILL,
/// SIGBUS): the signal, a backtrace and the build, into the data folder's crash-report.txt. The
/// handler uses only calls that are safe in a signal handler, on its own stack (a stack overflow
/// still reports), then lets the signal end the program as it would have. The next start finds
/// the report, moves it to crash-report-last.txt and logs where it is.
class CrashReporter {
  public:
    static constexpr const char* kReportName = "crash-report.txt";
    static constexpr const char* kLastReportName = "crash-report-last.txt";

    /// Installs the handlers, writing reports into `folder`; `build` names this build. Returns false
    /// (logged) when the folder's path is too long to keep.
    static bool Install(const std::filesystem::path& folder, std::string_view build);
    /// When the last run left a report in `folder`: moves it aside and logs its path. Returns
    /// that path, or an empty one.
    static std::filesystem::path ReportPrevious(const std::filesystem::path& folder);
    /// This build: "quill VERSION (BUILD TYPE)".
    static const char* BuildName();
};

}  // namespace quill::app
