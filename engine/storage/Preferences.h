#pragma once

#include "engine/storage/PreferenceBackend.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The player's preferences: integer, float and text values by key, kept across runs.
///
/// Every value has one type, the one it was last set with. Reading a key that is absent, or that
/// holds another type (an integer read as text, a float read as an integer), gives the default:
/// nothing is converted. Setting a key of another type replaces it. Writes reach the backend at
/// once; there is nothing to save or flush. Main thread only.
class Preferences {
  public:
    /// The file name of the default store inside the player's data folder.
    static constexpr const char* kFileName = "prefs.db";

    explicit Preferences(std::unique_ptr<PreferenceBackend> backend);

    /// A store in memory, empty, for tests.
    static Preferences InMemory();
    /// The SQLite store in `file` (created when missing; a damaged one is kept aside and replaced;
    /// a read-only one is read and not written).
    static Preferences OpenFile(const std::filesystem::path& file);
    /// The SQLite store `kFileName` in `DataFolder::Path()`.
    static Preferences OpenDefault();

    bool Has(std::string_view key) const;
    /// Every key with its value, in key order (what a recording keeps of the store it began on).
    std::vector<std::pair<std::string, PreferenceValue>> Entries() const;
    /// Sets every entry, as `Entries` gave them.
    void SetEntries(const std::vector<std::pair<std::string, PreferenceValue>>& entries);
    void Delete(std::string_view key);
    void DeleteAll();

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    /// Each returns true once the value is kept; a failure is logged by the backend.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);

    /// False when values set now will not be there next run: the store's file could not be used
    /// (values live in memory) or cannot be written.
    bool IsPersistent() const { return backend_->IsPersistent(); }
    /// True when the stored values were read from a file that cannot be written (a read-only data
    /// folder): the run plays from them, every set returns false, and the player should be told
    /// that progress will not be saved.
    bool IsReadOnly() const { return backend_->IsReadOnly(); }

    PreferenceBackend& Backend() { return *backend_; }

  private:
    template <class T>
    T GetAs(std::string_view key, T defaultValue) const;

    std::unique_ptr<PreferenceBackend> backend_;  // never null
};

}  // namespace engine
