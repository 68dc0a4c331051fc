/*
 * Checks that float truncation and integer addition stop at the limits of the target type, first
 * on the helpers and then through two modifier classes that add up values.
 */
#include "Framework/Utility/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Game/RerollCountModifier.h"
#include "Game/StartingCoinModifier.h"

namespace Quorin {
namespace {

using I32 = std::numeric_limits<std::int32_t>;
using I64 = std::numeric_limits<std::int64_t>;

// A plain cast of NaN or an out-of-range float to an integer is undefined behaviour, so the table
// pins a result for each: fractions drop toward zero, values beyond the range take the nearer
// limit and NaN gives 0.
TEST(Saturating, TruncationsHoldToTheRange) {
    struct Case {
        float value;
        std::int32_t to32;
        std::int64_t to64;
    };
    const Case cases[] = {
        {2.9f, 2, 2},
        {-2.9f, -2, -2},
        {3e9f, I32::max(), 3000000000},
        {-3e9f, I32::min(), -3000000000},
        {2147483648.0f, I32::max(), 2147483648},
        {1e30f, I32::max(), I64::max()},
        {-1e30f, I32::min(), I64::min()},
        {std::numeric_limits<float>::infinity(), I32::max(), I64::max()},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(saturatingTruncate<std::int32_t>(c.value), c.to32);
        EXPECT_EQ(saturatingTruncate<std::int64_t>(c.value), c.to64);
    }
}

TEST(Saturating, SumsStopAtTheEnds) {
    EXPECT_EQ(saturatingAdd<std::int32_t>(I32::max(), 1), I32::max());
    EXPECT_EQ(saturatingAdd<std::int32_t>(I32::min(), -1), I32::min());
    EXPECT_EQ(saturatingAdd<std::int64_t>(I64::max() - 5, 10), I64::max());
    EXPECT_EQ(saturatingAdd<std::int32_t>(-7, 3), -4);

    StartingCoinModifier coins;
    coins.updateValue(I32::max());
    coins.addBuff(coins);
    EXPECT_EQ(coins.value(), I32::max());
    RerollCountModifier rerolls;
    rerolls.updateValue(I32::min());
    // updateValue adds to the held value: the minimum plus -1 stays at the minimum and does not
    // become -1.
    rerolls.updateValue(-1);
    EXPECT_EQ(rerolls.value(), I32::min());
}

}  // namespace
}  // namespace Quorin
