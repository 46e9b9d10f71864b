#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace storage_test {

/// What a check run in another process found: nothing when every check held.
class ChildReport {
  public:
    void Check(bool held, std::string_view what) {
        if (held) return;
        text_ += what;
        text_ += '\n';
    }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

inline void WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

/// Runs `body` in a forked child and returns its report, plus a note when the child did not exit
/// normally. GoogleTest's assertions do not cross the fork, so the child checks with a
/// `ChildReport` and hands its text back through a pipe. The child ends with _exit: it runs none of
/// the parent's destructors. For what a process must do by itself: drop its rights, lower a limit,
/// die without closing.
inline std::string RunInChild(const std::function<void(ChildReport&)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::close(fds[0]);
        ChildReport report;
        body(report);
        WriteFully(fds[1], report.Text());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        text += "the child did not exit normally (status " + std::to_string(status) + ")\n";
    }
    return text;
}

}  // namespace storage_test
