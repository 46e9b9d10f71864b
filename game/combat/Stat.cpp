/*
 * Works out the value from the base and modifiers on each call and caches nothing, so a change to
 * the fields shows at once.
 */
#include "game/combat/Stat.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace quill {

float Stat::Value() const {
    float sum = 0;
    float factor = 1;
    for (const StatModifier& mod : modifiers) {
        if (mod.Type == StatModifierType::Flat) {
            sum += mod.Value;
        } else {
            // Percentages multiply one another: base 10 with Flat 5 and Percent 50 and 20 gives 15
            // x 1.5 x 1.2 = 27.
            factor *= 1 + mod.Value / 100;
        }
    }
    float value = (baseValue + sum) * factor;
    if (maxValue > -1) value = std::clamp(value, 0.0f, maxValue);
    return value;
}

void Stat::AddModifier(const StatModifier& mod) {
    // An ignored modifier is not stored, so RemoveModifier later returns false for it.
    if (mod.Value <= 0) return;
    modifiers.push_back(mod);
    engine::Log::Debug(mod.Source);
}

bool Stat::RemoveModifier(const StatModifier& mod) {
    auto it = std::find_if(modifiers.begin(), modifiers.end(),
                           [id = mod.Id()](const StatModifier& held) { return held.Id() == id; });
    if (it == modifiers.end()) return false;
    modifiers.erase(it);
    return true;
}

int Stat::ClearModifiersFromSource(std::string_view source) {
    const auto before = modifiers.size();
    std::erase_if(modifiers, [source](const StatModifier& mod) { return mod.Source == source; });
    return static_cast<int>(before - modifiers.size());
}

}  // namespace quill
