/*
 * Converts calendar dates to and from a count of milliseconds, and supplies the current time from
 * either a fixed value or the system. Date arithmetic turns the fields into ticks, adds, and
 * rebuilds the fields with fromTicks, so carries across days, months and leap years need no code
 * of their own. The fixed time lives in the current engine context, and each access to it takes
 * that state's mutex.
 */
#include "Engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "Engine/EngineContext.h"

namespace engine {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Rounds towards minus infinity, where C++ division rounds towards zero: floorDiv(-1, 1000) is -1,
// not 0. Dates before an epoch depend on this to keep their remainders non-negative.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date; eras of 400 years repeat exactly.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: March 1 gives 2 / 5 + 0 = 0, and January 1, as month
    // 10, gives 1532 / 5 = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era holds 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. Day 1460, the leap day closing
    // the fourth year, gives 1459 / 365 = 3; plain division would give 4 and start a year too
    // early.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

const std::int64_t kEpochDays = daysFromCivil(1, 1, 1);


DateTime systemNow() {
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    const auto ms = duration_cast<milliseconds>(since).count();
    // Floored so that the milliseconds below stay within 0..999 before 1970 too: -1 ms is second
    // -1 and millisecond 999.
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(ms, 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second (60) would not round-trip through ticks.
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    t.millisecond = static_cast<int>(ms - floorDiv(ms, 1000) * 1000);
    return t;
}

}  // namespace

Clock::State& Clock::state() { return EngineContext::current().clock; }

bool DateTime::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::make(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    // The month has to be checked first, since daysInMonth returns 0 for a bad one.
    if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    return DateTime{year, month, day, hour, minute, second, millisecond};
}

std::int64_t DateTime::ticks() const {
    const std::int64_t days = daysFromCivil(year, month, day) - kEpochDays;
    return days * kMsPerDay + ((std::int64_t{hour} * 60 + minute) * 60 + second) * 1000 + millisecond;
}

DateTime DateTime::fromTicks(std::int64_t ms) {
    // Negative ticks land on the day before: -1 gives day -1 and a rest of 86399999, which is
    // 23:59:59.999.
    const std::int64_t days = floorDiv(ms, kMsPerDay);
    std::int64_t rest = ms - days * kMsPerDay;
    DateTime t;
    civilFromDays(days + kEpochDays, t.year, t.month, t.day);
    t.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    t.second = static_cast<int>(rest % 60);
    rest /= 60;
    t.minute = static_cast<int>(rest % 60);
    t.hour = static_cast<int>(rest / 60);
    return t;
}

DateTime DateTime::date() const { return DateTime{year, month, day}; }

DayOfWeek DateTime::dayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = daysFromCivil(year, month, day);
    // The 4 is Thursday's number. Day 0 gives 0 - 0 + 4 = 4, and day 3 gives 3 - 7 + 4 = 0, a
    // Sunday.
    return static_cast<DayOfWeek>(days - floorDiv(days + 4, 7) * 7 + 4);
}

int DateTime::dayOfYear() const {
    return static_cast<int>(daysFromCivil(year, month, day) - daysFromCivil(year, 1, 1)) + 1;
}

DateTime DateTime::addMilliseconds(std::int64_t ms) const { return fromTicks(ticks() + ms); }

DateTime DateTime::addSeconds(double seconds) const {
    // A non-finite step has no meaning as a time; the date stays put rather than overflowing.
    if (!std::isfinite(seconds)) return *this;
    // Far past any calendar year, yet well inside the tick range, so the sum cannot overflow.
    constexpr double kLimitMs = 1e17;
    // Clamped before rounding, because llround has no defined result for a value outside its
    // range.
    return addMilliseconds(std::llround(std::clamp(seconds * 1000.0, -kLimitMs, kLimitMs)));
}

DateTime DateTime::addDays(int days) const { return addMilliseconds(std::int64_t{days} * kMsPerDay); }

std::int64_t operator-(const DateTime& a, const DateTime& b) { return a.ticks() - b.ticks(); }

DateTime Clock::now() {
    {
        Clock::State& st = Clock::state();
        std::lock_guard lock(st.mutex);
        // The value is copied out under the lock; the system clock is read after the lock is
        // released.
        if (st.fixed) return *st.fixed;
    }
    return systemNow();
}

void Clock::set(const DateTime& fixed) {
    Clock::State& st = Clock::state();
    std::lock_guard lock(st.mutex);
    st.fixed = fixed;
}

void Clock::advance(double seconds) {
    Clock::State& st = Clock::state();
    std::lock_guard lock(st.mutex);
    // Without a fixed time this does nothing, so system time cannot be shifted.
    if (st.fixed) st.fixed = st.fixed->addSeconds(seconds);
}

void Clock::useSystemTime() {
    Clock::State& st = Clock::state();
    std::lock_guard lock(st.mutex);
    st.fixed.reset();
}

bool Clock::isSet() {
    Clock::State& st = Clock::state();
    std::lock_guard lock(st.mutex);
    return st.fixed.has_value();
}

}  // namespace engine
