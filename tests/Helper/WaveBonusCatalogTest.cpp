/*
 * Checks the rate of each grade and how a bonus value is written into its description.
 */
#include "Helper/WaveBonusCatalog.h"

#include <gtest/gtest.h>

namespace Quorin {

TEST(WaveBonusCatalog, WeightsByGrade) {
    // Rates fall from Green at 0.9 to Red at 0.3. None, White, Cyan and a value outside the enum
    // get 1.
    const std::pair<GradeColor, float> rates[] = {
        {GradeColor::None, 1},      {GradeColor::White, 1}, {GradeColor::Green, 0.9f}, {GradeColor::Blue, 0.7f},
        {GradeColor::Purple, 0.5f}, {GradeColor::Red, 0.3f}, {GradeColor::Cyan, 1},     {static_cast<GradeColor>(-1), 1},
    };
    for (const auto& [grade, rate] : rates) EXPECT_EQ(WaveBonusCatalog::getWaveBonusRateByGrade(grade), rate);
}

TEST(WaveBonusCatalog, EffectShowsFractionsAsPercentsButCoinsAsThey) {
    struct Case {
        int id;
        float value1;
        const char* expected;
    };
    // Id 4 prints its value as it is, so 0.5 stays 0.5. The other ids here print it times 100:
    // 0.125 becomes 12.5 and -0.1 becomes -10.
    const Case cases[] = {
        {4, 2, "Gain 2 now"},       {1, 0.15f, "Gain 15 now"}, {5, 0.07f, "Gain 7 now"},
        {7, 0.125f, "Gain 12.5 now"}, {3, -0.1f, "Gain -10 now"}, {4, 0.5f, "Gain 0.5 now"},
    };
    for (const Case& c : cases) {
        WaveBonusAsset asset;
        asset.id = c.id;
        asset.value1 = c.value1;
        asset.description = "Gain {0} now";
        EXPECT_EQ(WaveBonusCatalog::getStringWaveBonusEffect(asset), c.expected) << c.id << " " << c.value1;
        EXPECT_TRUE(WaveBonusCatalog::shouldAddToHistory(asset));
    }
}

}  // namespace Quorin
