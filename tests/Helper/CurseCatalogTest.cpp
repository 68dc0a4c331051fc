/*
 * Checks that curses weigh the same at each tested grade and that an effect text shows value1 as a
 * percentage.
 */
#include "Helper/CurseCatalog.h"

#include <gtest/gtest.h>

namespace Quorin {

TEST(CurseCatalog, EveryGradeWeighsOne) {
    for (int g = -1; g <= 8; ++g) EXPECT_EQ(CurseCatalog::getCurseRateByGrade(static_cast<GradeColor>(g)), 1.0f) << g;
}

TEST(CurseCatalog, EffectShowsThePercent) {
    CurseAsset curse;
    curse.id = 4;  // no id is shown as it stands
    // The fraction 0.2 fills {0} as 20.
    curse.value1 = 0.2f;
    curse.description = "Physic damage -{0}%";
    EXPECT_EQ(CurseCatalog::getStringCurseEffect(curse), "Physic damage -20%");
}

}  // namespace Quorin
