/*
 * Checks the curve a SplinePath lays through its points: positions and tangents by fraction,
 * positions by distance, and the total length. makePath() builds an open or closed path on a new
 * object, and the tests compare it with shapes whose answers can be worked out by hand. Results
 * are in world space, so tests that move the object expect shifted positions.
 */
#include "Engine/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "tests/Engine/EngineFixture.h"

namespace engine::test {

class SplinePathTest : public EngineTest {
protected:
    SplinePath* makePath(std::vector<Vector3> points, bool closed = false) {
        auto* p = SceneObject::create("road")->addComponent<SplinePath>();
        p->setPoints(std::move(points));
        p->setClosed(closed);
        return p;
    }
};

// With equal spacing the curve has no reason to bend or to speed up, so fraction and distance
// agree: 0.5 of 3 units is x = 1.5.
TEST_F(SplinePathTest, EvenlySpacedStraightPointsGiveAStraightEvenPath) {
    auto* p = makePath({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_NEAR(p->length(), 3.0f, 1e-4f);
    EXPECT_TRUE(approximately(p->evaluate(0.5f), {1.5f, 0}, 1e-4f));
    EXPECT_TRUE(approximately(p->evaluateAtDistance(2.25f), {2.25f, 0}, 1e-4f));
    EXPECT_TRUE(approximately(p->evaluate(1), {3, 0}, 1e-4f));
    EXPECT_TRUE(approximately(p->tangent(0.3f), {1, 0}, 1e-4f));
}

TEST_F(SplinePathTest, ClosedSquarePassesThroughItsCornersAtEqualFractions) {
    auto* p = makePath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    // The first corner stands again at the end, because fraction 1 of a closed path is back at the
    // start. Four points make four stretches, so corner k lies at k / 4.
    const Vector3 corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (int k = 0; k <= 4; ++k)
        EXPECT_TRUE(approximately(p->evaluate(k / 4.0f), corners[k], 1e-3f)) << "corner " << k;
    // The curve bulges past the square's sides; it stays near the circle through the corners.
    EXPECT_GT(p->length(), 40.0f);
    // The corners lie on a circle of radius 10 / √2, about 7.07, so this upper limit is just over
    // its circumference, about 44.5.
    EXPECT_LT(p->length(), 2 * 3.1416f * 7.08f);
    // At a corner the curve heads from the previous corner toward the next.
    EXPECT_TRUE(approximately(p->tangent(0.25f), Vector3{1, 1, 0}.normalized(), 1e-3f));
}

TEST_F(SplinePathTest, DistanceIsMeasuredAlongTheCurve) {
    auto* p = makePath({{0, 0}, {3, 4}, {6, -2}, {9, 5}, {12, 0}});
    const float len = p->length();
    // Equal distance steps give equal chords on a gently sampled curve, wherever they are.
    for (float d = 0; d + 0.1f <= len; d += len / 13) {
        // Compares two points 0.1 apart in distance. If distance were mapped evenly onto the
        // curve's parameter, the chords would differ between long and short stretches. The chord
        // is slightly shorter than the arc in bends, hence the tolerance.
        const float chord = Vector3::distance(p->evaluateAtDistance(d), p->evaluateAtDistance(d + 0.1f));
        EXPECT_NEAR(chord, 0.1f, 2e-3f) << "at " << d;
    }
    EXPECT_TRUE(approximately(p->evaluateAtDistance(len), {12, 0}, 1e-3f));
}

TEST_F(SplinePathTest, AHintedSearchFindsExactlyWhatAFullSearchFinds) {
    // A doubled point gives samples of equal distance, where the first one must be found.
    auto* p = makePath({{0, 0}, {3, 4}, {3, 4}, {9, 5}, {12, 0}}, true);
    const float len = p->length();
    // Passed to the lookup and kept from one call to the next, so each search starts from what the
    // one before left in it.
    std::size_t hint = 0;
    // Mixes small moves, a step back, no move at all and jumps past both ends. A hint may save
    // work but must not change the result, even when it is far off.
    const float steps[] = {0.01f, 0.5f, -0.3f, 7.0f, -20.0f, 0.0f, 100.0f, -100.0f};
    float d = 0;
    for (int round = 0; round < 40; ++round)
        for (float step : steps) {
            // Goes one unit beyond either end, so distances that the path itself has to clamp are
            // tried too: +100 lands on len + 1 and -100 on -1.
            d = std::clamp(d + step, -1.0f, len + 1);
            const Vector3 full = p->evaluateAtDistance(d), hinted = p->evaluateAtDistance(d, hint);
            // Compared with ==, not within a tolerance, since picking a neighbouring sample could
            // differ by very little.
            ASSERT_TRUE(full.x == hinted.x && full.y == hinted.y && full.z == hinted.z) << "at " << d;
        }
    hint = 1u << 30;  // out of the table: ignored
    EXPECT_TRUE(approximately(p->evaluateAtDistance(len / 2, hint), p->evaluateAtDistance(len / 2), 0));
}

TEST_F(SplinePathTest, PositionsFollowTheObjectsTransform) {
    auto* p = makePath({{0, 0}, {4, 0}});
    p->owner()->setLocalPosition({5, 5, 0});
    p->owner()->setLocalAngle(90);
    // The end (4, 0) turns by 90 degrees to (0, 4) and then moves by (5, 5) to (5, 9). The tangent
    // is turned but not moved, and neither changes the length.
    EXPECT_TRUE(approximately(p->evaluate(1), {5, 9}, 1e-4f));
    EXPECT_TRUE(approximately(p->tangent(0.5f), {0, 1}, 1e-4f));
    EXPECT_NEAR(p->length(), 4.0f, 1e-4f);
}

TEST_F(SplinePathTest, DegenerateInputs) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        float fraction;
        Vector3 expected;
        float length;
    };
    // The object stands at (7, 1), which is added to the points: (2, 3) becomes (9, 4), and a path
    // without points gives (7, 1) itself.
    const Case cases[] = {
        {"no points: the object's position", {}, 0.5f, {7, 1}, 0},
        {"one point", {{2, 3}}, 0.7f, {9, 4}, 0},
        {"fraction below 0 clamps", {{0, 0}, {2, 0}}, -1, {7, 1}, 2},
        {"fraction above 1 clamps", {{0, 0}, {2, 0}}, 5, {9, 1}, 2},
        {"not a number is the start", {{0, 0}, {2, 0}}, std::nanf(""), {7, 1}, 2},
        {"all points equal", {{1, 1}, {1, 1}, {1, 1}}, 0.5f, {8, 2}, 0},
    };
    for (const auto& c : cases) {
        auto* p = makePath(c.points);
        p->owner()->setLocalPosition({7, 1, 0});
        EXPECT_TRUE(approximately(p->evaluate(c.fraction), c.expected, 1e-4f)) << c.name;
        EXPECT_NEAR(p->length(), c.length, 1e-4f) << c.name;
        // A path without length has no direction, so the tangent must be the zero vector and not
        // the outcome of normalizing zero.
        if (c.length == 0) {
            EXPECT_EQ(p->tangent(c.fraction), Vector3{}) << c.name;
        }
    }
}

TEST_F(SplinePathTest, ChangedPointsRebuildTheLengthAndACopyMeasuresItsOwn) {
    auto* p = makePath({{0, 0}, {1, 0}});
    // Reading the length before the points change matters: a stored measure that is not rebuilt
    // would then show up as 1 instead of 5.
    EXPECT_NEAR(p->length(), 1.0f, 1e-4f);
    p->setPoints({{0, 0}, {5, 0}});
    EXPECT_NEAR(p->length(), 5.0f, 1e-4f);
    // Copied after the original was measured, so the copy must not keep that length once it has
    // its own points, nor change the original's.
    auto* copy = SceneObject::instantiate(*p);
    copy->setPoints({{0, 0}, {0, 2}});
    EXPECT_NEAR(copy->length(), 2.0f, 1e-4f);
    EXPECT_NEAR(p->length(), 5.0f, 1e-4f);
}

}  // namespace engine::test
