/*
 * Pins down how float and int ranges draw random values, scale by a factor and convert to int. The
 * random tests go through a fixture because the generator's script and draw counter are static
 * state shared by all tests. Scaling and conversion draw nothing, so they run as plain tests.
 */
#include "AssetData/Vocabulary/MinMax.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>

#include "Engine/Random.h"

namespace Quorin {

using engine::Random;

class MinMaxRandomTest : public ::testing::Test {
protected:
    // The draw counts below are absolute, so each test must start from zero and without leftover
    // scripted values.
    void SetUp() override {
        Random::clearScript();
        Random::resetDrawCount();
    }
    void TearDown() override { Random::clearScript(); }
};

TEST_F(MinMaxRandomTest, FloatRangeReachesBothEndsWithOneDrawEach) {
    const MinMax m{2.0f, 6.0f};
    // Scripted fractions map linearly onto the range: 0.5 gives 2 + 0.5 * (6 - 2) = 4.
    Random::scriptFloats({0.0f, 1.0f, 0.5f});
    EXPECT_EQ(m.random(), 2.0f);
    EXPECT_EQ(m.random(), 6.0f);
    EXPECT_EQ(m.random(), 4.0f);
    EXPECT_EQ(Random::drawCount(), 3u);
    EXPECT_EQ((MinMax{1.5f, 1.5f}).random(), 1.5f);
}

TEST_F(MinMaxRandomTest, IntRangeIncludesMax) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(MinMaxInt{2, 5}.random());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    for (int i = 0; i < 50; ++i) EXPECT_EQ((MinMaxInt{3, 3}).random(), 3);
    // 2000 draws plus 50 from the range 3..3: a range with a single value still uses up one draw
    // per call, which keeps the random sequence independent of the range's width.
    EXPECT_EQ(Random::drawCount(), 2050u);
}

TEST_F(MinMaxRandomTest, IntRangeAtIntMaxDoesNotOverflow) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Computing an exclusive bound as max + 1 in int would overflow here; the assertion below
        // stops at the first value that falls under the range.
        const int v = MinMaxInt{INT_MAX - 1, INT_MAX}.random();
        ASSERT_GE(v, INT_MAX - 1);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ((MinMaxInt{INT_MAX, INT_MAX}).random(), INT_MAX);
    EXPECT_EQ(Random::drawCount(), 201u);
}

TEST(MinMax, ScalingTruncatesTowardZeroAndKeepsOrder) {
    // Products lose their fraction toward zero: 3 * 1.5 = 4.5 becomes 4 and -4.5 becomes -4. A
    // negative factor doesn't swap the ends, so {1, 2} * -1 is {-1, -2}, with min above max. NaN
    // becomes 0.
    struct Case { MinMaxInt range; float d; MinMaxInt expected; };
    const Case cases[] = {
        {{3, 7}, 1.5f, {4, 10}}, {{-3, 3}, 1.5f, {-4, 4}}, {{1, 2}, -1.0f, {-1, -2}},
        {{800, 1200}, 3.0f, {2400, 3600}}, {{0, 0}, 7.0f, {0, 0}},
        // Beyond int saturates instead of being undefined.
        {{1, -1}, 3e9f, {INT_MAX, INT_MIN}}, {{1, 2}, std::numeric_limits<float>::quiet_NaN(), {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.range * c.d, c.expected) << c.range.min << ".." << c.range.max << " * " << c.d;

    EXPECT_EQ((MinMax{1, 2} * -1.0f), (MinMax{-1, -2}));
    // Single precision: 16777217 is not a float, so it scales as 16777216.
    EXPECT_EQ((MinMaxInt{16777217, 0} * 1.0f).min, 16777216);
}

TEST(MinMax, ConversionToIntTruncates) {
    // Truncation isn't floor: -2.5 becomes -2 and -0.5 becomes 0. Values outside int saturate at
    // INT_MIN or INT_MAX.
    struct Case { MinMax v; MinMaxInt expected; };
    const Case cases[] = {
        {{2.5f, 7.9f}, {2, 7}}, {{-2.5f, -0.5f}, {-2, 0}}, {{4.5f, -4.5f}, {4, -4}}, {{3.99f, 0.0f}, {3, 0}},
        {{0.5f, 1.5f}, {0, 1}}, {{0.5f, 2400.9f}, {0, 2400}}, {{-1e20f, 1e20f}, {INT_MIN, INT_MAX}},
    };
    for (const auto& c : cases) {
        const MinMaxInt converted = c.v;  // implicit, as records assign it
        EXPECT_EQ(converted, c.expected) << c.v.min << ".." << c.v.max;
    }
}

}  // namespace Quorin
