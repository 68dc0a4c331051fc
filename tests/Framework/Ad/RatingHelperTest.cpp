/*
 * Checks when the player may be asked for a rating, with a fixed clock and a temporary store. A
 * request blocks its day of the month, an answer blocks everything after it, and both outlast a
 * restart, which is played by reopening the store, resetting the statics and calling init.
 */
#include "Framework/Ad/RatingHelper.h"

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

class RatingHelperTest : public ::testing::Test {
protected:
    void SetUp() override { RatingHelper::init(); }
    void TearDown() override {
        engine::Clock::useSystemTime();
        RatingHelper::alreadyRated = false;
        RatingHelper::lastDayRequestRating = 0;
    }
    static void today(int year, int month, int day) { engine::Clock::set(*engine::DateTime::make(year, month, day, 12)); }
    test::TempPrefStore store;
};

TEST_F(RatingHelperTest, OncePerDayOfTheMonthUntilAnsweredAndRememberedAcrossRuns) {
    today(2026, 3, 5);
    EXPECT_TRUE(RatingHelper::canRequestRating());
    RatingHelper::setDayRequestRating();
    EXPECT_FALSE(RatingHelper::canRequestRating());
    struct Case {
        int year, month, day;
        bool may;
    };
    // The last request stays at day 5 throughout. Only the day number is compared, so 5 April and
    // 5 March of another year are refused while 6 March is allowed.
    for (const Case c : {Case{2026, 3, 5, false}, Case{2026, 3, 6, true}, Case{2026, 4, 5, false},
                         Case{2026, 2, 28, true}, Case{2025, 3, 5, false}}) {
        today(c.year, c.month, c.day);
        EXPECT_EQ(RatingHelper::canRequestRating(), c.may) << c.year << "-" << c.month << "-" << c.day;
    }

    store.reopen();  // a restart: both facts were saved
    RatingHelper::alreadyRated = false;
    RatingHelper::lastDayRequestRating = 0;
    RatingHelper::init();
    today(2026, 3, 5);
    EXPECT_FALSE(RatingHelper::canRequestRating());
    RatingHelper::setRated();
    // The 9th differs from the stored 5, so the refusal here and after the reopen comes from the
    // answer and not from the day.
    today(2026, 3, 9);
    EXPECT_FALSE(RatingHelper::canRequestRating());
    store.reopen();
    RatingHelper::alreadyRated = false;
    RatingHelper::init();
    EXPECT_FALSE(RatingHelper::canRequestRating()) << "an answer holds for good";
}

}  // namespace
}  // namespace Quorin
