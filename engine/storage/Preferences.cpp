/*
 * Puts typed getters and setters over one owned backend, which holds all the values; nothing is
 * cached here, so each call goes straight to it. The static openers choose the backend. The
 * getters share one template that turns an absent key or another type into the caller's default,
 * while the setters fix a value's type by the variant alternative they build.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/MemoryPreferenceBackend.h"
#include "engine/storage/SqlitePreferenceBackend.h"

#include <cassert>

namespace engine {

Preferences::Preferences(std::unique_ptr<PreferenceBackend> backend) : backend_(std::move(backend)) {
    // The methods below call through backend_ without a null check.
    assert(backend_ && "Preferences needs a backend");
}

Preferences Preferences::InMemory() { return Preferences(std::make_unique<MemoryPreferenceBackend>()); }

Preferences Preferences::OpenFile(const std::filesystem::path& file) {
    return Preferences(std::make_unique<SqlitePreferenceBackend>(file));
}

Preferences Preferences::OpenDefault() { return OpenFile(DataFolder::Path() / kFileName); }

bool Preferences::Has(std::string_view key) const { return backend_->Load(key).has_value(); }

std::vector<std::pair<std::string, PreferenceValue>> Preferences::Entries() const {
    std::vector<std::pair<std::string, PreferenceValue>> entries;
    for (std::string& key : backend_->Keys()) {
        std::optional<PreferenceValue> value = backend_->Load(key);
        // A key that loads no value is left out. The key is moved only after Load has used it.
        if (value) entries.emplace_back(std::move(key), std::move(*value));
    }
    return entries;
}

void Preferences::SetEntries(const std::vector<std::pair<std::string, PreferenceValue>>& entries) {
    // Keys not in the list keep their values, and a repeated key ends with its last value.
    for (const auto& [key, value] : entries) backend_->Store(key, value);
}

void Preferences::Delete(std::string_view key) { backend_->Erase(key); }

void Preferences::DeleteAll() { backend_->EraseAll(); }

template <class T>
T Preferences::GetAs(std::string_view key, T defaultValue) const {
    std::optional<PreferenceValue> value = backend_->Load(key);
    if (!value) return defaultValue;
    // After SetInt("a", 3), GetFloat("a", 1.5f) finds no float here and returns 1.5.
    if (T* held = std::get_if<T>(&*value)) return std::move(*held);
    return defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return GetAs<std::string>(key, std::string(defaultValue));
}

int Preferences::GetInt(std::string_view key, int defaultValue) const { return GetAs<int>(key, defaultValue); }

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    return GetAs<float>(key, defaultValue);
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    // A string_view does not convert to std::string implicitly, so the alternative is named.
    return backend_->Store(key, PreferenceValue(std::in_place_type<std::string>, value));
}

bool Preferences::SetInt(std::string_view key, int value) { return backend_->Store(key, PreferenceValue(value)); }

bool Preferences::SetFloat(std::string_view key, float value) {
    return backend_->Store(key, PreferenceValue(value));
}

}  // namespace engine
