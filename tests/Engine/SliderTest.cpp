/*
 * Checks how a Slider keeps its value inside its range, when it tells its listeners, and how the
 * value maps to a fraction of the range. Each test makes its own slider and calls the setters
 * directly, without running frames.
 */
#include "Engine/Slider.h"

#include <limits>

#include "tests/Engine/EngineFixture.h"

namespace engine::test {

class SliderTest : public EngineTest {};

TEST_F(SliderTest, ValueIsConstrained) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Reversed bounds work as the same range: with 10..0, setting 12 gives 10 and -1 gives 0.
    // Whole numbers round to the nearest, 3.4 to 3 and 3.5 to 4, and the result still respects the
    // bounds, so 12.7 gives 10. Not-a-number must not get through to the value.
    const std::vector<Case> cases = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},     {0, 1, false, 7, 1},
        {0, 1, false, nan, 0},       {2, 10, true, 3.4f, 3},   {2, 10, true, 3.5f, 4},
        {2, 10, true, 12.7f, 10},    {10, 0, false, 12, 10},   {10, 0, false, -1, 0},
        {5, 5, false, 9, 5},         {-1, 1, false, -0.5f, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.whole ? " whole" : "") << " set " << c.set);
        Slider* s = SceneObject::create("s")->addComponent<Slider>();
        s->setMinValue(c.min);
        s->setMaxValue(c.max);
        s->setWholeNumbers(c.whole);
        // Set last, so that the case's bounds and rounding are already in force.
        s->setValue(c.set);
        EXPECT_EQ(s->value(), c.expected);
    }
}

TEST_F(SliderTest, ListenersHearChangesOnly) {
    Slider* s = SceneObject::create("s")->addComponent<Slider>();
    std::vector<float> heard;
    s->onValueChanged.add([&](float v) { heard.push_back(v); });
    s->setValue(0.5f);
    s->setValue(0.5f);
    s->setValue(3);  // clamped to 1
    s->setValue(9);  // still 1: no change
    // Changes the value silently. That leaves 0.2 above the new maximum below, so lowering the
    // maximum is a real change and is heard as 0.1.
    s->setValueWithoutNotify(0.2f);
    s->setMaxValue(0.1f);  // re-clamps and notifies
    s->setMaxValue(std::numeric_limits<float>::quiet_NaN());  // refused
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1, 0.1f}));
    EXPECT_EQ(s->maxValue(), 0.1f);
    EXPECT_FLOAT_EQ(s->value(), 0.1f);
}

TEST_F(SliderTest, NormalizedValue) {
    Slider* s = SceneObject::create("s")->addComponent<Slider>();
    s->setMinValue(10);
    s->setMaxValue(20);
    s->setValue(12.5f);
    // (12.5 - 10) / (20 - 10) = 0.25. In the other direction a fraction of 2 is held to 1 and
    // gives the maximum.
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.25f);
    s->setNormalizedValue(2);
    EXPECT_EQ(s->value(), 20);
    // The range is now empty, 10..10, where the same division would be 0 / 0; the result is
    // defined as 0.
    s->setMaxValue(10);
    EXPECT_EQ(s->normalizedValue(), 0);
}

}  // namespace engine::test
