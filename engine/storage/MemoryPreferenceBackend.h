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

private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace engine
