/*
 * Produces a repeatable pseudo-random sequence from a seed. The integer, float and circle
 * functions all draw from NextU32, so adding or removing a call shifts every later result.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

namespace {
// Advances x through the reference, so two calls in Seed give different words; they cannot both be
// 0, a state the generator would never leave.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

uint32_t Random::NextU32() {
    // xorshift128+: fast, small state, good enough for gameplay.
    uint64_t s1 = state_[0];
    const uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((state_[1] + s0) >> 32);
}

int Random::Range(int min, int max) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps the result unbiased for spans that do not divide 2^32.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // For a span of 10 the limit is 4294967290, and the top six values are drawn again.
    uint64_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

// Both 0 and 1 can come out.
float Random::Value() { return static_cast<float>(NextU32() / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vec2 Random::OnUnitCircle() {
    const float angle = Range(0.0f, 6.28318530718f);
    return {std::cos(angle), std::sin(angle)};
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
