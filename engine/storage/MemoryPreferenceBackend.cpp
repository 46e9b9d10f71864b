/*
 * Keeps preferences in an ordered map, where each write changes the map first and only then
 * reports whether the store counts as writable.
 */
#include "engine/storage/MemoryPreferenceBackend.h"

namespace engine {

std::optional<PreferenceValue> MemoryPreferenceBackend::Load(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPreferenceBackend::Store(std::string_view key, const PreferenceValue& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // An owned string is built only for a new entry; the lookup compares the view directly
        // through std::less<>.
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    return !readOnly_;
}

bool MemoryPreferenceBackend::Erase(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Erasing an absent key also succeeds, unless the store is read-only.
    return !readOnly_;
}

bool MemoryPreferenceBackend::EraseAll() {
    values_.clear();
    return !readOnly_;
}

std::vector<std::string> MemoryPreferenceBackend::Keys() {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
