#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Clock.h"

// The game's calendar on the device's local clock (engine::Clock): days and weeks as integers
// that daily and weekly cycles compare, date-times saved as text in the fixed formatting culture,
// countdowns to the next day and week, and the saved counters of the daily login and of the time
// played today. Writes to the preference store are saved at once.
class DateUtility {
public:
    // year × 10000 + month × 100 + day, e.g. 20240315.
    static int getNowDateInt();
    // The year a week belongs to × 100 + its week of the year, e.g. 202411. Weeks run Monday to
    // Sunday and week 1 begins on the year's first Monday; the January days before it close the
    // previous year's last week and carry that year too, so week ints only grow.
    static int getNowWeekInt();
    // 1..53 under the same rule (the January days before the first Monday give 52 or 53).
    static int getWeekOfYear();

    // Midnight at the start of tomorrow.
    static engine::DateTime getTomorrowDate();
    // Midnight at the start of weekday `day` in the next Monday-to-Sunday week: 1 to 13 days ahead.
    static engine::DateTime getNextWeekday(engine::DayOfWeek day);
    // Whole seconds, fractions cut off.
    static int getTimeLeftUntilTomorrow();
    static int getTimeLeftUntilNextWeek();

    static void saveDateTime(const std::string& key, const engine::DateTime& date);
    static void saveDateTimeNow(const std::string& key);
    // The saved date-time, to the second; `defaultValue` when the key is absent or its text is
    // not a saved date-time.
    static engine::DateTime getSavedDateTime(const std::string& key, const engine::DateTime& defaultValue);
    // The saved date-time; none when the key is absent or empty, or holds a text that is not a
    // saved date-time (reported on standard error as damaged data).
    static std::optional<engine::DateTime> readSavedDateTime(const std::string& key);

    static int getPrevOnlineTimeInDay();
    static void setOnlineTimeInDay(int time);
    static int getLastOnlineDate();
    static void setLastOnlineDate(int date);
    static int getSignedDay();
    static void setSignedDay(int day);
    // Seconds played today: the saved total of today plus this run's share of today (the run's
    // game time, but no more than the time since midnight); 0 when the clock went back a day.
    static int getNowOnlineTimeInDay();

    // The same rules for any date.
    static int toDateInt(const engine::DateTime& date);
    static int toWeekInt(const engine::DateTime& date);
    static int weekOfYear(const engine::DateTime& date);
    // The saved text of a date-time and its reading; none for a text that is not one. What is
    // written always reads back: the date-time to the second, held to years 1 to 9999.
    static std::string toSavedText(const engine::DateTime& date);
    static std::optional<engine::DateTime> fromSavedText(std::string_view text);

    static constexpr const char* kOnlineTimeInDayKey = "OnlineTimeInDay";
    static constexpr const char* kLastOnlineDateKey = "LastOnlineDate";
    static constexpr const char* kSignedDayKey = "SignedDay";
};
