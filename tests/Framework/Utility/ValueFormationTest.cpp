#include "Framework/Utility/ValueFormation.h"

#include <gtest/gtest.h>

namespace Quorin {
namespace {

TEST(ValueFormation, PercentagesShowTimesAHundredAndIntsTruncate) {
    EXPECT_FLOAT_EQ(ValueFormation(0.125f, true).displayedValue(), 12.5f);
    EXPECT_FLOAT_EQ(ValueFormation(7.0f, false).displayedValue(), 7.0f);
    EXPECT_EQ(ValueFormation(2.9f, false).valueInt(), 2);
    EXPECT_EQ(ValueFormation(-2.9f, false).valueInt(), -2);
}

TEST(ValueIncrement, StepsEveryIntervalLevels) {
    ValueIncrement v;
    v.value = 0.1f;
    v.isPercentage = true;
    v.incrementValue = 0.02f;
    v.incrementInterval = 5;
    const struct {
        int level;
        float value;
    } cases[] = {{4, 0.1f}, {5, 0.12f}, {12, 0.14f}, {-5, 0.08f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(v.getValue(c.level), c.value) << c.level;
        EXPECT_FLOAT_EQ(v.getDisplayedValue(c.level), c.value * 100) << c.level;
    }
    EXPECT_FLOAT_EQ(v.displayedIncrementValue(), 2.0f);

    v.incrementInterval = 0;
    EXPECT_FLOAT_EQ(v.getValue(40), 0.1f);
    v.incrementInterval = -2;
    EXPECT_FLOAT_EQ(v.getValue(4), 0.06f);
}

}  // namespace
}  // namespace Quorin
