#pragma once

#include "engine/storage/PreferenceBackend.h"

#include <filesystem>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Preferences in an SQLite database file: one table of key -> (type, value).
///
/// Every store is its own transaction, committed with a full sync before the call returns, so a
/// value set is on disk and a crash never leaves half of one; a store that fails (a full disk)
/// returns false and leaves the value before it in place. Keys and values only ever travel as
/// bound parameters.
///
/// When the file cannot be used as it is:
/// - damaged: logged with what the integrity check found, kept beside the original under a name of
///   its own (`DamagedFileKeeper`), and a fresh store is begun; if it cannot be moved it is left
///   untouched and the values live in memory for this run;
/// - readable but not writable (a read-only file or folder): its values are read into memory and
///   the run plays from them; every write returns false and outlives only the run (`IsReadOnly`);
/// - not usable at all: logged, and the values live in memory for this run.
/// Main thread only.
class SqlitePreferenceBackend : public PreferenceBackend {
  public:
    /// `Detect` writes to the file when the file system allows it. `ReadOnly` never writes to it,
    /// whatever the file system allows: how a test stands in for a read-only folder when it runs
    /// with rights that ignore file permissions.
    enum class Access { Detect, ReadOnly };

    explicit SqlitePreferenceBackend(std::filesystem::path file, Access access = Access::Detect);
    ~SqlitePreferenceBackend() override;
    SqlitePreferenceBackend(const SqlitePreferenceBackend&) = delete;
    SqlitePreferenceBackend& operator=(const SqlitePreferenceBackend&) = delete;

    std::optional<PreferenceValue> Load(std::string_view key) override;
    bool Store(std::string_view key, const PreferenceValue& value) override;
    bool Erase(std::string_view key) override;
    bool EraseAll() override;
    std::vector<std::string> Keys() override;

    /// False when values are kept in memory only: the file could not be used, or is read-only.
    bool IsPersistent() const override { return mode_ == Mode::File; }
    /// True when the values were read from a file that cannot be written.
    bool IsReadOnly() const override { return mode_ == Mode::ReadOnly; }
    const std::filesystem::path& File() const { return file_; }

  private:
    enum class Mode { File, ReadOnly, Memory };
    enum class Outcome { Ok, Damaged, Refused, Failed };
    struct Attempt {
        Outcome outcome = Outcome::Ok;
        std::string detail;  // what went wrong, in SQLite's or the integrity check's words
    };

    static Attempt FromCode(int code, sqlite3* db);
    static Attempt QuickCheck(sqlite3* db);

    void OpenForWriting();
    void OpenReadOnly(const std::string& why);
    void OpenInMemory();
    Attempt TryOpen(const std::string& location);
    Attempt ReadIntoMemory(const std::string& uri);
    Attempt CopyIntoMemory(sqlite3* source);
    Attempt PrepareTable();
    bool KeepDamagedFile(const std::string& finding);
    void Close(bool checkpoint = true);
    bool Step(sqlite3_stmt* statement, std::string_view what, std::string_view key);

    std::filesystem::path file_;
    Mode mode_ = Mode::Memory;
    int failedWrites_ = 0;  // in a row; only the first of them is logged
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
