#pragma once

#include <cstdint>

namespace engine {

/// Sorting orders derived from positions and counts, kept within `kLimit` whatever they are
/// derived from. A float that is not finite or is past an int's range has no int value (the
/// conversion is undefined), and a start order plus an index can pass INT_MAX; both clamp here.
/// The limit leaves room below INT_MAX, so that the small offsets callers add to an order (a
/// till over its counter, a guest's held products) cannot overflow either.
struct SortingOrder {
    /// The largest order these functions give; the smallest is -kLimit.
    static constexpr int kLimit = 1'000'000'000;

    /// `value` rounded toward zero and clamped to [-kLimit, kLimit]; NaN gives 0.
    static int Clamp(double value);
    /// The order of something standing on the floor at height `y` (world units): `base` minus
    /// `y * perUnit` rounded toward zero, so that lower on screen draws in front. The product is
    /// taken in float, as the game has always taken it, so orders of ordinary heights do not move.
    static int ByHeight(int base, float y, float perUnit = 100.0f);
    /// `start + offset`, clamped: the order of the offset-th item of a stack starting at `start`.
    static int Offset(int start, std::int64_t offset);
};

}  // namespace engine
