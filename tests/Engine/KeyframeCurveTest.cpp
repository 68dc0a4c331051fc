#include "Engine/KeyframeCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::test {

TEST(KeyframeCurveTest, EvaluatesEachInterpolationAndClampsOutside) {
    using I = KeyInterpolation;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Given out of order: sorted on the way in.
    const KeyframeCurve curve({
        {2, 10, 0, 0, I::Constant},
        {0, 0, 0, 0, I::Smooth},
        {1, 1, 0, 0, I::Linear},
        {3, 20, 0, 0, I::Smooth},
    });
    struct Case {
        float t, expected;
    };
    const Case cases[] = {
        {-5, 0}, {0, 0},
        {0.5f, 0.5f},      // flat tangents: the middle of the smooth piece is halfway
        {0.25f, 0.15625f}, // 3u² − 2u³
        {1, 1}, {1.5f, 5.5f},  // linear
        {2, 10}, {2.99f, 10},  // constant up to the next key
        {3, 20}, {100, 20}, {nan, 0},
    };
    for (const auto& k : cases) EXPECT_NEAR(curve.evaluate(k.t), k.expected, 1e-5f) << "t=" << k.t;
}

TEST(KeyframeCurveTest, SmoothPiecesFollowTheirTangents) {
    const float inf = std::numeric_limits<float>::infinity();
    // Slope 1 at both ends of a piece from 0 to 2 in time: the straight line.
    const KeyframeCurve straight({{0, 0, 0, 1}, {2, 2, 1, 0}});
    for (float t : {0.3f, 1.0f, 1.7f}) EXPECT_NEAR(straight.evaluate(t), t, 1e-5f);
    // An overshooting start slope rises above the end value; a non-finite one counts as flat.
    EXPECT_GT(KeyframeCurve({{0, 0, 0, 8}, {1, 1, 0, 0}}).evaluate(0.6f), 1.0f);
    EXPECT_NEAR(KeyframeCurve({{0, 0, 0, inf}, {1, 1, 0, 0}}).evaluate(0.5f), 0.5f, 1e-5f);
}

TEST(KeyframeCurveTest, EdgeShapes) {
    EXPECT_EQ(KeyframeCurve().evaluate(1), 0);
    EXPECT_EQ(KeyframeCurve({{4, 7}}).evaluate(-1), 7);
    // Two keys at one time: the curve jumps there, the later key holding from it on.
    KeyframeCurve jump({{0, 0, 0, 0, KeyInterpolation::Linear}, {1, 1, 0, 0, KeyInterpolation::Linear}});
    jump.addKey({1, 5, 0, 0, KeyInterpolation::Linear});
    jump.addKey({2, 6, 0, 0, KeyInterpolation::Linear});
    EXPECT_NEAR(jump.evaluate(0.999f), 0.999f, 1e-4f);
    EXPECT_EQ(jump.evaluate(1), 5);
    EXPECT_NEAR(jump.evaluate(1.5f), 5.5f, 1e-5f);
    const KeyframeCurve line = KeyframeCurve::linear(0, 100, 1, 300);
    EXPECT_NEAR(line.evaluate(0.25f), 150, 1e-3f);
    EXPECT_EQ(line.evaluate(2), 300);
    EXPECT_EQ(line.startTime(), 0);
    EXPECT_EQ(line.endTime(), 1);
}

}  // namespace engine::test
