#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One stored preference: an integer, a float or a text. The alternative held is the value's type.
using PreferenceValue = std::variant<int, float, std::string>;

/// Where `Preferences` keeps its values. Implementations: `SqlitePreferenceBackend` (a file, the
/// default) and `MemoryPreferenceBackend` (tests). Failures are logged by the backend; callers get
/// a sound answer (nothing found, false) and carry on.
class PreferenceBackend {
  public:
    virtual ~PreferenceBackend() = default;

    /// The value stored under `key`, or nothing.
    virtual std::optional<PreferenceValue> Load(std::string_view key) = 0;
    /// Stores `value` under `key`, replacing any value of any type. True once it is kept.
    virtual bool Store(std::string_view key, const PreferenceValue& value) = 0;
    /// Removes `key`; true when the store no longer holds it.
    virtual bool Erase(std::string_view key) = 0;
    /// Removes every key; true when the store is empty.
    virtual bool EraseAll() = 0;
    /// Every key stored, in byte order. A backend that cannot list its keys gives none.
    virtual std::vector<std::string> Keys() { return {}; }

    /// True when values set now are kept for the next run.
    virtual bool IsPersistent() const { return false; }
    /// True when the values were read from a store that cannot be written (a read-only folder or
    /// file): every write returns false and nothing set in this run outlives it, though the run
    /// itself still reads back what it set.
    virtual bool IsReadOnly() const { return false; }
};

}  // namespace engine
