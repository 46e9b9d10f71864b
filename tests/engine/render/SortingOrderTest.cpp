#include "engine/render/SortingOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kLimit = SortingOrder::kLimit;

TEST(SortingOrderTest, OrdinaryHeightsGiveTheOrdersOfThePlainFormula) {
    // The product is taken in float, as `base - static_cast<int>(y * 100)` takes it: 0.29f * 100
    // rounds to 29 in float, where in double it would be 28.99... and truncate to 28.
    for (float y : {0.0f, 0.29f, -0.29f, 3.0f, -6.4f, 10.8f, -12.6f, 0.005f, 999.99f, -1000.0f}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(SortingOrder::ByHeight(4000, y), 4000 - static_cast<int>(y * 100));
    }
    EXPECT_EQ(SortingOrder::ByHeight(4500, 2.5f), 4250);
    EXPECT_EQ(SortingOrder::Offset(1000, 35), 1035);
    EXPECT_EQ(SortingOrder::Offset(1000, -1), 999);
}

TEST(SortingOrderTest, ExtremesClampInsideTheLimitAndNaNGivesTheBase) {
    struct Case {
        float y;
        int order;
    };
    const Case cases[] = {
        {kNaN, 0},
        {kInf, -kLimit},
        {-kInf, kLimit},
        {1e30f, -kLimit},
        {-1e30f, kLimit},
        {2147483647.0f, -kLimit},
        {-2147483648.0f, kLimit},
        {std::numeric_limits<float>::max(), -kLimit},
        {std::numeric_limits<float>::lowest(), kLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(SortingOrder::ByHeight(4000, c.y), c.order);
        // Nor can the base and the scale push it out.
        EXPECT_EQ(SortingOrder::ByHeight(std::numeric_limits<int>::min(), c.y, 1e30f), c.order);
    }
    EXPECT_EQ(SortingOrder::Clamp(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SortingOrder::Clamp(1e300), kLimit);
    EXPECT_EQ(SortingOrder::Clamp(-1e300), -kLimit);
    EXPECT_EQ(SortingOrder::Clamp(-7.9), -7);  // toward zero, as a cast does
}

TEST(SortingOrderTest, AStartOrderPlusAnyIndexStaysInsideTheLimit) {
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    constexpr int kMinInt = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(SortingOrder::Offset(kMaxInt, 0), kLimit);
    EXPECT_EQ(SortingOrder::Offset(kMaxInt, kMax64), kLimit);
    EXPECT_EQ(SortingOrder::Offset(kMinInt, kMin64), -kLimit);
    EXPECT_EQ(SortingOrder::Offset(kMaxInt, kMin64), -kLimit);
    EXPECT_EQ(SortingOrder::Offset(1000, static_cast<std::int64_t>(kMaxInt) * kMaxInt), kLimit);
    // Room is left above the limit for the small offsets callers add.
    EXPECT_LT(kLimit, kMaxInt - 1000000);
}

}  // namespace
}  // namespace engine
