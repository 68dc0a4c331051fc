/*
 * Checks the weight of a fate by grade and the way its value is written into the effect text.
 */
#include "Helper/FateCatalog.h"

#include <gtest/gtest.h>

namespace Quorin {

TEST(FateCatalog, WeightsByGrade) {
    const std::pair<GradeColor, float> rates[] = {
        {GradeColor::None, 1},      {GradeColor::White, 1}, {GradeColor::Green, 0.9f}, {GradeColor::Blue, 0.8f},
        {GradeColor::Purple, 0.6f}, {GradeColor::Red, 0.4f}, {GradeColor::Cyan, 1},
    };
    for (const auto& [grade, rate] : rates) EXPECT_EQ(FateCatalog::getFateRateByGrade(grade), rate);
}

TEST(FateCatalog, EffectShowsFractionsAsPercentsButCoinsAsThey) {
    // Id 2 shows its 30 unchanged, while the other ids show a fraction times 100: 0.3 becomes 30
    // and 0.05 becomes 5.
    const std::tuple<int, float, const char*> cases[] = {{2, 30, "+30"}, {1, 0.3f, "+30"}, {4, 0.05f, "+5"}};
    for (const auto& [id, value, expected] : cases) {
        FateAsset fate;
        fate.id = id;
        fate.value1 = value;
        fate.description = "+{0}";
        EXPECT_EQ(FateCatalog::getStringFateEffect(fate), expected) << id;
    }
}

}  // namespace Quorin
