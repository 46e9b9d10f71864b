#include "engine/storage/SqlitePreferenceBackend.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/storage/DamagedFileKeeper.h"

#include <sqlite3.h>

#include <cassert>
#include <cerrno>
#include <climits>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define QUILL_POSIX_ACCESS 1
#endif

namespace engine {

namespace {

// Type codes in the table's `type` column; they follow the order of PreferenceValue.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeText = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kTypeInt, PreferenceValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kTypeFloat, PreferenceValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kTypeText, PreferenceValue>, std::string>);

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
// Enough of the integrity check's findings to say what is wrong, without reading all of them.
constexpr const char* kQuickCheck = "PRAGMA quick_check(2)";
constexpr size_t kFindingChars = 200;

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    assert(text.size() <= static_cast<size_t>(INT_MAX));
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void ResetStatement(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

// A finding of the integrity check as part of one log line: its lines joined, the name of the
// database (always ours) left out, its length bounded.
std::string OneLine(std::string_view finding) {
    constexpr std::string_view kDatabaseName = "*** in database main ***\n";
    if (finding.substr(0, kDatabaseName.size()) == kDatabaseName) finding.remove_prefix(kDatabaseName.size());
    std::string line;
    for (const char c : finding.substr(0, kFindingChars)) {
        if (c == '\n') {
            line += "; ";
        } else if (c != '\r') {
            line += c;
        }
    }
    return line;
}

// "file:" URI of `file` with `query`, every byte outside the unreserved set percent-encoded.
std::string FileUri(const std::filesystem::path& file, std::string_view query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : Utf8(file)) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || c == '/' || c == '-' || c == '.' || c == '_' ||
                           c == '~';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

// The log beside `file` that holds changes not yet in it ("-wal", or a rollback "-journal").
std::optional<std::filesystem::path> LogWaiting(const std::filesystem::path& file) {
    for (const char* suffix : {"-wal", "-journal"}) {
        std::filesystem::path log = file;
        log += suffix;
        std::error_code ec;
        const auto size = std::filesystem::file_size(log, ec);
        if (!ec && size > 0) return log;
    }
    return std::nullopt;
}

// Why `file` (which exists) cannot be written, or nothing when it can as far as we can tell. Its
// folder counts too: every write in WAL mode makes files beside it.
std::string WhyNotWritable(const std::filesystem::path& file) {
#if defined(QUILL_POSIX_ACCESS)
    if (::access(file.c_str(), F_OK) != 0) return {};  // missing: creating it will tell
    if (::access(file.c_str(), W_OK) != 0) {
        return Format("the file cannot be written: {0}", std::generic_category().message(errno));
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (::access(folder.c_str(), W_OK) != 0) {
        return Format("its folder cannot be written: {0}", std::generic_category().message(errno));
    }
#else
    (void)file;  // the open itself finds out
#endif
    return {};
}

}  // namespace

SqlitePreferenceBackend::SqlitePreferenceBackend(std::filesystem::path file, Access access)
    : file_(std::move(file)) {
    const std::string whyReadOnly = access == Access::ReadOnly ? "opened read-only" : WhyNotWritable(file_);
    if (whyReadOnly.empty()) {
        OpenForWriting();
    } else {
        OpenReadOnly(whyReadOnly);
    }
}

SqlitePreferenceBackend::~SqlitePreferenceBackend() {
    Close();
}

// --- Opening ---

void SqlitePreferenceBackend::OpenForWriting() {
    const std::string location = Utf8(file_);
    Attempt attempt = TryOpen(location);
    if (attempt.outcome == Outcome::Damaged) {
        // Merging its log into it now would change the damaged file before anyone could look at it.
        Close(/*checkpoint=*/false);
        if (!KeepDamagedFile(attempt.detail)) {
            OpenInMemory();
            return;
        }
        attempt = TryOpen(location);
    }
    if (attempt.outcome == Outcome::Ok) {
        mode_ = Mode::File;
        return;
    }
    Close();
    // Refused although it looked writable (a read-only mount, a policy): what it holds can still be read.
    if (attempt.outcome == Outcome::Refused && Exists(file_)) {
        OpenReadOnly(attempt.detail);
        return;
    }
    Log::Error(Format("preferences: cannot open {0} ({1}); values are kept for this run only", location,
                      attempt.detail));
    OpenInMemory();
}

void SqlitePreferenceBackend::OpenReadOnly(const std::string& why) {
    const std::string location = Utf8(file_);
    // Without a log beside it the main file holds every value, and "immutable" reads it without
    // making anything in the folder. A log is read through its index "-shm", which SQLite must be
    // able to open or make; a read-only folder may not let it.
    const std::optional<std::filesystem::path> log = LogWaiting(file_);
    Attempt attempt = ReadIntoMemory(FileUri(file_, log ? "mode=ro" : "immutable=1"));
    if (log && attempt.outcome == Outcome::Refused) {
        Close();
        attempt = ReadIntoMemory(FileUri(file_, "immutable=1"));
        if (attempt.outcome == Outcome::Ok) {
            Log::Warning(
                Format("preferences: the latest changes in {0} cannot be read while it cannot be "
                       "written; they stay there for a run that can",
                       Utf8(*log)));
        }
    }
    if (attempt.outcome == Outcome::Ok) {
        mode_ = Mode::ReadOnly;
        Log::Error(
            Format("preferences: {0} cannot be written ({1}); playing from the values stored in it, "
                   "progress will not be saved",
                   location, why));
        return;
    }
    Close();
    if (attempt.outcome == Outcome::Damaged) {
        Log::Error(
            Format("preferences: {0} is damaged ({1}) and cannot be kept aside, since it cannot be "
                   "written ({2}); it is left as it is and values are kept for this run only",
                   location, attempt.detail, why));
    } else {
        Log::Error(Format("preferences: cannot read {0} ({1}; {2}); values are kept for this run only",
                          location, attempt.detail, why));
    }
    OpenInMemory();
}

void SqlitePreferenceBackend::OpenInMemory() {
    Close();
    const int rc = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const Attempt attempt = rc == SQLITE_OK ? PrepareTable() : FromCode(rc, db_);
    assert(attempt.outcome == Outcome::Ok && "an in-memory store always opens");
    (void)attempt;
    mode_ = Mode::Memory;
}

SqlitePreferenceBackend::Attempt SqlitePreferenceBackend::TryOpen(const std::string& location) {
    int rc = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return FromCode(rc, db_);
    sqlite3_extended_result_codes(db_, 1);

    // Checked before anything below writes to it, so a damaged file is kept aside as it was found.
    const Attempt check = QuickCheck(db_);
    if (check.outcome != Outcome::Ok) return check;

    // WAL makes each commit one sync of the log; FULL makes that sync happen before the commit
    // returns, so a value set survives a power cut as well as a crash.
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FromCode(rc, db_);
    return PrepareTable();
}

// Opens `uri` read-only, checks it and copies it into an in-memory database that becomes the store.
SqlitePreferenceBackend::Attempt SqlitePreferenceBackend::ReadIntoMemory(const std::string& uri) {
    sqlite3* source = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (source) sqlite3_extended_result_codes(source, 1);
    Attempt attempt = rc == SQLITE_OK ? QuickCheck(source) : FromCode(rc, source);
    if (attempt.outcome == Outcome::Ok) attempt = CopyIntoMemory(source);
    sqlite3_close(source);
    return attempt;
}

SqlitePreferenceBackend::Attempt SqlitePreferenceBackend::CopyIntoMemory(sqlite3* source) {
    const int rc = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return FromCode(rc, db_);
    sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source, "main");
    if (!backup) return FromCode(sqlite3_errcode(db_), db_);
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) return FromCode(stepped, source);
    return PrepareTable();
}

SqlitePreferenceBackend::Attempt SqlitePreferenceBackend::PrepareTable() {
    const int rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FromCode(rc, db_);
    const bool prepared =
        sqlite3_prepare_v2(db_, "SELECT type, value FROM prefs WHERE key = ?1", -1, &select_, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                           &upsert_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &deleteAll_, nullptr) == SQLITE_OK;
    if (prepared) return {};
    // A table of another layout under our name is as unusable as a damaged file.
    return {Outcome::Damaged, Format("its table prefs has another layout: {0}", sqlite3_errmsg(db_))};
}

SqlitePreferenceBackend::Attempt SqlitePreferenceBackend::FromCode(int code, sqlite3* db) {
    Outcome outcome = Outcome::Failed;
    switch (code & 0xff) {
        case SQLITE_OK:
            outcome = Outcome::Ok;
            break;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            outcome = Outcome::Damaged;
            break;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            outcome = Outcome::Refused;
            break;
        default:
            break;
    }
    return {outcome, db && sqlite3_errcode(db) != SQLITE_OK ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

// The integrity check: "ok", or its first findings as one line.
SqlitePreferenceBackend::Attempt SqlitePreferenceBackend::QuickCheck(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, kQuickCheck, -1, &check, nullptr);
    std::string finding;
    int rows = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (rows++ > 0) finding += "; ";
        finding += OneLine(text ? text : "");
        rc = SQLITE_OK;
    }
    Attempt attempt = rc == SQLITE_DONE ? Attempt{} : FromCode(rc, db);
    sqlite3_finalize(check);
    if (attempt.outcome != Outcome::Ok) return attempt;
    if (rows == 1 && finding == "ok") return {};
    return {Outcome::Damaged, rows == 0 ? "the integrity check gave no answer" : finding};
}

bool SqlitePreferenceBackend::KeepDamagedFile(const std::string& finding) {
    const std::string location = Utf8(file_);
    const DamagedFileKeeper::Result kept = DamagedFileKeeper::Keep(file_, std::time(nullptr));
    if (kept.kept) {
        Log::Error(Format("preferences: {0} is damaged ({1}); kept it as {2} and starting afresh", location,
                          finding, Utf8(kept.aside)));
    } else {
        Log::Error(
            Format("preferences: {0} is damaged ({1}) and cannot be kept aside ({2}); it is left as it "
                   "is and values are kept for this run only",
                   location, finding, kept.error));
    }
    return kept.kept;
}

void SqlitePreferenceBackend::Close(bool checkpoint) {
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_ && !checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

// --- Values ---

bool SqlitePreferenceBackend::Step(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    const int rc = sqlite3_step(statement);
    const std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
    ResetStatement(statement);
    if (rc == SQLITE_DONE) {
        if (failedWrites_ > 0)
            Log::Info(Format("preferences: writes succeed again after {0} failed", failedWrites_));
        failedWrites_ = 0;
        // A read-only store keeps the change for this run only, which is not what true promises.
        return mode_ != Mode::ReadOnly;
    }
    // A full disk fails every save until space is freed: one line says so, not one per save.
    if (failedWrites_++ == 0) {
        Log::Error(
            Format("preferences: cannot {0} '{1}': {2} (further failures are not logged until a write "
                   "succeeds)",
                   what, key, error));
    }
    return false;
}

std::optional<PreferenceValue> SqlitePreferenceBackend::Load(std::string_view key) {
    BindText(select_, 1, key);
    std::optional<PreferenceValue> value;
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        switch (sqlite3_column_int(select_, 0)) {
            case kTypeInt: {
                const sqlite3_int64 n = sqlite3_column_int64(select_, 1);
                value = static_cast<int>(n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : n);
                break;
            }
            case kTypeFloat:
                // SQLite keeps a NaN as NULL.
                value = sqlite3_column_type(select_, 1) == SQLITE_NULL
                            ? std::numeric_limits<float>::quiet_NaN()
                            : static_cast<float>(sqlite3_column_double(select_, 1));
                break;
            case kTypeText: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
                value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_, 1)));
                break;
            }
            default:
                break;  // a type this build does not know reads as absent
        }
    } else if (rc != SQLITE_DONE) {
        Log::Error(Format("preferences: cannot read '{0}': {1}", key, sqlite3_errmsg(db_)));
    }
    ResetStatement(select_);
    return value;
}

bool SqlitePreferenceBackend::Store(std::string_view key, const PreferenceValue& value) {
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (const int* n = std::get_if<int>(&value)) {
        sqlite3_bind_int64(upsert_, 3, *n);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        BindText(upsert_, 3, std::get<std::string>(value));
    }
    // A single statement outside BEGIN is its own transaction: all of it commits or none does.
    return Step(upsert_, "store", key);
}

bool SqlitePreferenceBackend::Erase(std::string_view key) {
    BindText(delete_, 1, key);
    return Step(delete_, "delete", key);
}

bool SqlitePreferenceBackend::EraseAll() {
    return Step(deleteAll_, "delete", "*");
}

std::vector<std::string> SqlitePreferenceBackend::Keys() {
    std::vector<std::string> keys;
    if (!db_) return keys;
    sqlite3_stmt* statement = nullptr;
    // Listing is rare (a recording's start), so the statement is not kept prepared.
    if (sqlite3_prepare_v2(db_, "SELECT key FROM prefs ORDER BY key", -1, &statement, nullptr) != SQLITE_OK) {
        Log::Error(Format("preferences: cannot list the keys: {0}", sqlite3_errmsg(db_)));
        return keys;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        keys.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    }
    if (rc != SQLITE_DONE) Log::Error(Format("preferences: cannot list the keys: {0}", sqlite3_errmsg(db_)));
    sqlite3_finalize(statement);
    return keys;
}

}  // namespace engine
