#pragma once

#include <string_view>
#include <vector>

#include "game/combat/StatModifier.h"

namespace quill {

/// A number of the chef (bag capacity, move speed, attack, ...): a base value plus modifiers.
/// Value = (base + sum of Flat values) x product of (1 + Percent value / 100), clamped to
/// [0, maxValue] when a maximum is set. A plain value; the owner keeps it for its lifetime.
class Stat {
  public:
    Stat() = default;
    explicit Stat(float base) : baseValue(base) {}

    float baseValue = 0;
    /// -1: no maximum.
    float maxValue = -1;
    /// In the order added.
    std::vector<StatModifier> modifiers;

    /// The current value (see the class comment).
    float Value() const;
    /// Appends `mod`; a modifier of value 0 or less is ignored (it could only shrink the stat,
    /// which no game source means to do).
    void AddModifier(const StatModifier& mod);
    /// Removes `mod` itself (one occurrence of it or of a copy of it); a modifier that is only
    /// equal in value, type and source stays. False if `mod` is not on the stat.
    bool RemoveModifier(const StatModifier& mod);
    /// Removes every modifier whose source is `source`; returns how many went.
    int ClearModifiersFromSource(std::string_view source);
};

}  // namespace quill
