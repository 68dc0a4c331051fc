/*
 * Pins the experience curve in both directions, from a level to its threshold and from an amount
 * of experience to a level. It also covers the ends of the curve and the experience a hero card is
 * worth.
 */
#include "Helper/ExperienceCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quorin {
namespace {

TEST(ExperienceCurve, ThresholdsOfTheFirstLevels) {
    // Entry 0 belongs to level 1, hence the level - 1 below.
    const int expected[] = {62, 74, 110, 146, 182, 218, 266, 314, 374, 422, 482, 542};
    for (int level = 1; level <= 12; ++level) EXPECT_EQ(ExperienceCurve::getXpOfLevel(level), expected[level - 1]) << level;
    EXPECT_EQ(ExperienceCurve::getXpOfLevel(0), 0);
    EXPECT_EQ(ExperienceCurve::getXpOfLevel(-3), 0);
}

TEST(ExperienceCurve, LevelOfAnAmountOfExperience) {
    struct Case {
        std::int64_t xp;
        int level;
        float fractional;
    };
    // The fraction is the way covered between two thresholds: 92 lies 18 of 36 points past 74, so
    // it reads 2.5. Level 1 is measured from 0 and not from its own threshold of 62, so 37 of 74
    // reads 1.5.
    const Case cases[] = {{0, 1, 1.0f}, {37, 1, 1.5f}, {73, 1, 1.0f + 73.0f / 74.0f}, {74, 2, 2.0f},
                          {92, 2, 2.5f}, {110, 3, 3.0f}, {541, 11, 11.0f + 59.0f / 60.0f}, {542, 12, 12.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(ExperienceCurve::xpToLevelRounded(c.xp), c.level) << c.xp;
        EXPECT_EQ(ExperienceCurve::xpToLevel(c.xp), c.fractional) << c.xp;
    }
}

// The curve ends where its thresholds would leave the int range, so any saved amount ends the walk.
TEST(ExperienceCurve, TheCurveEndsInsideTheIntRange) {
    constexpr int top = ExperienceCurve::kMaxLevel;
    EXPECT_GT(ExperienceCurve::getXpOfLevel(top), ExperienceCurve::getXpOfLevel(top - 1));
    EXPECT_LE(std::int64_t{ExperienceCurve::getXpOfLevel(top)}, std::numeric_limits<std::int32_t>::max());
    // A level past the top gets the top's threshold instead of a larger one.
    EXPECT_EQ(ExperienceCurve::getXpOfLevel(top + 1), ExperienceCurve::getXpOfLevel(top));
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(ExperienceCurve::xpToLevelRounded(huge), top);
    EXPECT_EQ(ExperienceCurve::xpToLevel(huge), static_cast<float>(top));
    // One point short of the last threshold must still give the level before it, so the cap does
    // not set in early.
    const std::int64_t justBelowTop = ExperienceCurve::getXpOfLevel(top) - 1;
    EXPECT_EQ(ExperienceCurve::xpToLevelRounded(justBelowTop), top - 1);
}

TEST(ExperienceCurve, ExperiencePerCardByGrade) {
    EXPECT_EQ(ExperienceCurve::getXpPerCardGrade(HeroGrade::Rare), 8);
    EXPECT_EQ(ExperienceCurve::getXpPerCardGrade(HeroGrade::Epic), 15);
    EXPECT_EQ(ExperienceCurve::getXpPerCardGrade(HeroGrade::Legendary), 106);
    // Grades without a value of their own, None included, give 3.
    for (HeroGrade g : {HeroGrade::None, HeroGrade::Common, HeroGrade::Magic, HeroGrade::Mythic})
        EXPECT_EQ(ExperienceCurve::getXpPerCardGrade(g), 3) << toString(g);
}

}  // namespace
}  // namespace Quorin
