#include "engine/storage/DamagedFileKeeper.h"

#include "engine/core/StringFormat.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#if defined(__linux__)
#include <fcntl.h>
#endif

namespace engine {

namespace {

// The logs that belong to a database file and hold data of their own.
constexpr const char* kLogSuffixes[] = {"-wal", "-journal"};
// Only a file system that reports every name as taken gets this far.
constexpr int kMaxTries = 1000000;

enum class Move { Done, Taken, Failed };

std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix) {
    path += suffix;
    return path;
}

enum class Name { Free, Taken, Unusable };

// Whether `path` names nothing yet; `error` says why a name cannot be used at all (too long, say).
Name Look(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, ec).type();
    if (type == std::filesystem::file_type::not_found) return Name::Free;
    if (type != std::filesystem::file_type::none) return Name::Taken;
    error = Format("{0}: {1}", path.string(), ec.message());
    return Name::Unusable;
}

bool Exists(const std::filesystem::path& path) {
    std::string error;
    return Look(path, error) != Name::Free;
}

// Renames `from` to `to` unless `to` exists: an existing file is never replaced.
Move RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Move::Done;
    if (errno == EEXIST) return Move::Taken;
    if (errno != EINVAL && errno != ENOSYS) {
        error = std::generic_category().message(errno);
        return Move::Failed;
    }
    // This file system cannot refuse in one step; the check below is enough for a folder that only
    // this game writes.
#endif
    if (Exists(to)) return Move::Taken;
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (!ec) return Move::Done;
    error = ec.message();
    return Move::Failed;
}

// A name is free when neither it nor its logs' names are taken.
Name LookAside(const std::filesystem::path& aside, std::string& error) {
    Name name = Look(aside, error);
    for (const char* suffix : kLogSuffixes) {
        if (name == Name::Free) name = Look(WithSuffix(aside, suffix), error);
    }
    return name;
}

struct Moved {
    std::filesystem::path from;
    std::filesystem::path to;
};

// Puts back what was moved, newest first; says where anything that could not go back now is.
std::string PutBack(const std::vector<Moved>& moved) {
    std::string trouble;
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        std::string error;
        if (RenameNoReplace(it->to, it->from, error) != Move::Done) {
            trouble += Format("; {0} stays at {1}", it->from.string(), it->to.string());
        }
    }
    return trouble;
}

// Moves the file's logs after it under `aside`'s name; on failure puts everything back.
DamagedFileKeeper::Result MoveLogs(const std::filesystem::path& file, const std::filesystem::path& aside) {
    std::vector<Moved> moved{{file, aside}};
    for (const char* suffix : kLogSuffixes) {
        const std::filesystem::path log = WithSuffix(file, suffix);
        if (!Exists(log)) continue;
        std::error_code ec;
        if (std::filesystem::file_size(log, ec) == 0 && !ec) {
            // Opening the file to check it leaves an empty log behind: nothing to keep.
            std::filesystem::remove(log, ec);
            continue;
        }
        const std::filesystem::path logAside = WithSuffix(aside, suffix);
        std::string error;
        const Move move = RenameNoReplace(log, logAside, error);
        if (move == Move::Done) {
            moved.push_back({log, logAside});
            continue;
        }
        if (move == Move::Taken) error = Format("{0} appeared meanwhile", logAside.string());
        return {false, {}, Format("cannot move {0}: {1}{2}", log.string(), error, PutBack(moved))};
    }
    // The index is rebuilt from the log by whoever opens it; a stale one beside a fresh file would
    // only confuse it.
    std::error_code ec;
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    return {true, aside, {}};
}

}  // namespace

std::filesystem::path DamagedFileKeeper::AsideName(const std::filesystem::path& file, std::time_t now,
                                                   int n) {
    std::tm utc{};
#if defined(_WIN32)
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::filesystem::path aside = file;
    aside += n <= 1 ? Format(".corrupt-{0}", stamp) : Format(".corrupt-{0}-{1}", stamp, n);
    return aside;
}

DamagedFileKeeper::Result DamagedFileKeeper::Keep(const std::filesystem::path& file, std::time_t now) {
    for (int n = 1; n <= kMaxTries; ++n) {
        const std::filesystem::path aside = AsideName(file, now, n);
        std::string error;
        const Name name = LookAside(aside, error);
        if (name == Name::Taken) continue;
        if (name == Name::Unusable) return {false, {}, error};
        const Move move = RenameNoReplace(file, aside, error);
        if (move == Move::Taken) continue;
        if (move == Move::Failed) return {false, {}, error};
        return MoveLogs(file, aside);
    }
    return {false, {}, "no free name to keep it under"};
}

}  // namespace engine
