#include "engine/storage/SqlitePreferenceBackend.h"

#include "engine/core/Log.h"
#include "tests/engine/storage/ChildProcess.h"
#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

// Present when built with AddressSanitizer.
extern "C" __attribute__((weak)) void __sanitizer_purge_allocator();

namespace {

using engine::LogLevel;
using engine::PreferenceValue;
using engine::SqlitePreferenceBackend;
using storage_test::ChildReport;
using storage_test::FileNames;
using storage_test::RunInChild;
using storage_test::TempDir;

constexpr const char* kKey = "PlayerData";

uint64_t Checksum(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// A save record as the game writes one: JSON text with a sequence number, a body whose length goes
// up and down from one save to the next (from a few bytes to several pages), and a checksum of
// everything before it.
std::string MakeRecord(uint64_t seq) {
    const size_t length = static_cast<size_t>((seq * 2654435761u) % 20000);
    const std::string body = "{\"_Seq\":" + std::to_string(seq) + ",\"_Money\":" + std::to_string(seq * 37) +
                             ",\"_Pad\":\"" + std::string(length, static_cast<char>('a' + seq % 26)) + "\"";
    return body + ",\"_Sum\":" + std::to_string(Checksum(body)) + "}";
}

// The sequence number of a whole record; nothing for a torn or mixed one.
std::optional<uint64_t> SeqOf(const std::string& record) {
    const std::string head = "{\"_Seq\":";
    const size_t sum = record.rfind(",\"_Sum\":");
    if (record.rfind(head, 0) != 0 || sum == std::string::npos || record.back() != '}') return std::nullopt;
    const std::string body = record.substr(0, sum);
    const size_t digits = sum + 8;
    if (record.substr(digits, record.size() - 1 - digits) != std::to_string(Checksum(body)))
        return std::nullopt;
    return std::stoull(body.substr(head.size()));
}

TEST(SqlitePreferenceDurabilityTest, RecordsCheckThemselves) {
    const std::string record = MakeRecord(41);
    EXPECT_EQ(SeqOf(record), 41u);
    EXPECT_EQ(SeqOf(MakeRecord(123456)), 123456u);
    EXPECT_FALSE(SeqOf(record.substr(0, record.size() - 1)));
    std::string mixed = record;
    mixed[30] = '#';
    EXPECT_FALSE(SeqOf(mixed));
}

// --- A full disk ---

// The process may write files of 64 KiB at most, as on a disk that is all but full: a save that
// needs more fails for real, inside SQLite's own writes.
TEST(SqlitePreferenceDurabilityTest, ASaveOnAFullDiskFailsAndKeepsThePreviousValue) {
    TempDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    const std::string previous = MakeRecord(1);
    const std::string big = MakeRecord(2) + std::string(256 * 1024, ' ');
    {
        SqlitePreferenceBackend store(file);
        ASSERT_TRUE(store.Store(kKey, previous));
    }
    const std::string report = RunInChild([&](ChildReport& report) {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit full = limit;
        full.rlim_cur = 64 * 1024;
        report.Check(setrlimit(RLIMIT_FSIZE, &full) == 0, "cannot lower the file-size limit");

        engine::CapturingLogSink log;
        {
            SqlitePreferenceBackend store(file);
            report.Check(!store.Store(kKey, big), "a save past the limit returned true");
            report.Check(!store.Store(kKey, big), "a second save past the limit returned true");
            report.Check(store.Load(kKey) == PreferenceValue(previous), "the run lost the previous value");
            report.Check(log.Count(LogLevel::Error, "cannot store 'PlayerData': ") == 1,
                         "the failures should be logged once");
            report.Check(store.Store("Localization", 3), "a small save that fits failed");
            report.Check(log.Count(LogLevel::Info, "writes succeed again after 2 failed") == 1,
                         "the end of the failures should be logged");
        }
        {
            SqlitePreferenceBackend reopened(file);
            report.Check(reopened.IsPersistent(), "the store cannot be reopened");
            report.Check(reopened.Load(kKey) == PreferenceValue(previous), "the previous value was lost");
        }
        setrlimit(RLIMIT_FSIZE, &limit);  // room again
        {
            SqlitePreferenceBackend store(file);
            report.Check(store.Store(kKey, big), "a save failed once there was room");
        }
        report.Check(log.Count(LogLevel::Error) == 1, "one error line in all");
        if (report.Text().empty()) return;
        for (const auto& line : log.Lines()) report.Check(false, "logged: " + line.message);
    });
    EXPECT_EQ(report, "");
    SqlitePreferenceBackend store(file);
    EXPECT_EQ(store.Load(kKey), PreferenceValue(big));
}

// --- Killed at any moment ---

// Where the store lives for the kill test: memory-backed when the machine has such a folder, since
// a killed process loses nothing the kernel already holds and each sync on a disk takes
// milliseconds, a few hundred rounds of which would take far too long.
std::filesystem::path KillTestBase() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Saves ever newer records until killed, reporting the number of each save that returned.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, uint64_t first, int reportFd) {
    SqlitePreferenceBackend store(file);
    for (uint64_t seq = first;; ++seq) {
        if (!store.Store(kKey, MakeRecord(seq))) ::_exit(3);
        storage_test::WriteFully(reportFd, std::string_view(reinterpret_cast<const char*>(&seq), sizeof seq));
    }
}

// Reads the saves a child reported; false at its end (or after waiting `timeoutMs` for it).
class SaveReports {
  public:
    explicit SaveReports(int fd) : fd_(fd) {}

    bool Next(uint64_t& seq, int timeoutMs) {
        while (buffer_.size() < sizeof seq) {
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, timeoutMs) <= 0) return false;
            char bytes[512];
            const ssize_t n = ::read(fd_, bytes, sizeof bytes);
            if (n <= 0) return false;
            buffer_.append(bytes, static_cast<size_t>(n));
        }
        std::copy_n(buffer_.data(), sizeof seq, reinterpret_cast<char*>(&seq));
        buffer_.erase(0, sizeof seq);
        return true;
    }

  private:
    int fd_;
    std::string buffer_;
};

void WaitMicroseconds(int micros) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(micros);
    while (std::chrono::steady_clock::now() < until) {
    }
}

// A process saving the record as the game does is killed at random moments, hundreds of times:
// after each kill the record read back is whole and no older than the last save that returned.
TEST(SqlitePreferenceDurabilityTest, AKilledProcessLeavesAWholeRecordNoOlderThanItsLastSave) {
    constexpr int kRounds = 300;
    TempDir dir(KillTestBase());
    const std::filesystem::path file = dir / "prefs.db";
    engine::CapturingLogSink log;
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> savesFirst(0, 2);
    std::uniform_int_distribution<int> delayMicros(0, 1500);

    uint64_t lastReturned = 0;  // the newest save any child saw return
    uint64_t stored = 0;        // the record found after the last kill
    int newerThanReported = 0;  // kills between a save's commit and its report
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int saves = savesFirst(random);
        const int delay = delayMicros(random);
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            SaveUntilKilled(file, stored + 1, fds[1]);
        }
        ::close(fds[1]);
        SaveReports reports(fds[0]);
        uint64_t seq = 0;
        for (int i = 0; i < saves && reports.Next(seq, 10000); ++i)
            lastReturned = std::max(lastReturned, seq);
        WaitMicroseconds(delay);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        while (reports.Next(seq, 10000)) lastReturned = std::max(lastReturned, seq);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself: " << status;

        std::optional<PreferenceValue> value;
        {
            SqlitePreferenceBackend store(file);  // closed before the next child opens it
            ASSERT_TRUE(store.IsPersistent());
            value = store.Load(kKey);
        }
        if (!value) {
            ASSERT_EQ(lastReturned, 0u) << "the record is gone";
            continue;
        }
        const std::optional<uint64_t> found = SeqOf(std::get<std::string>(*value));
        ASSERT_TRUE(found) << "the record is torn";
        ASSERT_GE(*found, lastReturned) << "the record is older than a save that returned";
        ASSERT_GE(*found, stored);
        if (*found > lastReturned) ++newerThanReported;
        stored = *found;
        // AddressSanitizer holds freed memory back for a while; each round's store would grow
        // this process, and every fork of it costs more the larger it is.
        if (__sanitizer_purge_allocator) __sanitizer_purge_allocator();
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(FileNames(dir.Path(), "prefs.db.corrupt"), std::vector<std::string>{});
    EXPECT_GT(stored, static_cast<uint64_t>(kRounds));  // most rounds saved something
    std::printf("%d kills, %llu saves, %d between a commit and its report\n", kRounds,
                static_cast<unsigned long long>(stored), newerThanReported);
}

}  // namespace
