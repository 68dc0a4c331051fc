/*
 * Pins down how the static Random answers draws, whether from its seeded generator or from
 * scripted values. Script, draw count and generator are shared static state, so the fixture resets
 * all three before a test and clears the script again afterwards. The script tests queue values,
 * draw, and compare exactly; the generator tests loop over many draws or replay a seed.
 */
#include "Engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::clearScript();
        Random::resetDrawCount();
        // A fixed seed makes the loops below draw the same numbers on every run, so a failure can
        // be repeated.
        Random::seed(12345);
    }
    void TearDown() override { Random::clearScript(); }
};

TEST_F(RandomTest, FloatRangeReachesBothEndsExactly) {
    struct Case { float min, max; };
    // Pairs where min + (max - min) would round away from max.
    const Case cases[] = {{-7.3f, 0.1f}, {0.1f, -0.2f}, {0.3f, 0.1f}, {-7.3f, 1e-8f}, {0.0f, 1.0f}, {2.0f, 2.0f}};
    for (const auto& c : cases) {
        // Unit value 0 must give the first argument and 1 the second, bit for bit, also when the
        // ends are reversed or equal. The two queued values serve the two range() calls in order.
        Random::scriptFloats({0.0f, 1.0f});
        EXPECT_EQ(Random::range(c.min, c.max), c.min) << c.min << ".." << c.max;
        EXPECT_EQ(Random::range(c.min, c.max), c.max) << c.min << ".." << c.max;
    }
    Random::scriptFloats({0.0f, 1.0f});
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::value(), 1.0f);
}

TEST_F(RandomTest, GeneratedFloatsStayBetweenTheEnds) {
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = Random::range(3.0f, -1.0f);  // reversed ends: still between them
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 3.0f);
    }
}

TEST_F(RandomTest, IntRangeExcludesUpperEnd) {
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        const int v = Random::range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // Ten thousand draws over five candidates must hit each one, so a range that never yields -2
    // or 2 fails here.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, doesn't fit in an int, so it has to be computed in a
        // wider or unsigned type.
        EXPECT_LT(Random::range(INT_MIN, INT_MAX), INT_MAX);
        EXPECT_EQ(Random::range(7, 8), 7);
    }
}

TEST_F(RandomTest, EmptyIntRangeReturnsMin) {
    Random::scriptInts({99});
    // With max <= min there is nothing to choose: min comes back and the queued 99 is not used up.
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(7, 3), 7);
    EXPECT_EQ(Random::range(INT_MAX, INT_MIN), INT_MAX);
    // The script is kept for a draw that has a choice to make.
    EXPECT_EQ(Random::range(0, 10), 99);
}

TEST_F(RandomTest, SeedMakesDrawsRepeatable) {
    auto sequence = [] {
        // A double holds each int and float drawn here exactly, so one vector can compare all 150
        // draws without rounding.
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::value());
            out.push_back(Random::range(-1000, 1000));
            out.push_back(Random::range(-5.0f, 5.0f));
        }
        return out;
    };
    Random::seed(42);
    const auto first = sequence();
    Random::seed(42);
    EXPECT_EQ(sequence(), first);
    Random::seed(43);
    EXPECT_NE(sequence(), first);
}

TEST_F(RandomTest, ScriptAnswersNextDrawsThenGeneratorResumes) {
    Random::seed(9);
    // What seed 9 yields with no script. The same seed is set again below, so these two values
    // must reappear once the scripts run out.
    const int freshInt = Random::range(0, 1000000);
    const float freshFloat = Random::value();

    Random::seed(9);
    Random::scriptInts({1234, -5});
    Random::scriptFloats({0.5f, 2.0f, -1.0f});
    EXPECT_EQ(Random::range(0, 10), 1234);  // as is, even outside the range
    EXPECT_EQ(Random::range(0, 10), -5);
    // Unit 0.5 maps to 2 + 0.5 * (4 - 2) = 3. Ints and floats have separate queues, and value()
    // takes from the float one too.
    EXPECT_EQ(Random::range(2.0f, 4.0f), 3.0f);
    EXPECT_EQ(Random::range(2.0f, 4.0f), 4.0f);  // unit values beyond [0, 1] are held to it
    EXPECT_EQ(Random::value(), 0.0f);
    // Scripted draws leave the generator untouched.
    EXPECT_EQ(Random::range(0, 1000000), freshInt);
    EXPECT_EQ(Random::value(), freshFloat);
}

TEST_F(RandomTest, ClearScriptDropsBothKinds) {
    Random::scriptInts({1});
    Random::scriptFloats({0.25f});
    Random::clearScript();
    Random::seed(9);
    const int expected = Random::range(0, 1000000);
    Random::seed(9);
    Random::scriptInts({1});
    Random::clearScript();
    // A 1 left in the queue would be returned as is in place of the generated number.
    EXPECT_EQ(Random::range(0, 1000000), expected);
}

TEST_F(RandomTest, CountsEveryDraw) {
    Random::scriptInts({3});
    Random::scriptFloats({0.5f});
    Random::range(0, 5);        // scripted
    Random::range(0.0f, 1.0f);  // scripted
    Random::range(0, 5);
    Random::range(4, 4);  // empty range still counts as a call
    Random::value();
    EXPECT_EQ(Random::drawCount(), 5u);
    Random::resetDrawCount();
    EXPECT_EQ(Random::drawCount(), 0u);
    Random::value();
    EXPECT_EQ(Random::drawCount(), 1u);
}

}  // namespace engine
