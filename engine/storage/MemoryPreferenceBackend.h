#pragma once

#include "engine/storage/PreferenceBackend.h"

#include <functional>
#include <map>

namespace engine {

/// Preferences held in memory for one run: for tests and as the fallback when no file can be used.
class MemoryPreferenceBackend : public PreferenceBackend {
  public:
    std::optional<PreferenceValue> Load(std::string_view key) override;
    bool Store(std::string_view key, const PreferenceValue& value) override;
    bool Erase(std::string_view key) override;
    bool EraseAll() override;
    std::vector<std::string> Keys() override;

    bool IsReadOnly() const override { return readOnly_; }
    /// Acts as a store that cannot be written, as `SqlitePreferenceBackend` does on a read-only
    /// folder: writes still change the values of this run but return false. For tests of the
    /// notice a player gets then.
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

  private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
    bool readOnly_ = false;
};

}  // namespace engine
