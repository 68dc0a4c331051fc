#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local calendar date and time with millisecond precision, on a plain (zone-free) timeline:
// the device's local wall clock. Arithmetic goes through ticks (milliseconds since 0001-01-01).
struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    static DateTime fromTicks(std::int64_t ms);
    std::int64_t ticks() const;  // milliseconds since 0001-01-01 00:00:00.000
    // Checked construction: none when a field is out of range (year outside 1..9999, month 13,
    // February 30, hour 24...).
    static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, int millisecond = 0);

    DateTime date() const;  // the same day at 00:00:00.000
    DayOfWeek dayOfWeek() const;
    int dayOfYear() const;  // 1..366
    DateTime addMilliseconds(std::int64_t ms) const;
    DateTime addSeconds(double seconds) const;  // rounded to the millisecond; NaN/inf: unchanged
    DateTime addDays(int days) const;
    static int daysInMonth(int year, int month);
    static bool isLeapYear(int year);

    auto operator<=>(const DateTime& other) const { return ticks() <=> other.ticks(); }
    bool operator==(const DateTime& other) const { return ticks() == other.ticks(); }
};

// Milliseconds between two date-times (a - b).
std::int64_t operator-(const DateTime& a, const DateTime& b);

// The wall clock. By default it reads the system's local time; a test (or the host) may set it,
// after which it only moves when told to. Safe to read from any thread.
class Clock {
public:
    static DateTime now();
    static DateTime today() { return now().date(); }
    static void set(const DateTime& fixed);
    static void advance(double seconds);  // only while set
    static void useSystemTime();
    static bool isSet();

    // The wall clock's part of an engine context.
    struct State {
        std::mutex mutex;
        std::optional<DateTime> fixed;
    };

private:
    static State& state();
};

}  // namespace engine
