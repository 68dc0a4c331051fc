/*
 * Builds the one built-in culture and converts date-times to and from its fixed-width text. The
 * writer pads each field with zeros and puts the culture's separators between them. The reader
 * moves a single position through the same fields in the same order, so a change to one layout
 * needs the same change in the other. Both take the separators from the culture object, while the
 * field widths are written out in each method.
 */
#include "Framework/Utility/FormatCulture.h"

#include <cstdlib>

namespace {

// The fixed culture's; part of the saved format, since date-time texts are written and read in it.
constexpr std::string_view kNeutralName = "neutral";

// Appends value in decimal with leading zeros up to width: 7 with width 2 gives "07". Width is a
// minimum, so a longer number is written in full, and a negative value is written as 0.
void appendPadded(std::string& out, int value, int width) {
    char digits[12];
    int count = 0;
    unsigned v = value < 0 ? 0u : static_cast<unsigned>(value);
    // Digits come out lowest first and are appended in reverse below. The body runs before the
    // test so that 0 still yields one digit.
    do {
        digits[count++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && count < 12);
    for (int i = count; i < width; ++i) out.push_back('0');
    while (count > 0) out.push_back(digits[--count]);
}

// Exactly `width` ASCII digits at `pos`.
bool readFixed(std::string_view text, std::size_t& pos, int width, int& value) {
    // Checked before the loop so that no index below can pass the end of the text.
    if (pos + static_cast<std::size_t>(width) > text.size()) return false;
    value = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // Moved only once every digit has matched: a failed read leaves pos alone, though value may
    // already hold part of the number.
    pos += static_cast<std::size_t>(width);
    return true;
}

bool readChar(std::string_view text, std::size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

const FormatCulture& FormatCulture::fixed() {
    // Thread-safe one-time creation: FormatString may run on any thread.
    static const FormatCulture culture = [] {
        auto found = byName(kNeutralName);
        if (!found) std::abort();  // the program's own name must resolve
        return *found;
    }();
    return culture;
}

std::optional<FormatCulture> FormatCulture::byName(std::string_view name) {
    if (name != kNeutralName) return std::nullopt;
    FormatCulture c;
    c.name = std::string(name);
    c.decimalSeparator = ".";
    c.groupSeparator = ",";
    c.groupSize = 3;
    c.negativeSign = "-";
    c.positiveSign = "+";
    c.percentSymbol = "%";
    c.perMilleSymbol = "\u2030";
    c.currencySymbol = "\u00A4";
    c.nanSymbol = "NaN";
    c.positiveInfinitySymbol = "Infinity";
    c.negativeInfinitySymbol = "-Infinity";
    c.dateSeparator = '/';
    c.timeSeparator = ':';
    return c;
}

std::string FormatCulture::formatGeneralDateTime(const engine::DateTime& value) const {
    std::string out;
    // Ten characters of date, one space and eight of time.
    out.reserve(19);
    appendPadded(out, value.month, 2);
    out.push_back(dateSeparator);
    appendPadded(out, value.day, 2);
    out.push_back(dateSeparator);
    appendPadded(out, value.year, 4);
    out.push_back(' ');
    appendPadded(out, value.hour, 2);
    out.push_back(timeSeparator);
    appendPadded(out, value.minute, 2);
    out.push_back(timeSeparator);
    appendPadded(out, value.second, 2);
    return out;
}

std::optional<engine::DateTime> FormatCulture::parseGeneralDateTime(std::string_view text) const {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    std::size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The chain stops at the first mismatch, and each step relies on the position left by the one
    // before it.
    const bool read = readFixed(text, pos, 2, month) && readChar(text, pos, dateSeparator) &&
                      readFixed(text, pos, 2, day) && readChar(text, pos, dateSeparator) &&
                      readFixed(text, pos, 4, year) && readChar(text, pos, ' ') &&
                      readFixed(text, pos, 2, hour) && readChar(text, pos, timeSeparator) &&
                      readFixed(text, pos, 2, minute) && readChar(text, pos, timeSeparator) &&
                      readFixed(text, pos, 2, second);
    // The position test refuses trailing text, such as an extra digit after the seconds.
    if (!read || pos != text.size()) return std::nullopt;
    // Only the shape has been checked up to here: a month of 13 still reaches this call.
    return engine::DateTime::make(year, month, day, hour, minute, second);
}
