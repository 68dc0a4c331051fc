/*
 * Builds every calendar figure from one weekday numbering, Monday 1 to Sunday 7, and from the
 * Monday that starts a date's week. Functions that depend on the current time read the clock and
 * pass the result to the pure date functions or subtract midnights from it. Saved date-times go
 * through one text form in the fixed culture, normalised before writing. The counters are plain
 * integers in the preference store, and the online time of today combines two of them with the run
 * time of the process.
 */
#include "Framework/Utility/DateUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Engine/Time.h"
#include "Framework/Utility/FormatCulture.h"

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::string_view kLogTopic = "DateUtility";

// Monday 1 ... Sunday 7.
int isoWeekday(const engine::DateTime& date) {
    const int d = static_cast<int>(date.dayOfWeek());
    return d == 0 ? 7 : d;
}

int isoWeekday(engine::DayOfWeek day) {
    const int d = static_cast<int>(day);
    return d == 0 ? 7 : d;
}

// The Monday that starts the week of `date`.
engine::DateTime mondayOf(const engine::DateTime& date) { return date.date().addDays(1 - isoWeekday(date)); }

// Day of the year of the first Monday of `year`.
int firstMondayOfYear(int year) {
    const auto januaryFirst = engine::DateTime{year, 1, 1};
    // Year starting on a Wednesday (3): (8 - 3) % 7 + 1 = 6, so the first Monday is 6 January. The
    // remainder turns a Monday start into day 1 instead of day 8.
    return (8 - isoWeekday(januaryFirst)) % 7 + 1;
}

int wholeSecondsUntil(const engine::DateTime& from, const engine::DateTime& to) {
    // The difference is in milliseconds, and the integer division drops the unfinished second.
    return static_cast<int>((to - from) / kMsPerSecond);
}

void setAndSave(const char* key, int value) {
    engine::PrefStore::setInt(key, value);
    engine::PrefStore::save();
}

// The date-time a saved text stands for: to the second, held to years 1 to 9999.
engine::DateTime toSavable(const engine::DateTime& date) {
    // The text holds a four-digit year: a date outside years 1 to 9999 would not read back.
    static const engine::DateTime kFirst{1, 1, 1};
    static const engine::DateTime kLast{9999, 12, 31, 23, 59, 59};
    // Years far out of range are settled before ticks() is asked for them. The clamp below is
    // still needed, because 32 December 9999 has a valid year but carries over into the year
    // 10000.
    if (date.year < kFirst.year) return kFirst;
    if (date.year > kLast.year) return kLast;
    // Fields out of their range are carried over (the 32nd of a month is the 1st of the next).
    engine::DateTime t = engine::DateTime::fromTicks(std::clamp(date.ticks(), kFirst.ticks(), kLast.ticks()));
    t.millisecond = 0;
    return t;
}

}  // namespace

int DateUtility::toDateInt(const engine::DateTime& date) { return date.year * 10000 + date.month * 100 + date.day; }

int DateUtility::weekOfYear(const engine::DateTime& date) {
    const engine::DateTime monday = mondayOf(date);
    // Both days are Mondays of the same year, so the division is exact. For 15 March 2024 the
    // Monday is 11 March, day 71, and the first Monday is day 1: 70 / 7 + 1 = 11. For 1 January
    // 2025 the Monday is 30 December 2024, day 365, which gives week 53.
    return (monday.dayOfYear() - firstMondayOfYear(monday.year)) / 7 + 1;
}

int DateUtility::toWeekInt(const engine::DateTime& date) {
    // The year of the week's Monday, not of the date: early January days stay in December's week.
    return mondayOf(date).year * 100 + weekOfYear(date);
}

int DateUtility::getNowDateInt() { return toDateInt(engine::Clock::now()); }
int DateUtility::getNowWeekInt() { return toWeekInt(engine::Clock::now()); }
int DateUtility::getWeekOfYear() { return weekOfYear(engine::Clock::now()); }

engine::DateTime DateUtility::getTomorrowDate() { return engine::Clock::today().addDays(1); }

engine::DateTime DateUtility::getNextWeekday(engine::DayOfWeek day) {
    const engine::DateTime today = engine::Clock::today();
    // Adding 7 always lands in the next week: from Sunday to Monday is 1 - 7 + 7 = 1 day, from
    // Monday to Sunday 7 - 1 + 7 = 13.
    return today.addDays(isoWeekday(day) - isoWeekday(today) + 7);
}

int DateUtility::getTimeLeftUntilTomorrow() {
    // One reading of the clock serves both ends of the countdown, so midnight cannot pass between
    // them.
    const engine::DateTime now = engine::Clock::now();
    return wholeSecondsUntil(now, now.date().addDays(1));
}

int DateUtility::getTimeLeftUntilNextWeek() {
    const engine::DateTime now = engine::Clock::now();
    const engine::DateTime today = now.date();
    return wholeSecondsUntil(now, today.addDays(1 - isoWeekday(today) + 7));
}

std::string DateUtility::toSavedText(const engine::DateTime& date) {
    return FormatCulture::fixed().formatGeneralDateTime(toSavable(date));
}

std::optional<engine::DateTime> DateUtility::fromSavedText(std::string_view text) {
    return FormatCulture::fixed().parseGeneralDateTime(text);
}

void DateUtility::saveDateTime(const std::string& key, const engine::DateTime& date) {
    engine::PrefStore::setString(key, toSavedText(date));
    engine::PrefStore::save();
}

void DateUtility::saveDateTimeNow(const std::string& key) { saveDateTime(key, engine::Clock::now()); }

engine::DateTime DateUtility::getSavedDateTime(const std::string& key, const engine::DateTime& defaultValue) {
    return readSavedDateTime(key).value_or(defaultValue);
}

std::optional<engine::DateTime> DateUtility::readSavedDateTime(const std::string& key) {
    if (!engine::PrefStore::hasKey(key)) return std::nullopt;
    const std::string text = engine::PrefStore::getString(key);
    // An empty text counts as absent and gives no warning, unlike a text that fails to parse.
    if (text.empty()) return std::nullopt;
    std::optional<engine::DateTime> read = fromSavedText(text);
    if (!read)
        engine::Log::report(engine::Log::Level::Warning, kLogTopic,
                            "entry '" + key + "' holds \"" + text + "\", not a saved date-time; it reads as absent");
    return read;
}

int DateUtility::getPrevOnlineTimeInDay() { return engine::PrefStore::getInt(kOnlineTimeInDayKey); }
void DateUtility::setOnlineTimeInDay(int time) { setAndSave(kOnlineTimeInDayKey, time); }
int DateUtility::getLastOnlineDate() { return engine::PrefStore::getInt(kLastOnlineDateKey); }
void DateUtility::setLastOnlineDate(int date) { setAndSave(kLastOnlineDateKey, date); }
int DateUtility::getSignedDay() { return engine::PrefStore::getInt(kSignedDayKey); }
void DateUtility::setSignedDay(int day) { setAndSave(kSignedDayKey, day); }

int DateUtility::getNowOnlineTimeInDay() {
    const int prev = getPrevOnlineTimeInDay();
    const int last = getLastOnlineDate();
    const engine::DateTime now = engine::Clock::now();
    const int today = toDateInt(now);
    const std::int64_t clock = (now - now.date()) / kMsPerSecond;
    const auto played = static_cast<std::int64_t>(std::floor(engine::Time::realtimeAsDouble()));
    // A run that began before midnight only counts from midnight on: at 00:10, after 70 minutes of
    // play, the smaller value is 600 seconds, not 4200. A run begun today counts in full.
    const std::int64_t runToday = std::min(clock, played);
    // The saved total is added to this run's share, so it must not already include seconds of this
    // run, or they count twice.
    if (last == today) {
        // A damaged saved total must not overflow the sum.
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{prev} + runToday, 0,
                                                         std::numeric_limits<int>::max()));
    }
    // Date integers sort like dates, so a last date after today means the clock went back. With an
    // older last date the saved total belongs to another day and is left out.
    if (today < last) return 0;
    return static_cast<int>(runToday);
}
