#pragma once

#include "engine/storage/PreferenceBackend.h"

#include <filesystem>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Preferences in an SQLite database file: one table of key -> (type, value).
///
/// Every store is its own transaction, committed with a full sync before the call returns, so a
/// value set is on disk and a crash never leaves half of one. Keys and values only ever travel as
/// bound parameters. A damaged file is logged, kept beside the original as "<file>.corrupt" (or
/// "<file>.corrupt.2", ...) and a fresh store is begun; a file that cannot be opened at all is
/// logged and the values live in memory for this run. Main thread only.
class SqlitePreferenceBackend : public PreferenceBackend {
public:
    explicit SqlitePreferenceBackend(std::filesystem::path file);
    ~SqlitePreferenceBackend() override;
    SqlitePreferenceBackend(const SqlitePreferenceBackend&) = delete;
    SqlitePreferenceBackend& operator=(const SqlitePreferenceBackend&) = delete;

    std::optional<PreferenceValue> Load(std::string_view key) override;
    bool Store(std::string_view key, const PreferenceValue& value) override;
    bool Erase(std::string_view key) override;
    bool EraseAll() override;

    /// False when the file could not be used and values are kept in memory only.
    bool IsPersistent() const { return persistent_; }
    const std::filesystem::path& File() const { return file_; }

private:
    enum class OpenResult { Ok, Damaged, Failed };

    void Open();
    OpenResult TryOpen(const std::string& location);
    bool Prepare();
    void MoveDamagedFileAside(const std::filesystem::path& aside);
    void Close();
    bool Step(sqlite3_stmt* statement, std::string_view what, std::string_view key);

    std::filesystem::path file_;
    bool persistent_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
