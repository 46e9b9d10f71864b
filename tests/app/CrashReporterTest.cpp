/*
 * Crashes child processes on purpose and reads the report each leaves in a shared folder.
 * CrashChild does the fork and hands back the wait status; the tests then check the report's text
 * and how the next start announces it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CrashReporter.h"
#include "engine/core/Log.h"

namespace quill::app {
namespace {

namespace fs = std::filesystem;

// A missing file reads as an empty string, so the text checks that follow fail instead of this
// function.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs a child that installs the reporter into `folder` and raises `signal`; returns its wait
/// status.
int CrashChild(const fs::path& folder, int signal) {
    // The signal ends only the child, and the handlers are installed only there, so the test
    // process carries on untouched.
    const pid_t child = ::fork();
    if (child == 0) {
        CrashReporter::Install(folder, "quill test build");
        ::raise(signal);
        ::_exit(0);  // not reached: the signal ends the child
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

class CrashReporterTest : public ::testing::Test {
  protected:
    CrashReporterTest() {
        // Named in the parent before any fork, so both processes use the same path.
        folder = fs::temp_directory_path() / ("quill-crash-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~CrashReporterTest() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(CrashReporterTest, AFatalSignalWritesTheSignalTheBuildAndABacktraceThenEndsTheProgram) {
    const std::pair<int, const char*> cases[] = {
        {SIGABRT, "SIGABRT"}, {SIGFPE, "SIGFPE"}, {SIGBUS, "SIGBUS"}};
    for (const auto& [signal, name] : cases) {
        SCOPED_TRACE(name);
        // A report left by the previous signal could otherwise pass for this one's.
        fs::remove(folder / CrashReporter::kReportName);
        const int status = CrashChild(folder, signal);
        // The child must die of the signal itself; a reporter that wrote its report and then
        // exited normally would fail here.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal);
        const std::string report = ReadText(folder / CrashReporter::kReportName);
        EXPECT_NE(report.find("signal: " + std::to_string(signal) + " (" + name + ")"), std::string::npos)
            << report;
        EXPECT_NE(report.find("build: quill test build"), std::string::npos) << report;
        const size_t trace = report.find("backtrace:\n");
        ASSERT_NE(trace, std::string::npos) << report;
        // The heading with its line break is 11 characters, so at least two more must follow it.
        EXPECT_GT(report.size(), trace + 12) << "the backtrace has frames";
    }
}

TEST_F(CrashReporterTest, TheNextStartLogsWhereTheReportIsOnce) {
    CrashChild(folder, SIGABRT);
    engine::CapturingLogSink log;
    const fs::path kept = CrashReporter::ReportPrevious(folder);
    EXPECT_EQ(kept, folder / CrashReporter::kLastReportName);
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_TRUE(log.Contains(kept.string()));
    // The first call used the report up, so a second start finds nothing and the warning count
    // stays at one.
    EXPECT_TRUE(CrashReporter::ReportPrevious(folder).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace quill::app
