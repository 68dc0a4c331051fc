#include "Host/FrameAccumulator.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace host {

TEST(FrameAccumulatorTest, RealTimeBecomesWholeFixedSteps) {
    struct Case {
        double elapsed;
        int steps;
    };
    FrameAccumulator clock(1.0 / 120);
    const std::vector<Case> cases = {
        {1.0 / 60, 2},     // a 60 Hz display: two steps a refresh
        {0.004, 0},        // under one frame: waits
        {0.005, 1},        // 9 ms together: one step, 0.67 ms left
        {1.0 / 120, 1},
        {-1, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {2.0, 8},          // a stall: capped, the rest dropped
        {1.0 / 120, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(clock.add(c.elapsed), c.steps);
        EXPECT_LT(clock.pending(), clock.frameTime());
    }
}

TEST(FrameAccumulatorTest, ASecondOfSmallSlicesIsExactly120Steps) {
    FrameAccumulator clock(1.0 / 120);
    int steps = 0;
    for (int i = 0; i < 1000; ++i) steps += clock.add(0.001);
    EXPECT_EQ(steps, 120);
}

}  // namespace host
