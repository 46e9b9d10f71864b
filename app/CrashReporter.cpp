/*
 * Leaves a text report when a fatal signal ends the program, and picks it up at the next start.
 * Install fills static buffers, sets up a spare stack and registers OnFatalSignal, which then
 * works from those buffers with plain write calls. ReportPrevious has to run before a new crash
 * can happen, because the handler truncates the report at the same path.
 */
#include "app/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace quill::app {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
// Paired with kSignals by index: a new signal goes at the same place in both.
constexpr const char* kSignalNames[] = {"SIGSEGV", "SIGABRT", "SIGFPE", "SIGILL", "SIGBUS"};
constexpr int kMaxFrames = 64;

// Everything the handler needs is made ready here beforehand: it may not allocate.
char reportPath[4096];
char buildName[256];
// A stack overflow leaves no room on the normal stack, so the handler runs on this one.
alignas(16) char altStack[64 * 1024];

void Write(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        // write may take only part of the text; the loop sends the rest and gives up on an error.
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

void WriteNumber(int fd, int value) {
    char digits[16];
    int at = 15;
    digits[at] = '\0';
    // Negated as unsigned, so the lowest int does not overflow. Digits fill the buffer from its
    // end: 11 lands at indexes 13 and 14.
    unsigned v = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[--at] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && at > 1);
    if (value < 0) digits[--at] = '-';
    Write(fd, digits + at);
}

const char* SignalName(int signal) {
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (kSignals[i] == signal) return kSignalNames[i];
    }
    return "unknown";
}

void OnFatalSignal(int signal) {
    const int fd = ::open(reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        Write(fd, "quill crash report\nsignal: ");
        WriteNumber(fd, signal);
        Write(fd, " (");
        Write(fd, SignalName(signal));
        Write(fd, ")\nbuild: ");
        Write(fd, buildName);
        Write(fd, "\nbacktrace:\n");
        void* frames[kMaxFrames];
        const int count = ::backtrace(frames, kMaxFrames);
        ::backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // The handler was installed to run once: the signal now ends the program as it would have.
    ::raise(signal);
}

bool Copy(char* to, size_t size, std::string_view from) {
    // The extra byte is the terminator: 256 bytes hold 255 characters, and longer text is refused,
    // not cut.
    if (from.size() + 1 > size) return false;
    std::memcpy(to, from.data(), from.size());
    to[from.size()] = '\0';
    return true;
}

}  // namespace

const char* CrashReporter::BuildName() {
    return "quill " QUILL_VERSION " (" QUILL_BUILD_TYPE ")";
}

bool CrashReporter::Install(const std::filesystem::path& folder, std::string_view build) {
    const std::string path = (folder / kReportName).string();
    if (!Copy(reportPath, sizeof reportPath, path) || !Copy(buildName, sizeof buildName, build)) {
        engine::Log::Error("Crash reports are off: the data folder's path is too long: " + path);
        return false;
    }
    // backtrace() loads its unwinder on first use, which is not safe inside a handler: do it now.
    void* warm[1];
    (void)::backtrace(warm, 1);

    stack_t stack{};
    stack.ss_sp = altStack;
    stack.ss_size = sizeof altStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    // SA_RESETHAND restores the default action as the handler is entered, and SA_NODEFER leaves
    // the signal unblocked, so the raise at the handler's end takes effect at once.
    action.sa_flags = SA_RESETHAND | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
    return true;
}

std::filesystem::path CrashReporter::ReportPrevious(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path report = folder / kReportName;
    if (!std::filesystem::exists(report, error)) return {};
    const std::filesystem::path last = folder / kLastReportName;
    // Moved aside so the next start does not report it again; if the move fails, the path it still
    // has is returned.
    std::filesystem::rename(report, last, error);
    const std::filesystem::path kept = error ? report : last;
    engine::Log::Warning("quill: the last run ended on a fatal signal; its crash report is " + kept.string());
    return kept;
}

}  // namespace quill::app
