#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Vector.h"
#include "Framework/Utility/CompositeFormat.h"

// The defined values of an enumeration, for getRandomEnum. Each enumeration that is drawn at
// random specialises this with `static constexpr std::array values{...}`.
template <class T>
struct EnumValues;

// Text helpers used across the game. Numbers in FormatString and GetString are written in the
// game's fixed formatting culture, never the device's. Texts are UTF-8; lengths are counted in
// UTF-16 units.
class StringUtility {
public:
    // Countdown text of the largest two units: days and hours, hours and minutes, or minutes and
    // seconds; a fixed text for a negative time.
    static std::string formatTimer(std::int64_t timeSecond);
    // `format` filled with {0} total hours (not wrapped at 24), {1} minutes, {2} seconds.
    static std::string formatTimerHours(std::int64_t timeSecond, std::string_view format);
    // `format` filled with {0} total minutes (not wrapped at 60), {1} seconds.
    static std::string formatTimerMins(std::int64_t timeSecond, std::string_view format);

    // Composite formatting ({0}, {1,-5}, {0:N2}, {1:0.#} ...). When the format is malformed or
    // asks for an argument that is missing, the result is `format` unchanged. Safe from any
    // thread: one lock guards the shared buffer.
    static std::string FormatString(std::string_view format, std::span<const FormatArg> args);
    template <class... Args>
        requires(std::constructible_from<FormatArg, const Args&> && ...)
    static std::string FormatString(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatString(format, std::span<const FormatArg>(list));
    }

    // The same, written over `out` in place: a text that fits the room `out` already has costs no
    // allocation (labels redrawn during a battle).
    static void FormatStringInto(std::string& out, std::string_view format, std::span<const FormatArg> args);
    template <class... Args>
        requires(std::constructible_from<FormatArg, const Args&> && ...)
    static void FormatStringInto(std::string& out, std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        FormatStringInto(out, format, std::span<const FormatArg>(list));
    }

    // The texts of `args` joined without separator; an absent element adds nothing. Main thread
    // only: the shared buffer has no lock.
    static std::string GetString(std::span<const FormatArg> args);
    template <class... Args>
        requires(std::constructible_from<FormatArg, const Args&> && ...)
    static std::string GetString(const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return GetString(std::span<const FormatArg>(list));
    }

    // `str` when it has at most `maxlength` UTF-16 units, else its first `maxlength` - 3 units
    // in the shortened-text format. A `maxlength` below 3 keeps no characters.
    static std::string CutString(std::string_view str, int maxlength);

    // Form-data percent-encoding of the UTF-8 bytes, then each positive sign replaced, so a mail
    // subject shows blanks rather than plus signs.
    static std::string escapeStringToUrl(std::string_view s);

    static std::string ToHexString(std::span<const std::uint8_t> bytes);
    // Separators removed; an odd count gets a "0" before its last digit. None when a character
    // is not a hexadecimal digit.
    static std::optional<std::vector<std::uint8_t>> strToHexByte(std::string_view hexString);
    // Most significant byte first.
    static std::array<std::uint8_t, 8> UlongToByte(std::uint64_t ul);

    // `f` truncated toward zero to 1, 2 or 3 decimals.
    static float GetFloat1(float f);
    static float GetFloat2(float f);
    static float GetFloat3(float f);

    // `baseDirection` turned by `angleOffset` degrees about the z axis.
    static engine::Vector3 getDirectionFromBaseAndAngleOffet(engine::Vector3 baseDirection, float angleOffset);

    // Runs `callback` once after `delay` seconds of scaled game time, on a routine of the
    // start-up object so it outlives the scene that asked. No callback: nothing happens.
    static void scheduledCallback(float delay, std::function<void()> callback);

    // A value of T picked uniformly from EnumValues<T>::values by a generator made for this draw
    // (not the shared game random source); T{} when the enumeration lists no values.
    template <class T>
    static T getRandomEnum() {
        const auto& values = EnumValues<T>::values;
        if (std::size(values) == 0) return T{};
        std::mt19937 generator{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, std::size(values) - 1);
        return values[pick(generator)];
    }

    // Fixed texts of the game, named for the tests and for callers that build on them.
    static constexpr std::string_view kNegativeTimeText = "--:--";
    static constexpr std::string_view kDaysHoursFormat = "{0}d {1}h";
    static constexpr std::string_view kHoursMinutesFormat = "{0}h {1}m";
    static constexpr std::string_view kMinutesSecondsFormat = "{0:00}:{1:00}";
    static constexpr std::string_view kShortenedTextFormat = "{0}...";
    static constexpr std::string_view kUrlSpaceText = "%20";
    static constexpr std::string_view kHexByteFormat = "X2";
    static constexpr std::string_view kHexSeparator = " ";

private:
    // Hook for the start-up object's timed routines; see the source.
    static void startRoutineOnInitScript(float delay, std::function<void()> callback);
};
