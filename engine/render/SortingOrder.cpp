#include "engine/render/SortingOrder.h"

#include <cmath>

namespace engine {

int SortingOrder::Clamp(double value) {
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return kLimit;
    if (value <= -kLimit) return -kLimit;
    return static_cast<int>(value);
}

int SortingOrder::ByHeight(int base, float y, float perUnit) {
    const float scaled = y * perUnit;
    // A huge or infinite height clamps before the subtraction, and the subtraction is in double,
    // where it cannot overflow.
    return Clamp(static_cast<double>(base) - std::trunc(static_cast<double>(scaled)));
}

int SortingOrder::Offset(int start, std::int64_t offset) {
    // In double: an int and any offset that does not clamp are exact there.
    return Clamp(static_cast<double>(start) + static_cast<double>(offset));
}

}  // namespace engine
