/*
 * Builds timer and general texts in one fixed culture, converts between bytes and hexadecimal, and
 * offers small float, vector and delayed-call helpers. Several helpers and the log messages go
 * through FormatString, which reuses a static buffer under a lock; GetString has a separate buffer
 * without one. The delayed calls depend on the InitScript instance existing at the moment of the
 * request.
 */
#include "Framework/Utility/StringUtility.h"

#include <cmath>
#include <mutex>
#include <numbers>

#include "Engine/Log.h"
#include "Engine/Routine.h"
#include "Framework/Utility/FormatCulture.h"
#include "Framework/Utility/InitScript.h"
#include "Framework/Utility/NumberFormatter.h"
#include "Framework/Utility/NumericFormat.h"
#include "Framework/Utility/TextUnits.h"

namespace {

constexpr std::string_view kLogTopic = "StringUtility";
// A buffer that once held a very long text gives its memory back rather than keep it for good.
constexpr std::size_t kKeptBufferCapacity = 64 * 1024;

const FormatCulture& culture() { return FormatCulture::fixed(); }

// The timer texts: integers only, so any culture writes them alike.
std::string fillTimer(std::string_view format, std::int64_t first, std::int64_t second) {
    const FormatArg args[] = {first, second};
    std::string out;
    if (!CompositeFormat::append(out, format, args, culture())) return std::string(format);
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Cuts and never rounds: -1.29 at scale 10 becomes -12.9, then -12, and returns as -1.2.
float truncateDecimals(float f, float scale) { return std::trunc(f * scale) / scale; }

}  // namespace

std::string StringUtility::formatTimer(std::int64_t timeSecond) {
    if (timeSecond < 0) return std::string(kNegativeTimeText);
    // Single precision on purpose: the units are read from the float time.
    const float t = static_cast<float>(timeSecond);
    // The casts drop the fraction and fmod removes what the larger unit already covers: 3725 s is
    // 62.08 minutes, which leaves 2 beside the 1 hour.
    const auto days = static_cast<std::int64_t>(t / 86400.0f);
    const auto hours = static_cast<std::int64_t>(std::fmod(t / 3600.0f, 24.0f));
    const auto minutes = static_cast<std::int64_t>(std::fmod(t / 60.0f, 60.0f));
    const std::int64_t seconds = timeSecond % 60;
    // The largest unit that is not zero picks the format: 90061 s gives "1d 1h", 3725 s gives "1h
    // 2m" and 65 s gives "01:05".
    if (days >= 1) return fillTimer(kDaysHoursFormat, days, hours);
    if (hours >= 1) return fillTimer(kHoursMinutesFormat, hours, minutes);
    return fillTimer(kMinutesSecondsFormat, minutes, seconds);
}

std::string StringUtility::formatTimerHours(std::int64_t timeSecond, std::string_view format) {
    // A negative time shows as zeros in the caller's format, unlike formatTimer with its fixed
    // text.
    if (timeSecond < 0) return FormatString(format, 0, 0, 0);
    const float t = static_cast<float>(timeSecond);
    // 90061 s fills the format with 25, 1 and 1.
    const std::int64_t hours = timeSecond / 3600;
    const auto minutes = static_cast<std::int64_t>(std::fmod(t / 60.0f, 60.0f));
    return FormatString(format, hours, minutes, timeSecond % 60);
}

std::string StringUtility::formatTimerMins(std::int64_t timeSecond, std::string_view format) {
    if (timeSecond < 0) return FormatString(format, 0, 0);
    const float t = static_cast<float>(timeSecond);
    const auto minutes = static_cast<std::int64_t>(t / 60.0f);
    // 3725 s fills the format with 62 and 5.
    return FormatString(format, minutes, timeSecond % 60);
}

std::string StringUtility::FormatString(std::string_view format, std::span<const FormatArg> args) {
    static std::mutex lock;
    static std::string buffer;
    // The mutex is not recursive, so nothing reached from append may call FormatString again. The
    // lock also covers the copy into `result`, which must be finished before another thread clears
    // the buffer.
    std::lock_guard guard(lock);
    buffer.clear();
    std::string result =
        CompositeFormat::append(buffer, format, args, culture()) ? buffer : std::string(format);
    // clear() normally keeps the capacity, so giving the memory back takes a swap with an empty
    // string.
    if (buffer.capacity() > kKeptBufferCapacity) std::string().swap(buffer);
    return result;
}

void StringUtility::FormatStringInto(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    // `out` is emptied before the format is read, so neither `format` nor text borrowed by an
    // argument may lie inside it.
    out.clear();
    if (!CompositeFormat::append(out, format, args, culture())) out.assign(format);
}

std::string StringUtility::GetString(std::span<const FormatArg> args) {
    static std::string buffer;
    buffer.clear();
    for (const FormatArg& arg : args) arg.appendTo(buffer, {}, culture());
    std::string result = buffer;
    if (buffer.capacity() > kKeptBufferCapacity) std::string().swap(buffer);
    return result;
}

std::string StringUtility::CutString(std::string_view str, int maxlength) {
    const std::size_t limit = maxlength > 0 ? static_cast<std::size_t>(maxlength) : 0;
    if (TextUnits::utf16Length(str) <= limit) return std::string(str);
    // Three units are set aside for the dots: "abcdefgh" with a limit of 6 keeps "abc" and gives
    // "abc...". A limit of 3 or less leaves the dots alone.
    const std::size_t kept = maxlength > 3 ? static_cast<std::size_t>(maxlength - 3) : 0;
    return FormatString(kShortenedTextFormat, TextUnits::utf16Prefix(str, kept));
}

std::string StringUtility::escapeStringToUrl(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(s.size() * 3);
    for (const char ch : s) {
        // Where char is signed, bytes from 0x80 up would be negative and the shift below would
        // index outside kHex. As unsigned, the bytes C3 A9 give "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '*';
        if (kept) {
            escaped.push_back(ch);
        } else if (c == ' ') {
            escaped.push_back('+');
        } else {
            escaped.push_back('%');
            escaped.push_back(kHex[c >> 4]);
            escaped.push_back(kHex[c & 0x0F]);
        }
    }
    // A plus typed in the input is already "%2B" here. With "+" as the sign, only the pluses that
    // stand for blanks match, so "a & b" passes through "a+%26+b" to "a%20%26%20b".
    const std::string plus = NumberFormatter::getNumberSign(1.0f);
    // An empty sign would match at every position without moving `pos`, and the loop would never
    // end.
    if (plus.empty()) return escaped;
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t pos = 0; pos < escaped.size();) {
        if (escaped.compare(pos, plus.size(), plus) == 0) {
            out += kUrlSpaceText;
            pos += plus.size();
        } else {
            out.push_back(escaped[pos++]);
        }
    }
    return out;
}

std::string StringUtility::ToHexString(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    // Two digits for every byte, so 10 is written "0A" and the text is exactly twice as long as
    // the input.
    for (const std::uint8_t b : bytes) NumericFormat::appendUnsigned(out, b, kHexByteFormat, culture());
    return out;
}

std::optional<std::vector<std::uint8_t>> StringUtility::strToHexByte(std::string_view hexString) {
    engine::Log::info(kLogTopic, FormatString("hex text in: {0}", hexString));
    std::string cleaned;
    // One extra place for the zero that an odd count needs.
    cleaned.reserve(hexString.size() + 1);
    for (std::size_t pos = 0; pos < hexString.size();) {
        if (!kHexSeparator.empty() && hexString.compare(pos, kHexSeparator.size(), kHexSeparator) == 0) {
            pos += kHexSeparator.size();
        } else {
            cleaned.push_back(hexString[pos++]);
        }
    }
    // "ABC" becomes "AB0C" and yields the bytes AB and 0C. An odd size is at least 1, so the
    // position cannot go below zero.
    if (cleaned.size() % 2 != 0) cleaned.insert(cleaned.size() - 1, 1, '0');
    // An empty text gives an empty list, not none.
    std::vector<std::uint8_t> bytes(cleaned.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexValue(cleaned[2 * i]);
        const int low = hexValue(cleaned[2 * i + 1]);
        if (high < 0 || low < 0) {
            engine::Log::error(kLogTopic, FormatString("not a hexadecimal text: {0}", cleaned));
            return std::nullopt;
        }
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    engine::Log::info(kLogTopic, FormatString("hex text cleaned: {0} -> {1}", cleaned, ToHexString(bytes)));
    return bytes;
}

std::array<std::uint8_t, 8> StringUtility::UlongToByte(std::uint64_t ul) {
    std::array<std::uint8_t, 8> bytes{};
    // The lowest byte is taken first and so stored last: 0x0102 puts 1 at index 6 and 2 at index
    // 7, whatever the byte order of the machine.
    for (int i = 7; i >= 0; --i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(ul & 0xFF);
        ul >>= 8;
    }
    return bytes;
}

float StringUtility::GetFloat1(float f) { return truncateDecimals(f, 10.0f); }
float StringUtility::GetFloat2(float f) { return truncateDecimals(f, 100.0f); }
float StringUtility::GetFloat3(float f) { return truncateDecimals(f, 1000.0f); }

engine::Vector3 StringUtility::getDirectionFromBaseAndAngleOffet(engine::Vector3 baseDirection, float angleOffset) {
    const float a = angleOffset * (std::numbers::pi_v<float> / 180.0f);
    const float c = std::cos(a);
    const float s = std::sin(a);
    // A plane rotation that leaves z alone. A positive angle turns x towards y: (1, 0) by 90
    // degrees gives (0, 1), up to rounding.
    return {baseDirection.x * c - baseDirection.y * s, baseDirection.x * s + baseDirection.y * c, baseDirection.z};
}

namespace {

// Game time: stands still while the time scale is 0.
engine::Routine runAfterDelay(float delay, std::function<void()> callback) {
    // The routine's frame owns the callback during the wait, but whatever the callback captured by
    // reference must live until it runs.
    co_await engine::wait::seconds(delay);
    callback();
}

}  // namespace

void StringUtility::scheduledCallback(float delay, std::function<void()> callback) {
    // Checked at the request, because calling an empty std::function after the wait would throw
    // inside the routine.
    if (!callback) return;
    startRoutineOnInitScript(delay, std::move(callback));
}

void StringUtility::startRoutineOnInitScript(float delay, std::function<void()> callback) {
    Quorin::InitScript* host = Quorin::InitScript::instance();
    // Without a host the callback is dropped, not queued, and the caller learns of it only through
    // the log.
    if (!host) {
        engine::Log::warning(kLogTopic, FormatString("no start-up object to run a callback after {0} s", delay));
        return;
    }
    host->startRoutine(runAfterDelay(delay, std::move(callback)));
}
