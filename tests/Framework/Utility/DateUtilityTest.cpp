/*
 * Checks the calendar helpers and the values they keep in the preference store. Time is under the
 * test's control: the clock is set to chosen moments, and the runtime is stepped where played time
 * matters. Most tests run a table of cases, setting the clock or saving a value and then comparing
 * what the helpers return. Clock, store and runtime are shared by the whole process, so the
 * fixture resets them around each test.
 */
#include "Framework/Utility/DateUtility.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <limits>

#include "Engine/PrefStore.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"
#include "tests/Engine/LogCapture.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DayOfWeek;
using engine::PrefStore;

class DateUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrefStore::close();
        PrefStore::deleteAll();
        engine::Runtime::reset();
    }
    void TearDown() override {
        PrefStore::deleteAll();
        PrefStore::close();
        // Without this the last moment set here would stay in force for whatever runs next in the
        // process.
        Clock::useSystemTime();
        engine::Runtime::reset();
    }
};

// Weeks start on Monday, and week 1 starts at the year's first Monday. 2024 begins on a Monday, so
// Monday 30 December opens a 53rd week, which runs on to Sunday 5 January 2025 as 202453. This
// differs from ISO weeks, where 30 December 2024 already belongs to week 1 of 2025.
TEST_F(DateUtilityTest, WeekIntsAroundNewYear) {
    // The January days before the first Monday stay in the old year's last week.
    const struct {
        DateTime date;
        int weekInt;
        int week;
    } cases[] = {
        {{2024, 3, 15}, 202411, 11},  {{2024, 12, 29}, 202452, 52}, {{2024, 12, 30}, 202453, 53},
        {{2024, 12, 31}, 202453, 53}, {{2025, 1, 1}, 202453, 53},   {{2025, 1, 5}, 202453, 53},
        {{2025, 1, 6}, 202501, 1},    {{2020, 12, 28}, 202052, 52}, {{2021, 1, 3}, 202052, 52},
        {{2021, 1, 4}, 202101, 1},    {{2022, 12, 31}, 202252, 52}, {{2023, 1, 1}, 202252, 52},
        {{2023, 1, 2}, 202301, 1},    {{2017, 12, 31}, 201752, 52}, {{2018, 1, 1}, 201801, 1},
        {{2015, 12, 31}, 201552, 52}, {{2016, 1, 3}, 201552, 52},   {{2016, 1, 4}, 201601, 1},
        {{2032, 12, 31}, 203252, 52}, {{2033, 1, 2}, 203252, 52},   {{2033, 1, 3}, 203301, 1},
    };
    for (const auto& c : cases) {
        // Half a second past noon, so a result that depended on the time of day or was disturbed
        // by fractions would show.
        Clock::set(c.date.addSeconds(12 * 3600 + 0.5));
        EXPECT_EQ(DateUtility::getNowWeekInt(), c.weekInt) << DateUtility::toDateInt(c.date);
        EXPECT_EQ(DateUtility::getWeekOfYear(), c.week) << DateUtility::toDateInt(c.date);
    }
}

// Walks day by day from December 1999 for about 41 years, so the ints can be compared as plain
// numbers to tell which day or week is later, across year ends and leap years. The assertions are
// fatal, so a break is reported once and not for each day after it.
TEST_F(DateUtilityTest, DayAndWeekIntsOnlyGrow) {
    DateTime day{1999, 12, 1};
    int lastDate = DateUtility::toDateInt(day);
    int lastWeek = DateUtility::toWeekInt(day);
    for (int i = 1; i < 41 * 366; ++i) {
        day = day.addDays(1);
        const int date = DateUtility::toDateInt(day);
        const int week = DateUtility::toWeekInt(day);
        ASSERT_GT(date, lastDate);
        // A new week starts on Mondays and only then.
        if (day.dayOfWeek() == DayOfWeek::Monday) {
            ASSERT_GT(week, lastWeek) << date;
        } else {
            ASSERT_EQ(week, lastWeek) << date;
        }
        lastDate = date;
        lastWeek = week;
    }
}

// The result lies in the Monday-to-Sunday week after the current one, not at the nearest such
// weekday. From Wednesday 13 March 2024, Friday gives the 22nd and not the 15th. The time of day
// is dropped.
TEST_F(DateUtilityTest, NextDayAndWeek) {
    Clock::set({2024, 3, 15, 18, 30, 0});  // a Friday
    EXPECT_EQ(DateUtility::getNowDateInt(), 20240315);
    EXPECT_EQ(DateUtility::getTomorrowDate(), (DateTime{2024, 3, 16}));
    const struct {
        DateTime today;
        DayOfWeek day;
        DateTime expected;
    } cases[] = {
        {{2024, 3, 18, 9}, DayOfWeek::Monday, {2024, 3, 25}},   // Monday to Monday: 7 days
        {{2024, 3, 24, 23}, DayOfWeek::Monday, {2024, 3, 25}},  // Sunday to Monday: 1 day
        {{2024, 3, 18}, DayOfWeek::Sunday, {2024, 3, 31}},      // Monday to next week's Sunday: 13
        {{2024, 3, 13}, DayOfWeek::Friday, {2024, 3, 22}},
        {{2024, 12, 30}, DayOfWeek::Wednesday, {2025, 1, 8}},
    };
    for (const auto& c : cases) {
        Clock::set(c.today);
        EXPECT_EQ(DateUtility::getNextWeekday(c.day), c.expected) << DateUtility::toDateInt(c.today);
    }
}

// The seconds left are truncated, never rounded up. Half a second before Tuesday leaves 0 s until
// tomorrow, and 6 days and half a second, cut to 518400, until Monday. At midnight exactly the
// full span is left, not 0.
TEST_F(DateUtilityTest, CountdownsCutFractions) {
    const struct {
        DateTime now;
        int untilTomorrow;
        int untilNextWeek;
    } cases[] = {
        {{2024, 3, 24, 22, 0, 0}, 7200, 7200},              // Sunday evening
        {{2024, 3, 18, 0, 0, 0}, 86400, 604800},            // Monday, midnight exactly
        {{2024, 3, 18, 23, 59, 59, 500}, 0, 518400},        // half a second before Tuesday
        {{2024, 12, 31, 12, 0, 0, 1}, 43199, 475199},       // across the year
    };
    for (const auto& c : cases) {
        Clock::set(c.now);
        EXPECT_EQ(DateUtility::getTimeLeftUntilTomorrow(), c.untilTomorrow) << DateUtility::toDateInt(c.now);
        EXPECT_EQ(DateUtility::getTimeLeftUntilNextWeek(), c.untilNextWeek) << DateUtility::toDateInt(c.now);
    }
}

TEST_F(DateUtilityTest, SavedDateTimesFallBackWhenUnusable) {
    const DateTime fallback{2000, 1, 1};
    const DateTime date{2024, 3, 15, 14, 5, 9, 750};
    DateUtility::saveDateTime("start", date);
    // The text holds whole seconds, so the 750 ms are lost.
    EXPECT_EQ(DateUtility::getSavedDateTime("start", fallback), (DateTime{2024, 3, 15, 14, 5, 9}));
    EXPECT_EQ(DateUtility::getSavedDateTime("absent", fallback), fallback);
    PrefStore::setString("broken", "15.03.2024 14:05");
    PrefStore::setString("empty", "");
    // A value of another type under the key counts as no saved date: the fallback is returned and
    // nothing is logged.
    PrefStore::setInt("number", 20240315);
    engine::test::LogCapture log(false);
    for (const char* key : {"broken", "empty", "number"}) {
        EXPECT_EQ(DateUtility::getSavedDateTime(key, fallback), fallback) << key;
    }
    // Only the text that is there but unreadable is damage.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("'broken'"), std::string::npos);
    Clock::set({2031, 7, 4, 8, 0, 0});
    DateUtility::saveDateTimeNow("now");
    EXPECT_EQ(DateUtility::getSavedDateTime("now", fallback), (DateTime{2031, 7, 4, 8, 0, 0}));
}

// Moments outside the years 1 to 9999 are held to the first or last second of that span, so the
// text keeps a four-digit year and can be read back. Fields that overflow are carried first: 30
// February 2024 at hour 25 becomes 1 March plus 25 hours, which is 2 March 01:00.
TEST_F(DateUtilityTest, EveryDateTimeSavedReadsBackHeldToTheYearsOfTheText) {
    const DateTime first{1, 1, 1};
    const DateTime last{9999, 12, 31, 23, 59, 59};
    const struct {
        DateTime saved;
        DateTime read;
    } cases[] = {
        {DateTime{2024, 3, 15, 14, 5, 9, 750}, DateTime{2024, 3, 15, 14, 5, 9}},
        {DateTime{9999, 12, 31, 23, 59, 59, 999}, last},
        {last.addDays(1), last},  // year 10000 would be written with five digits
        {DateTime::fromTicks(std::numeric_limits<std::int64_t>::max() / 2), last},
        {first.addMilliseconds(-1), first},
        {DateTime::fromTicks(std::numeric_limits<std::int64_t>::min() / 2), first},
        {DateTime{2024, 2, 30, 25, 0, 0}, DateTime{2024, 3, 2, 1, 0, 0}},  // fields carried over
    };
    for (const auto& c : cases) {
        DateUtility::saveDateTime("at", c.saved);
        SCOPED_TRACE(PrefStore::getString("at"));
        // Parses the stored text directly as well as through the getter, so a fallback taken by
        // the getter cannot hide unreadable text.
        EXPECT_EQ(DateUtility::fromSavedText(PrefStore::getString("at")), c.read);
        EXPECT_EQ(DateUtility::getSavedDateTime("at", DateTime{2000, 1, 1}), c.read);
    }
}

TEST_F(DateUtilityTest, WritesAreSavedAtOnce) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "dateutility-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
    // the real directory name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path file = fs::path(pattern) / "prefs.db";
    ASSERT_TRUE(PrefStore::open(file.string(), PrefStore::Durability::Unsynced));
    DateUtility::saveDateTime("start", {2024, 3, 15, 1, 2, 3});
    DateUtility::setSignedDay(4);
    DateUtility::setOnlineTimeInDay(300);
    DateUtility::setLastOnlineDate(20240315);
    PrefStore::close();  // drops whatever was not saved
    ASSERT_TRUE(PrefStore::open(file.string(), PrefStore::Durability::Unsynced));
    EXPECT_EQ(DateUtility::getSavedDateTime("start", {}), (DateTime{2024, 3, 15, 1, 2, 3}));
    EXPECT_EQ(DateUtility::getSignedDay(), 4);
    EXPECT_EQ(DateUtility::getPrevOnlineTimeInDay(), 300);
    EXPECT_EQ(DateUtility::getLastOnlineDate(), 20240315);
    PrefStore::close();
    std::error_code ec;
    // The error_code overload does not throw on a file system error, so a failed cleanup does not
    // fail the test.
    fs::remove_all(pattern, ec);
}

// Today's share of the run is the smaller of the run time and the time since midnight; the saved
// total is added only if it was saved today. At 00:00:30 after a 7200 s run the share is 30,
// giving 530 with a saved 500. At 15:00 the share is the whole 7200. A saved date in the future
// gives 0, and a sum past the int range stops at 2147483647.
TEST_F(DateUtilityTest, OnlineTimeCountsOnlyToday) {
    EXPECT_EQ(DateUtility::getSignedDay(), 0);
    EXPECT_EQ(DateUtility::getPrevOnlineTimeInDay(), 0);
    engine::Runtime::step(7200.0);  // the app has run two hours of game time
    const struct {
        DateTime now;
        int prev;
        int last;
        int expected;
    } cases[] = {
        {{2024, 3, 15, 0, 0, 30}, 500, 20240314, 30},     // started last evening: only since midnight
        {{2024, 3, 15, 0, 0, 30}, 500, 20240315, 530},    // same day: the saved total plus the share
        {{2024, 3, 15, 15, 0, 0}, 100, 20240315, 7300},   // the run is shorter than the day so far
        {{2024, 3, 15, 15, 0, 0}, 100, 20240316, 0},      // the clock went back a day
        {{2024, 3, 15, 15, 0, 0}, 2147483000, 20240315, 2147483647},  // a damaged total caps
    };
    for (const auto& c : cases) {
        Clock::set(c.now);
        DateUtility::setOnlineTimeInDay(c.prev);
        DateUtility::setLastOnlineDate(c.last);
        EXPECT_EQ(DateUtility::getNowOnlineTimeInDay(), c.expected) << c.last;
    }
}

// Real time played counts, whatever the game speed: fast play counts no more, and time stopped
// (as for an ad) counts as played.
TEST_F(DateUtilityTest, OnlineTimeIsRealTimePlayed) {
    Clock::set({2024, 3, 15, 15, 0, 0});
    DateUtility::setLastOnlineDate(20240315);
    DateUtility::setOnlineTimeInDay(0);
    for (const float scale : {3.0f, 0.0f}) {
        // Each step adds 100 s of real time, at triple speed and with time stopped alike, which
        // makes the 200 expected below. Scaled time would give 300.
        engine::Time::setTimeScale(scale);
        engine::Runtime::step(100.0);
    }
    engine::Time::setTimeScale(1);
    EXPECT_EQ(DateUtility::getNowOnlineTimeInDay(), 200);
    Clock::set({2024, 3, 16, 0, 1, 0});  // forward past midnight: only the minute since
    EXPECT_EQ(DateUtility::getNowOnlineTimeInDay(), 60);
    Clock::set({2024, 3, 14, 15, 0, 0});  // back before the saved day
    EXPECT_EQ(DateUtility::getNowOnlineTimeInDay(), 0);
}

}  // namespace
