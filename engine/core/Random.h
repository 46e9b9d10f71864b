#pragma once

#include <cstdint>

#include "engine/core/Vec2.h"

namespace engine {

/// A seedable random source with its own distributions, so a seed gives the same numbers on
/// every platform (the standard library's distributions differ between implementations).
class Random {
public:
    explicit Random(uint64_t seed = 0x5EED);

    void Seed(uint64_t seed);
    uint32_t NextU32();
    /// An integer in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// A float in [min, max], both ends possible.
    float Range(float min, float max);
    /// A float in [0, 1], both ends possible.
    float Value();
    /// A point inside the unit circle (uniform over its area).
    Vec2 InsideUnitCircle();
    /// A direction on the unit circle.
    Vec2 OnUnitCircle();

    /// The program's shared source, used where the game asks for "a random number".
    static Random& Shared();

private:
    uint64_t state_[2];
};

}  // namespace engine
