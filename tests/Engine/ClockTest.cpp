/*
 * Checks calendar arithmetic on DateTime and the switch in Clock between real time and a set time.
 * A DateTime holds separate fields and converts to ticks, which are milliseconds since the start
 * of year 1; sums, differences and comparisons are tested against that scale. The helpers build
 * dates through the validating make and compare results field by field. Clock's state is global,
 * so its fixture returns to system time after each test.
 */
#include "Engine/Clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {

namespace {

// Builds a date the test takes to be valid. A rejected one is reported as a failure and replaced
// by a default DateTime, so the test goes on without reading an empty optional.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    auto t = DateTime::make(y, mo, d, h, mi, s, ms);
    EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d;
    return t.value_or(DateTime{});
}

void expectFields(const DateTime& t, int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    EXPECT_EQ(t.year, y);
    EXPECT_EQ(t.month, mo);
    EXPECT_EQ(t.day, d);
    EXPECT_EQ(t.hour, h);
    EXPECT_EQ(t.minute, mi);
    EXPECT_EQ(t.second, s);
    EXPECT_EQ(t.millisecond, ms);
}

// Field by field: operator== compares ticks, which would hide fields left out of range.
bool sameFields(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second && a.millisecond == b.millisecond;
}

// Milliseconds in a day: 24 × 60 × 60 × 1000.
constexpr std::int64_t kDay = 86'400'000;

}  // namespace

TEST(DateTime, TicksCountFromYearOne) {
    EXPECT_EQ(at(1, 1, 1).ticks(), 0);
    // The Unix epoch lies 719162 days after 0001-01-01.
    EXPECT_EQ(at(1970, 1, 1).ticks(), 719162 * kDay);
    // The rest of the day is 3,600,000 + 120,000 + 3,000 + 4 ms, which reads back as 01:02:03.004.
    expectFields(DateTime::fromTicks(719162 * kDay + 3'723'004), 1970, 1, 1, 1, 2, 3, 4);
}

TEST(DateTime, EveryDayFollowsTheCalendar) {
    // Walk the calendar day by day with the month lengths (four centuries and more, so every leap
    // rule is met) and check that ticks move by exactly one day and give the fields back.
    int y = 1599, m = 1, d = 1;
    // Holds the ticks of the current day's midnight, and grows by one day per pass without asking
    // DateTime again.
    std::int64_t expected = at(y, m, d).ticks();
    while (y < 2501) {
        const DateTime t{y, m, d, 13, 14, 15, 16};
        const std::int64_t ticks = t.ticks();
        // The time of day adds 13 h, 14 min and 15.016 s to midnight. The assertion ends the test
        // at the first wrong day; the walk covers 902 years, and an error would otherwise repeat
        // for each day after it.
        ASSERT_EQ(ticks, expected + 13 * 3'600'000 + 14 * 60'000 + 15'016) << y << "-" << m << "-" << d;
        ASSERT_TRUE(sameFields(DateTime::fromTicks(ticks), t)) << y << "-" << m << "-" << d;
        expected += kDay;
        // The walk trusts daysInMonth for its turns, and LeapYearsAndMonthLengths checks that
        // function against fixed numbers.
        if (++d > DateTime::daysInMonth(y, m)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
    // The first and last millisecond of a year, at both ends of the accepted range and around the
    // early leap years.
    for (int year : {1, 4, 100, 400, 9999}) {
        for (const DateTime t : {at(year, 1, 1), at(year, 12, 31, 23, 59, 59, 999)})
            EXPECT_TRUE(sameFields(DateTime::fromTicks(t.ticks()), t)) << year;
    }
}

TEST(DateTime, AddDaysCrossesMonthsYearsAndLeapDays) {
    struct Case { DateTime from; int days; int y, m, d; };
    // 2000 has a 29 February while 1900 and 2100 do not. From 2024-02-29, 365 days reach only
    // 2025-02-28, because the next 1 March is 366 days away.
    const Case cases[] = {
        {at(1999, 12, 31), 1, 2000, 1, 1},   {at(2100, 2, 28), 1, 2100, 3, 1},
        {at(2000, 2, 28), 1, 2000, 2, 29},   {at(1900, 2, 28), 1, 1900, 3, 1},
        {at(2024, 2, 29), 365, 2025, 2, 28}, {at(2024, 3, 1), -1, 2024, 2, 29},
        {at(2000, 1, 1), -1, 1999, 12, 31},  {at(2024, 1, 31), 30, 2024, 3, 1},
    };
    for (const auto& c : cases) {
        const DateTime r = c.from.addDays(c.days);
        // Packs each date into one number, such as 20240229, so that a single comparison covers
        // year, month and day.
        EXPECT_EQ(r.year * 10000 + r.month * 100 + r.day, c.y * 10000 + c.m * 100 + c.d)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.days;
    }
    // One millisecond carries through every field up to the year. A negative fraction borrows the
    // same way, 10:00:00 less 0.25 s being 09:59:59.750, and a NaN leaves the time as it was.
    expectFields(at(2026, 12, 31, 23, 59, 59, 999).addMilliseconds(1), 2027, 1, 1);
    expectFields(at(2026, 6, 1, 10).addSeconds(-0.25), 2026, 6, 1, 9, 59, 59, 750);
    expectFields(at(2026, 6, 1, 10).addSeconds(std::numeric_limits<double>::quiet_NaN()), 2026, 6, 1, 10);
}

TEST(DateTime, DayOfWeekAndDayOfYear) {
    EXPECT_EQ(at(2026, 12, 30).dayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(at(1970, 1, 1).dayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(at(2000, 1, 1).dayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(at(1, 1, 1).dayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(at(1969, 12, 28).dayOfWeek(), DayOfWeek::Sunday);
    // The hour has no say: a minute before midnight is still the same weekday.
    EXPECT_EQ(at(2024, 2, 29, 23, 59).dayOfWeek(), DayOfWeek::Thursday);

    EXPECT_EQ(at(2026, 1, 1).dayOfYear(), 1);
    // 31 + 29 + 1 = 61 in a leap year, and 60 in the year before.
    EXPECT_EQ(at(2024, 3, 1).dayOfYear(), 61);
    EXPECT_EQ(at(2023, 3, 1).dayOfYear(), 60);
    EXPECT_EQ(at(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(at(2100, 12, 31).dayOfYear(), 365);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::isLeapYear(2000));
    EXPECT_TRUE(DateTime::isLeapYear(2024));
    EXPECT_FALSE(DateTime::isLeapYear(1900));
    EXPECT_FALSE(DateTime::isLeapYear(2100));
    EXPECT_FALSE(DateTime::isLeapYear(2023));
    EXPECT_EQ(DateTime::daysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::daysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::daysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::daysInMonth(2023, 12), 31);
    // A month out of range gives 0 days instead of failing.
    EXPECT_EQ(DateTime::daysInMonth(2023, 13), 0);
}

TEST(DateTime, MakeRejectsOutOfRangeFields) {
    struct Case { int y, mo, d, h, mi, s, ms; };
    // Rows include values one step past a limit, such as hour 24, second 60, and the years 0 and
    // 10000, and days that depend on the month or the leap year.
    const Case bad[] = {
        {2023, 0, 1, 0, 0, 0, 0},  {2023, 13, 1, 0, 0, 0, 0}, {2023, 1, 0, 0, 0, 0, 0},
        {2023, 1, 32, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0}, {2100, 2, 29, 0, 0, 0, 0},
        {2024, 2, 30, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0},
        {2024, 1, 1, -1, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0},
        {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, 0, 0, 0, -1}, {0, 1, 1, 0, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0, 0},
    };
    for (const auto& c : bad)
        EXPECT_FALSE(DateTime::make(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms))
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s << "." << c.ms;
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(DateTime::make(2024, 2, 29, 23, 59, 59, 999));
    expectFields(*DateTime::make(2024, 2, 29, 23, 59, 59, 999), 2024, 2, 29, 23, 59, 59, 999);
}

TEST(DateTime, DifferenceIsInMillisecondsAndDateDropsTime) {
    // Crossing midnight and the year: 1 s up to midnight and 1.5 s after it make 2500 ms.
    // Subtracting the later date gives a negative number.
    EXPECT_EQ(at(2024, 1, 1, 0, 0, 1, 500) - at(2023, 12, 31, 23, 59, 59), 2500);
    EXPECT_EQ(at(2023, 12, 31) - at(2024, 1, 1), -kDay);
    // 365 days although 2024 is a leap year, since its 29 February lies before the starting date.
    EXPECT_EQ(at(2025, 3, 1) - at(2024, 3, 1), 365 * kDay);
    EXPECT_LT(at(2024, 1, 1), at(2024, 1, 1, 0, 0, 0, 1));
    expectFields(at(2024, 7, 8, 9, 10, 11, 12).date(), 2024, 7, 8);
}

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::useSystemTime(); }
};

TEST_F(ClockTest, SetFixesTimeAndAdvanceMovesItOnlyWhileSet) {
    Clock::set(at(2026, 12, 31, 23, 59, 30));
    EXPECT_TRUE(Clock::isSet());
    EXPECT_EQ(Clock::now(), at(2026, 12, 31, 23, 59, 30));
    // Half a minute reaches midnight and the remaining 0.5 s stays, so now() is in 2027 and
    // today() drops the fraction.
    Clock::advance(30.5);
    EXPECT_EQ(Clock::now(), at(2027, 1, 1, 0, 0, 0, 500));
    EXPECT_EQ(Clock::today(), at(2027, 1, 1));

    Clock::useSystemTime();
    EXPECT_FALSE(Clock::isSet());
    // Advancing while the system time is in use must not switch the clock to a set time.
    Clock::advance(3600);
    EXPECT_FALSE(Clock::isSet());
}

TEST_F(ClockTest, SystemTimeHasValidFields) {
    // Read once, so that all the fields tested below belong to the same instant.
    const DateTime t = Clock::now();
    EXPECT_TRUE(DateTime::make(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond));
    EXPECT_GE(t.year, 2024);
    EXPECT_TRUE(sameFields(DateTime::fromTicks(t.ticks()), t));
}

}  // namespace engine
