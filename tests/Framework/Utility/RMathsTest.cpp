/*
 * Checks the maths helpers against values worked out by hand: frame-rate independent easing, a
 * damped spring, remapping and clamping, rounding, angles and projection, and random draws.
 * Functions that depend on their arguments alone use plain tests. The spring also reads the
 * engine's frame time, and the random helpers share the engine's static generator, so each of
 * these groups has a fixture that resets such state around a test. Where a test scripts the draws,
 * their number and order can be checked as well as the result.
 */
#include "Framework/Utility/RMaths.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "Engine/Random.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"

using engine::Color;
using engine::Color32;
using engine::Quaternion;
using engine::Random;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// The step at which a rate means exactly the fraction covered: rate 0.5 over one kFrame goes
// halfway.
constexpr float kFrame = 1.0f / 60.0f;

class RMathsRandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Script, draw count and seed are static, so a test would otherwise start with what the
        // previous one left. The fixed seed makes the statistical counts below repeat from run to
        // run.
        Random::clearScript();
        Random::resetDrawCount();
        Random::seed(99);
    }
    void TearDown() override { Random::clearScript(); }
};

// The spring reads the engine's frame time, which only a frame step sets.
class RMathsSpringTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::reset(); }
    void TearDown() override { engine::Runtime::reset(); }
};

}  // namespace

TEST(RMaths, LerpMovesByRatePerSixtiethOfASecond) {
    struct Case { float rate, deltaTime, expected; };  // from 0 towards 1
    // The share of the way left after a step is k = (1 - rate)^(60 * deltaTime), at most 1. Two
    // frames at 0.5 leave 0.25 and reach 0.75; half a frame leaves sqrt(0.5). With rate 1 and no
    // time, 0^0 counts as 1 and nothing moves. A rate above 1 acts like 1. A negative deltaTime
    // gives 0.5^-1 = 2, which is cut to 1.
    const Case cases[] = {
        {0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f},            // no time, no move, whatever the rate
        {1.0f, kFrame, 1.0f}, {1.0f, 0.001f, 1.0f}, {3.0f, 0.5f, 1.0f},  // jumps
        {0.5f, kFrame, 0.5f}, {0.5f, 2 * kFrame, 0.75f}, {0.5f, 0.5f * kFrame, 1.0f - std::sqrt(0.5f)},
        {0.0f, 1.0f, 0.0f}, {-2.0f, 1.0f, 0.0f},           // stays
        {0.5f, -kFrame, 0.0f},                              // k clamped to 1
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RMaths::Lerp(0.0f, 1.0f, c.rate, c.deltaTime), c.expected, 1e-6f) << c.rate << " " << c.deltaTime;
}

TEST(RMaths, LerpOfEveryValueTypeUsesTheSameFactor) {
    EXPECT_TRUE(engine::approximately(RMaths::Lerp(Vector2{0, 4}, Vector2{2, 0}, 0.5f, kFrame), Vector2{1, 2}));
    EXPECT_TRUE(engine::approximately(RMaths::Lerp(Vector3{0, 4, -2}, Vector3{2, 0, 2}, 0.5f, kFrame), Vector3{1, 2, 0}));
    const Vector4 v4 = RMaths::Lerp(Vector4{0, 4, -2, 8}, Vector4{2, 0, 2, 0}, 0.5f, kFrame);
    EXPECT_NEAR(v4.w, 4.0f, 1e-5f);
    EXPECT_NEAR(v4.x, 1.0f, 1e-5f);
    const Color col = RMaths::Lerp(Color{1, 0, 0, 1}, Color{0, 0, 1, 0}, 0.5f, kFrame);
    EXPECT_NEAR(col.r, 0.5f, 1e-5f);
    EXPECT_NEAR(col.b, 0.5f, 1e-5f);
    EXPECT_NEAR(col.a, 0.5f, 1e-5f);
    EXPECT_EQ(RMaths::Lerp(Color{1, 0, 0, 1}, Color{0, 0, 1, 0}, 0.5f, 0.0f), (Color{1, 0, 0, 1}));

    // Byte channels truncate (100.75 -> 100, 99.5 -> 99), with signed differences.
    const Color32 c32 = RMaths::Lerp(Color32{103, 98, 0, 255}, Color32{100, 100, 0, 255}, 0.75f, kFrame);
    EXPECT_EQ(c32, (Color32{100, 99, 0, 255}));

    const Quaternion from = Quaternion::angleAxis(90, {0, 0, 1});
    EXPECT_NEAR(RMaths::Lerp(from, Quaternion::identity(), 0.5f, kFrame).zAngle(), 45.0f, 1e-3f);
    EXPECT_NEAR(RMaths::Lerp(from, Quaternion::identity(), 1.0f, kFrame).zAngle(), 0.0f, 1e-4f);
    EXPECT_EQ(RMaths::Lerp(from, Quaternion::identity(), 1.0f, 0.0f), from);
}

TEST_F(RMathsSpringTest, StepsVelocityThenPosition) {
    // A sixtieth-second frame with speed 1 lets velocity take its whole new value at once, so the
    // numbers below show the spring step alone.
    engine::Runtime::step(kFrame);
    float current = 0, velocity = 0;
    RMaths::Spring(current, 1.0f, velocity, 0.5f, 1.0f, 1.0f, 0.02f);
    // The pull is (2 pi * 1)^2 * (1 - 0) = 39.478, times 0.02 gives 0.78957. The position then
    // moves with this new velocity, not the old one: 0.78957 * 0.02 = 0.01579.
    EXPECT_NEAR(velocity, 0.78956835f, 1e-5f);
    EXPECT_NEAR(current, 0.01579137f, 1e-6f);
    RMaths::Spring(current, 1.0f, velocity, 0.5f, 1.0f, 1.0f, 0.02f);  // damping now acts on v
    EXPECT_NEAR(velocity, 1.46744826f, 1e-5f);
    EXPECT_NEAR(current, 0.04514033f, 1e-6f);

    // h is capped at 1 / (10 frequency); the position still moves by the whole deltaTime.
    current = 0, velocity = 0;
    RMaths::Spring(current, 1.0f, velocity, 0.0f, 5.0f, 1.0f, 0.1f);
    EXPECT_NEAR(velocity, 19.7392088f, 1e-4f);
    EXPECT_NEAR(current, 1.97392088f, 1e-5f);
}

TEST_F(RMathsSpringTest, VelocityEasesOverTheEnginesFrameTimeNotDeltaTime) {
    // No frame stepped: the frame time is 0, so the velocity stays and only carries the position.
    float current = 0, velocity = 1;
    RMaths::Spring(current, 1.0f, velocity, 0.5f, 1.0f, 1.0f, 0.02f);
    EXPECT_EQ(velocity, 1.0f);
    EXPECT_NEAR(current, 0.02f, 1e-7f);

    engine::Runtime::step(kFrame);  // speed 0.5 over one sixtieth: halfway to the new velocity
    current = 0, velocity = 1;
    RMaths::Spring(current, 1.0f, velocity, 0.5f, 1.0f, 0.5f, 0.02f);
    // The full step would reach 1 + (39.478 - 6.283) * 0.02 = 1.66390, and halfway there from 1 is
    // 1.33195.
    EXPECT_NEAR(velocity, 1.33195232f, 1e-5f);
    EXPECT_NEAR(current, 0.02663905f, 1e-6f);

    // The vector forms act component by component.
    Vector3 c3{0, 0, 5}, v3{1, 0, 0};
    RMaths::Spring(c3, Vector3{1, 0, 5}, v3, 0.5f, 1.0f, 0.5f, 0.02f);
    EXPECT_TRUE(engine::approximately(v3, Vector3{1.33195232f, 0, 0}));
    EXPECT_TRUE(engine::approximately(c3, Vector3{0.02663905f, 0, 5}));
    Vector2 c2{}, v2{0, 1};
    RMaths::Spring(c2, Vector2{0, 1}, v2, 0.5f, 1.0f, 0.5f, 0.02f);
    EXPECT_TRUE(engine::approximately(c2, Vector2{0, 0.02663905f}));
    Vector4 c4{}, v4{0, 0, 0, 1};
    RMaths::Spring(c4, Vector4{0, 0, 0, 1}, v4, 0.5f, 1.0f, 0.5f, 0.02f);
    EXPECT_NEAR(c4.w, 0.02663905f, 1e-6f);
    EXPECT_EQ(c4.x, 0.0f);
}

TEST(RMaths, RemapClampAndApproach) {
    EXPECT_EQ(RMaths::Remap01(5, 0, 10), 0.5f);
    EXPECT_EQ(RMaths::Remap01(15, 0, 10), 1.5f);  // not clamped
    EXPECT_EQ(RMaths::Remap(5, 0, 10, 100, 200), 150.0f);
    EXPECT_EQ(RMaths::Remap(-5, 0, 10, 100, 200), 50.0f);

    struct ClampCase { float value; bool clampMin, clampMax; float expected; };
    for (const auto& c : {ClampCase{-1, true, true, 0}, ClampCase{-1, false, true, -1}, ClampCase{11, true, true, 10},
                          ClampCase{11, true, false, 11}, ClampCase{5, true, true, 5}})
        EXPECT_EQ(RMaths::Clamp(c.value, 0, 10, c.clampMin, c.clampMax), c.expected) << c.value;

    struct AngleCase { float angle, min, max, expected; };
    // An angle beyond a full turn is brought back by one turn only, before the clamp: 725 becomes
    // 365, not 5, and -800 becomes -440. Exactly 360 is left alone.
    for (const auto& c : {AngleCase{-370, -90, 90, -10}, AngleCase{725, 0, 400, 365}, AngleCase{-800, -720, 0, -440},
                          AngleCase{200, -90, 90, 90}, AngleCase{360, 0, 400, 360}})
        EXPECT_EQ(RMaths::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;

    struct ApproachCase { float from, to, amount, expected; };
    for (const auto& c : {ApproachCase{0, 1, 0.4f, 0.4f}, ApproachCase{0.8f, 1, 0.4f, 1}, ApproachCase{1, 0, 0.4f, 0.6f},
                          ApproachCase{0.2f, 0, 0.4f, 0}, ApproachCase{1, 1.0000001f, 0.4f, 1}, ApproachCase{0, 0, 1, 0}})
        EXPECT_FLOAT_EQ(RMaths::Approach(c.from, c.to, c.amount), c.expected) << c.from << "->" << c.to;

    EXPECT_EQ(RMaths::Sum(std::vector<int>{1, 2, 3}), 6);
    EXPECT_EQ(RMaths::Sum(std::vector<int>{INT_MAX, 1}), INT_MIN);  // wraps instead of overflowing
    EXPECT_EQ(RMaths::Sum({}), 0);
}

TEST(RMaths, Rounding) {
    struct Case { float in, expected; };
    // The value is doubled, rounded and halved, with ties going to the even whole number: 1.25
    // doubles to 2.5, rounds to 2 and gives 1.0, while 1.75 goes through 3.5 and 4 to 2.0.
    for (const auto& c : {Case{1.7f, 1.5f}, Case{1.2f, 1.0f}, Case{-1.7f, -1.5f}, Case{1.8f, 2.0f}, Case{1.9f, 2.0f},
                          Case{-1.9f, -2.0f}, Case{1.25f, 1.0f}, Case{1.75f, 2.0f}, Case{0.5f, 0.5f}})
        EXPECT_EQ(RMaths::RoundToNearestHalf(c.in), c.expected) << c.in;

    struct EvenCase { float in; int expected; };
    // The fraction is cut off first, then an odd result moves one away from zero: 2.9 gives 2, 3
    // gives 4 and -1 gives -2. A value too big for an int stops at INT_MAX, although that is odd.
    for (const auto& c : {EvenCase{3, 4}, EvenCase{2.9f, 2}, EvenCase{-1, -2}, EvenCase{5, 6}, EvenCase{0.9f, 0},
                          EvenCase{3e10f, INT_MAX}})
        EXPECT_EQ(RMaths::roundToNearestEvenNumber(c.in), c.expected) << c.in;

    struct DecimalCase { float value; int decimals; float expected; };
    // Ties go to even here too, so 2.5 gives 2 and 3.5 gives 4. A negative count of decimals acts
    // as 0. 10^40 is beyond a float, and with such a count the value comes back unchanged.
    const DecimalCase decimals[] = {
        {1.25f, 1, 1.2f}, {1.35f, 1, 1.4f}, {2.5f, 0, 2.0f}, {3.5f, 0, 4.0f}, {2.5f, -3, 2.0f},
        {1.23456f, 2, 1.23f}, {1.23556f, 3, 1.236f}, {-1.23456f, 2, -1.23f},  // 10^n, not 10 n
        {1.23456f, 40, 1.23456f}, {123456.7f, 5, 123456.7f},  // no fraction left to round
    };
    for (const auto& c : decimals) EXPECT_FLOAT_EQ(RMaths::RoundToDecimal(c.value, c.decimals), c.expected) << c.value << "@" << c.decimals;

    struct ClosestCase { float value; std::vector<float> values; bool pickSmallest; float expected; };
    const ClosestCase closest[] = {
        {5, {4, 6}, true, 4}, {5, {4, 6}, false, 6}, {5, {6, 4}, true, 4}, {5, {6, 4}, false, 6},
        {-5, {-4, -6}, true, -4}, {-5, {-4, -6}, false, -4}, {-5, {-6, -4}, true, -6},  // negative: earlier stays
        {2.2f, {0, 2, 3, 10}, true, 2}, {9, {0, 2, 3, 10}, false, 10}, {7, {}, true, 0},
    };
    for (const auto& c : closest)
        EXPECT_EQ(RMaths::RoundToClosest(c.value, c.values, c.pickSmallest), c.expected) << c.value << " " << c.pickSmallest;

    EXPECT_EQ(RMaths::RoundVector3({0.5f, 1.5f, -2.6f}), (Vector3{0, 2, -3}));
}

TEST(RMaths, AnglesAndDirections) {
    EXPECT_EQ(RMaths::Vector2ToVector3({1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(RMaths::Vector2ToVector3({1, 2}, 7), (Vector3{1, 2, 7}));
    EXPECT_EQ(RMaths::Vector3ToVector2({1, 2, 3}), (Vector2{1, 2}));

    // The two angles are added: 60 + 30 = 90 degrees, measured from +z towards +x. The 2D form
    // starts at +x and turns towards +y.
    EXPECT_TRUE(engine::approximately(RMaths::DirectionFromAngle(60, 30), Vector3{1, 0, 0}));
    EXPECT_TRUE(engine::approximately(RMaths::DirectionFromAngle(0, 0), Vector3{0, 0, 1}));
    EXPECT_TRUE(engine::approximately(RMaths::DirectionFromAngle2D(60, 30), Vector3{0, 1, 0}));
    EXPECT_TRUE(engine::approximately(RMaths::calculateOffsetByDegreeAndDistance(180, 2), Vector2{-2, 0}));
    EXPECT_TRUE(engine::approximately(RMaths::RotateVector2({1, 0}, 90), Vector2{0, 1}));
    EXPECT_EQ(RMaths::RotateVector2({0.3f, 0.7f}, 0), (Vector2{0.3f, 0.7f}));

    const Vector3 pivot{1, 1, 0};
    EXPECT_TRUE(engine::approximately(RMaths::RotatePointAroundPivot({2, 1, 5}, pivot, 90.0f), Vector3{1, 2, 0}));
    EXPECT_TRUE(engine::approximately(RMaths::RotatePointAroundPivot({2, 1, 0}, pivot, Vector3{0, 0, 90}), Vector3{1, 2, 0}));
    // z first, then x: (1, 0, 0) -> (0, 1, 0) -> (0, 0, 1).
    EXPECT_TRUE(engine::approximately(RMaths::RotatePointAroundPivot({1, 0, 0}, {}, Vector3{90, 0, 90}), Vector3{0, 0, 1}));
    EXPECT_TRUE(engine::approximately(
        RMaths::RotatePointAroundPivot({2, 1, 0}, pivot, Quaternion::angleAxis(-90, {0, 0, 1})), Vector3{1, 0, 0}));
    EXPECT_NEAR(RMaths::LookAt2D({0, -3}).zAngle(), -90.0f, 1e-4f);
    EXPECT_NEAR(RMaths::LookAt2D({-1, 1}).zAngle(), 135.0f, 1e-4f);

    struct AngleCase { Vector2 a, b; float expected; };
    // The angle runs clockwise from a to b within 0..360, so swapping the vectors turns 270 into
    // 90. A zero or nearly zero vector gives 0 instead of a NaN.
    const AngleCase angles[] = {
        {{1, 0}, {0, 1}, 270}, {{0, 1}, {1, 0}, 90}, {{1, 0}, {2, 0}, 0}, {{1, 0}, {-1, 0}, 180},
        {{1, 0}, {1, -1}, 45}, {{0, 0}, {1, 0}, 0}, {{1e-8f, 0}, {0, 1e-8f}, 0},
    };
    for (const auto& c : angles) EXPECT_NEAR(RMaths::AngleBetween(c.a, c.b), c.expected, 1e-3f) << c.a.x << "," << c.a.y;

    EXPECT_GT(RMaths::AngleDirection({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0);
    EXPECT_LT(RMaths::AngleDirection({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), 0);
}

TEST(RMaths, ProjectionStaysOnTheSegment) {
    struct Case { Vector3 point, expected; float distance; };
    const Vector3 start{0, 0, 0}, end{4, 0, 0};
    // Points past either end snap to that end: from (7, 4, 0) the nearest is (4, 0, 0), with
    // offsets of 3 and 4, so the distance is 5.
    const Case cases[] = {
        {{2, 3, 0}, {2, 0, 0}, 3}, {{-3, 4, 0}, {0, 0, 0}, 5}, {{7, 4, 0}, {4, 0, 0}, 5}, {{4, 0, 0}, {4, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(engine::approximately(RMaths::ProjectPointOnLine(c.point, start, end), c.expected)) << c.point.x;
        EXPECT_NEAR(RMaths::DistanceBetweenPointAndLine(c.point, start, end), c.distance, 1e-5f) << c.point.x;
    }
    // A degenerate segment is its start point.
    EXPECT_EQ(RMaths::ProjectPointOnLine({5, 5, 5}, {1, 1, 1}, {1, 1, 1}), (Vector3{1, 1, 1}));
}

TEST_F(RMathsRandomTest, RandomPointsAndVectors) {
    for (int i = 0; i < 200; ++i) {
        EXPECT_NEAR(RMaths::RandomPointOnCircle(3).length(), 3.0f, 1e-4f);
        EXPECT_NEAR(RMaths::RandomPointOnSphere(2).length(), 2.0f, 1e-4f);
    }
    // Every point takes exactly two draws, so 200 * (2 + 2) = 800. Rejection sampling would make
    // this count vary.
    EXPECT_EQ(Random::drawCount(), 800u);

    // The five values serve both calls in turn: 0.25 and 1.0 give x = 0 + 0.25 * 4 and y = 20,
    // then 0, 0.5 and 1 scale the 3D range.
    Random::scriptFloats({0.25f, 1.0f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(RMaths::RandomVector2({0, 10}, {4, 20}), (Vector2{1, 20}));  // x drawn first
    EXPECT_EQ(RMaths::RandomVector3({0, 0, 0}, {4, 4, 4}), (Vector3{0, 2, 4}));

    Random::scriptFloats({0.25f, 0.0f});  // a quarter turn; radius 0
    // A point at the centre has no direction to stretch to length 3, so the result is zero, not a
    // division by zero.
    EXPECT_EQ(RMaths::RandomPointOnCircle(3), (Vector2{}));

    // Spread over the sphere: each octant about an eighth.
    std::map<int, int> octants;
    for (int i = 0; i < 8000; ++i) {
        const Vector3 p = RMaths::RandomPointOnSphere(1);
        ++octants[(p.x > 0) + 2 * (p.y > 0) + 4 * (p.z > 0)];
    }
    ASSERT_EQ(octants.size(), 8u);
    // 8000 / 8 = 1000 are expected in each octant; 150 is about five standard deviations.
    for (auto [octant, count] : octants) EXPECT_NEAR(count, 1000, 150) << octant;
}

TEST_F(RMathsRandomTest, SignsAndSignedRangesDrawSignFirst) {
    Random::scriptFloats({0.49f, 0.5f});
    EXPECT_EQ(RMaths::getRandomSign(), 1.0f);
    EXPECT_EQ(RMaths::getRandomSign(), -1.0f);
    // Sign, then size, for each call: 0.0 is plus and 1.0 picks 6; 0.9 is minus and 0.0 picks 2.
    Random::scriptFloats({0.0f, 1.0f, 0.9f, 0.0f});
    EXPECT_EQ(RMaths::signedRandomRange(2, 6), 6.0f);
    EXPECT_EQ(RMaths::signedRandomRange(2, 6), -2.0f);
    EXPECT_EQ(Random::drawCount(), 6u);
}

TEST_F(RMathsRandomTest, DiceAndChance) {
    std::map<int, int> faces;
    for (int i = 0; i < 6000; ++i) ++faces[RMaths::RollADice(6)];
    ASSERT_EQ(faces.size(), 6u);
    EXPECT_EQ(faces.begin()->first, 1);
    EXPECT_EQ(faces.rbegin()->first, 6);
    EXPECT_EQ(RMaths::RollADice(1), 1);
    // A bound one past the highest face would not fit an int here.
    EXPECT_GE(RMaths::RollADice(INT_MAX), 1);

    // percent of the draws 0..99 come out true: 0 never, 100 always, one draw each.
    struct Case { int percent, trueDraws; };
    for (const auto& c : {Case{0, 0}, Case{1, 1}, Case{30, 30}, Case{99, 99}, Case{100, 100}, Case{150, 100}, Case{-5, 0}}) {
        int trues = 0;
        for (int draw = 0; draw < 100; ++draw) {
            // Reset inside the loop, so the check below counts the draws of a single Chance call,
            // also for 0 and 100 percent.
            Random::resetDrawCount();
            Random::scriptInts({draw});
            trues += RMaths::Chance(c.percent);
            ASSERT_EQ(Random::drawCount(), 1u);
        }
        EXPECT_EQ(trues, c.trueDraws) << c.percent;
    }
}
