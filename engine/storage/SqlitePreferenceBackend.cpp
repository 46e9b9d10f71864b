#include "engine/storage/SqlitePreferenceBackend.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

#include <sqlite3.h>

#include <cassert>
#include <climits>
#include <limits>
#include <system_error>
#include <type_traits>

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

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    assert(text.size() <= static_cast<size_t>(INT_MAX));
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void ResetStatement(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

// The first free name beside `file` for a damaged copy, so an earlier damaged copy is never lost.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec) && n < 100; ++n) {
        aside = file;
        aside += Format(".corrupt.{0}", n);
    }
    return aside;
}

}  // namespace

SqlitePreferenceBackend::SqlitePreferenceBackend(std::filesystem::path file) : file_(std::move(file)) {
    Open();
}

SqlitePreferenceBackend::~SqlitePreferenceBackend() { Close(); }

void SqlitePreferenceBackend::Open() {
    const std::string location = Utf8(file_);
    OpenResult result = TryOpen(location);
    if (result == OpenResult::Damaged) {
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "damaged";
        Close();
        const std::filesystem::path aside = AsideName(file_);
        Log::Error(Format("preferences: {0} is damaged ({1}); keeping it as {2} and starting afresh", location,
                          reason, Utf8(aside)));
        MoveDamagedFileAside(aside);
        result = TryOpen(location);
    }
    if (result == OpenResult::Ok) {
        persistent_ = true;
        return;
    }
    Log::Error(Format("preferences: cannot open {0} ({1}); values are kept for this run only", location,
                      db_ ? sqlite3_errmsg(db_) : "out of memory"));
    Close();
    result = TryOpen(":memory:");
    assert(result == OpenResult::Ok);
}

SqlitePreferenceBackend::OpenResult SqlitePreferenceBackend::TryOpen(const std::string& location) {
    int rc = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    sqlite3_extended_result_codes(db_, 1);

    // WAL makes each commit one sync of the log; FULL makes that sync happen before the commit
    // returns, so a value set survives a power cut as well as a crash.
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    bool intact = rc == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW &&
                  std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!intact) return rc == SQLITE_OK || IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;

    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    // A table of another layout under our name is as unusable as a damaged file.
    return Prepare() ? OpenResult::Ok : OpenResult::Damaged;
}

bool SqlitePreferenceBackend::Prepare() {
    return sqlite3_prepare_v2(db_, "SELECT type, value FROM prefs WHERE key = ?1", -1, &select_, nullptr) ==
               SQLITE_OK &&
           sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                              &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &deleteAll_, nullptr) == SQLITE_OK;
}

void SqlitePreferenceBackend::MoveDamagedFileAside(const std::filesystem::path& aside) {
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::Error(Format("preferences: cannot move {0} aside: {1}", Utf8(file_), ec.message()));
        return;
    }
    // The damaged file's logs belong with it; replayed into a fresh store they would do harm.
    for (const char* suffix : {"-wal", "-journal"}) {
        std::filesystem::path log = file_;
        log += suffix;
        std::filesystem::path logAside = aside;
        logAside += suffix;
        if (std::filesystem::exists(log, ec)) std::filesystem::rename(log, logAside, ec);
    }
    std::filesystem::path shm = file_;
    shm += "-shm";
    std::filesystem::remove(shm, ec);
}

void SqlitePreferenceBackend::Close() {
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePreferenceBackend::Step(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    const int rc = sqlite3_step(statement);
    ResetStatement(statement);
    if (rc == SQLITE_DONE) return true;
    Log::Error(Format("preferences: cannot {0} '{1}': {2}", what, key, sqlite3_errmsg(db_)));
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
            default: break;  // a type this build does not know reads as absent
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

bool SqlitePreferenceBackend::EraseAll() { return Step(deleteAll_, "delete", "*"); }

}  // namespace engine
