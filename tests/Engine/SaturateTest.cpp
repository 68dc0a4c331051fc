/*
 * Checks that saturatingCast and saturatingAdd give the nearest representable value where a plain
 * cast or sum would be undefined or wrap. A table runs doubles through the 32-bit and 64-bit
 * casts, and single checks cover floats, integers, unsigned targets and compile-time use.
 */
#include "Engine/Saturate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SaturatingCast, EveryInputHasADefinedResult) {
    struct Row {
        double in;
        std::int32_t to32;
        std::int64_t to64;
    };
    // Fractions are cut toward zero, so 2147483647.9 still fits while 2147483648.0 is held to
    // kMax. 2^63 - 1 has no exact double: the next one above 9223372036854774784 is 2^63, already
    // out of range. NaN gives 0.
    const Row rows[] = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {-0.0, 0, 0},
        {5e-324, 0, 0},
        {2147483647.0, kMax, 2147483647},
        {2147483647.9, kMax, 2147483647},
        {2147483648.0, kMax, 2147483648},
        {-2147483648.0, kMin, -2147483648LL},
        {-2147483648.9, kMin, -2147483648LL},
        {-2147483649.0, kMin, -2147483649LL},
        {9223372036854774784.0, kMax, 9223372036854774784LL},  // the largest double below 2^63
        {9223372036854775808.0, kMax, kMax64},
        {-9223372036854775808.0, kMin, kMin64},
        {1e300, kMax, kMax64},
        {-1e300, kMin, kMin64},
        {kInf, kMax, kMax64},
        {-kInf, kMin, kMin64},
        {kNaN, 0, 0},
        {-kNaN, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.in);
        EXPECT_EQ(saturatingCast<std::int32_t>(r.in), r.to32);
        EXPECT_EQ(saturatingCast<std::int64_t>(r.in), r.to64);
        // A float argument gives what its exact double gives.
        const auto f = static_cast<float>(r.in);
        // Narrowing can change the input, as 2147483647.0 becomes 2147483648.0f, so the comparison
        // is with the widened f and not with the row.
        EXPECT_EQ(saturatingCast<std::int32_t>(f), saturatingCast<std::int32_t>(static_cast<double>(f)));
    }
    EXPECT_EQ(saturatingCast<std::int32_t>(2147483520.0f), 2147483520);  // the largest float below 2^31
    // The cast alone would cut -2.5 to -2; std::round moves halves away from zero first.
    EXPECT_EQ(saturatingCast<std::int32_t>(std::round(-2.5)), -3);

    // Integers beyond the target give its nearest end, of either signedness.
    EXPECT_EQ(saturatingCast<std::int32_t>(std::int64_t{kMax} + 1), kMax);
    EXPECT_EQ(saturatingCast<std::int32_t>(kMin64), kMin);
    EXPECT_EQ(saturatingCast<std::int32_t>(std::uint32_t{4000000000u}), kMax);
    EXPECT_EQ(saturatingCast<std::uint8_t>(-1), 0);
    // Wrapping would give 44 here, and 255 for the -1 above.
    EXPECT_EQ(saturatingCast<std::uint8_t>(300), 255);
    EXPECT_EQ(saturatingCast<std::uint32_t>(-1.5), 0u);
    // Also requires the cast to work in a constant expression.
    static_assert(saturatingCast<int>(1e10) == kMax);
}

TEST(SaturatingAdd, SumsStopAtTheEnds) {
    EXPECT_EQ(saturatingAdd<std::int32_t>(kMax, 1), kMax);
    EXPECT_EQ(saturatingAdd<std::int32_t>(kMin, -1), kMin);
    EXPECT_EQ(saturatingAdd<std::int64_t>(kMax64 - 5, 10), kMax64);
    // Wrapping 64-bit addition would turn this sum into 0.
    EXPECT_EQ(saturatingAdd<std::int64_t>(kMin64, kMin64), kMin64);
    EXPECT_EQ(saturatingAdd<std::int32_t>(-7, 3), -4);
}

}  // namespace
}  // namespace engine
