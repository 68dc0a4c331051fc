#include "Framework/Utility/NumericFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "Framework/Utility/TextUnits.h"

namespace {

constexpr int kMaxPrecision = 99;
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr int kDefaultExponentDecimals = 6;

// A number as decimal digits: value = 0.d1 d2 d3 ... × 10^scale.
struct Digits {
    std::string digits;  // no trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;

    bool isZero() const { return digits.empty(); }
    // The digit at `cur`, advancing it; past the last digit the filler, without advancing.
    char take(std::size_t& cur, char filler) const { return cur < digits.size() ? digits[cur++] : filler; }
};

void stripTrailingZeros(Digits& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

Digits fromMagnitude(std::uint64_t magnitude, bool negative) {
    Digits n;
    n.negative = negative;
    if (magnitude == 0) return n;
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    n.digits.assign(buf, r.ptr);
    n.scale = static_cast<int>(n.digits.size());
    stripTrailingZeros(n);
    return n;
}

// `significant` > 0: that many significant digits, correctly rounded; 0: the shortest digits
// that read back to the same value.
template <class F>
Digits fromFloating(F value, int significant) {
    Digits n;
    n.negative = std::signbit(value);
    const F magnitude = std::fabs(value);
    if (magnitude == 0) return n;
    char buf[160];
    const auto r = significant > 0
                       ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1)
                       : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    std::size_t pos = 0;
    for (; pos < text.size() && text[pos] != 'e'; ++pos) {
        if (text[pos] != '.') n.digits.push_back(text[pos]);
    }
    int exponent = 0;
    if (pos + 2 < text.size()) {  // "e+05", "e-310"
        const bool minus = text[pos + 1] == '-';
        std::from_chars(text.data() + pos + 2, text.data() + text.size(), exponent);
        if (minus) exponent = -exponent;
    }
    n.scale = exponent + 1;
    stripTrailingZeros(n);
    return n;
}

// Keeps `pos` digits, rounding half away from zero; a result of zero loses its sign.
void roundNumber(Digits& n, int pos) {
    const int count = static_cast<int>(n.digits.size());
    int i = pos > 0 ? std::min(pos, count) : 0;
    if (i == pos && i < count && n.digits[static_cast<std::size_t>(i)] >= '5') {
        while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++n.digits[static_cast<std::size_t>(i - 1)];
        } else {
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '0') --i;
    }
    n.digits.resize(static_cast<std::size_t>(i));
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
}

void appendDecimal(std::string& out, std::uint64_t value, int minDigits) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    for (auto len = r.ptr - buf; len < minDigits; ++len) out.push_back('0');
    out.append(buf, r.ptr);
}

void appendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign,
                    const FormatCulture& culture) {
    out.push_back(expChar);
    if (value < 0) {
        out += culture.negativeSign;
    } else if (positiveSign) {
        out += culture.positiveSign;
    }
    appendDecimal(out, static_cast<std::uint64_t>(value < 0 ? -static_cast<std::int64_t>(value) : value), minDigits);
}

void appendGrouped(std::string& out, std::string_view integer, const FormatCulture& culture) {
    if (culture.groupSize <= 0 || culture.groupSeparator.empty()) {
        out += integer;
        return;
    }
    const auto group = static_cast<std::size_t>(culture.groupSize);
    std::size_t first = integer.size() % group;
    if (first == 0) first = group;
    out += integer.substr(0, first);
    for (std::size_t p = first; p < integer.size(); p += group) {
        out += culture.groupSeparator;
        out += integer.substr(p, group);
    }
}

void formatFixed(std::string& out, const Digits& n, int decimals, bool grouped, const FormatCulture& culture) {
    std::size_t cur = 0;
    int digPos = n.scale;
    if (digPos > 0) {
        std::string integer;
        integer.reserve(static_cast<std::size_t>(digPos));
        for (int k = 0; k < digPos; ++k) integer.push_back(n.take(cur, '0'));
        if (grouped) {
            appendGrouped(out, integer, culture);
        } else {
            out += integer;
        }
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out += culture.decimalSeparator;
        if (digPos < 0) {
            const int zeros = std::min(-digPos, decimals);
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out.push_back(n.take(cur, '0'));
    }
}

void formatScientific(std::string& out, const Digits& n, int digits, char expChar, const FormatCulture& culture) {
    std::size_t cur = 0;
    out.push_back(n.take(cur, '0'));
    if (digits != 1) out += culture.decimalSeparator;
    while (--digits > 0) out.push_back(n.take(cur, '0'));
    appendExponent(out, n.isZero() ? 0 : n.scale - 1, expChar, 3, true, culture);
}

void formatGeneral(std::string& out, const Digits& n, int maxDigits, char expChar, const FormatCulture& culture) {
    int digPos = n.scale;
    bool scientific = false;
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::size_t cur = 0;
    if (digPos > 0) {
        do {
            out.push_back(n.take(cur, '0'));
        } while (--digPos > 0);
    } else {
        out.push_back('0');
    }
    if (cur < n.digits.size() || digPos < 0) {
        out += culture.decimalSeparator;
        for (; digPos < 0; ++digPos) out.push_back('0');
        while (cur < n.digits.size()) out.push_back(n.digits[cur++]);
    }
    if (scientific) appendExponent(out, n.scale - 1, expChar, 2, true, culture);
}

// The standard forms that work on digits. G needs a precision of at least 1 here.
bool numberToString(std::string& out, Digits n, char letter, int precision, const FormatCulture& culture) {
    switch (letter) {
    case 'C':
    case 'c': {
        const int decimals = precision < 0 ? culture.currencyDecimalDigits : precision;
        roundNumber(n, n.scale + decimals);
        if (n.negative) out.push_back('(');
        out += culture.currencySymbol;
        formatFixed(out, n, decimals, true, culture);
        if (n.negative) out.push_back(')');
        return true;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        const int decimals = precision < 0 ? culture.numberDecimalDigits : precision;
        roundNumber(n, n.scale + decimals);
        if (n.negative) out += culture.negativeSign;
        formatFixed(out, n, decimals, letter == 'N' || letter == 'n', culture);
        return true;
    }
    case 'E':
    case 'e': {
        const int digits = (precision < 0 ? kDefaultExponentDecimals : precision) + 1;
        roundNumber(n, digits);
        if (n.negative) out += culture.negativeSign;
        formatScientific(out, n, digits, letter, culture);
        return true;
    }
    case 'G':
    case 'g':
        roundNumber(n, precision);
        if (n.negative) out += culture.negativeSign;
        formatGeneral(out, n, precision, letter == 'G' ? 'E' : 'e', culture);
        return true;
    case 'P':
    case 'p': {
        const int decimals = precision < 0 ? culture.percentDecimalDigits : precision;
        if (!n.isZero()) n.scale += 2;
        roundNumber(n, n.scale + decimals);
        if (n.negative) out += culture.negativeSign;
        formatFixed(out, n, decimals, true, culture);
        out.push_back(' ');
        out += culture.percentSymbol;
        return true;
    }
    default:
        return false;
    }
}

// Where the section for a value starts: 0 positive, 1 negative, 2 zero. An absent or empty
// section falls back to the first.
std::size_t findSection(const std::u32string& fmt, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (true) {
        if (src >= fmt.size()) return 0;
        const char32_t ch = fmt[src++];
        switch (ch) {
        case '\'':
        case '"':
            while (src < fmt.size() && fmt[src] != 0 && fmt[src++] != ch) {
            }
            break;
        case '\\':
            if (src < fmt.size() && fmt[src] != 0) ++src;
            break;
        case ';':
            if (--section != 0) break;
            if (src < fmt.size() && fmt[src] != 0 && fmt[src] != ';') return src;
            return 0;
        case 0:
            return 0;
        default:
            break;
        }
    }
}

void customFormat(std::string& out, Digits n, const std::u32string& fmt, const FormatCulture& culture) {
    constexpr int kNone = 0x7FFFFFFF;
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = kNone;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    std::size_t section = findSection(fmt, n.isZero() ? 2 : n.negative ? 1 : 0);
    std::size_t src = 0;

    // First pass over the section: count placeholders, find the point, scaling and exponent.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = kNone;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        int scaleAdjust = 0;
        src = section;
        while (src < fmt.size()) {
            const char32_t ch = fmt[src++];
            if (ch == 0 || ch == ';') break;
            switch (ch) {
            case '#':
                ++digitCount;
                break;
            case '0':
                if (firstDigit == kNone) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case 0x2030:
                scaleAdjust += 3;
                break;
            case '\'':
            case '"':
                while (src < fmt.size() && fmt[src] != 0 && fmt[src++] != ch) {
                }
                break;
            case '\\':
                if (src < fmt.size() && fmt[src] != 0) ++src;
                break;
            case 'E':
            case 'e':
                if ((src < fmt.size() && fmt[src] == '0') ||
                    (src + 1 < fmt.size() && (fmt[src] == '+' || fmt[src] == '-') && fmt[src + 1] == '0')) {
                    while (++src < fmt.size() && fmt[src] == '0') {
                    }
                    scientific = true;
                }
                break;
            default:
                break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the point divide by a thousand each; elsewhere they group.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!n.isZero()) {
            n.scale += scaleAdjust;
            roundNumber(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            if (n.isZero()) {
                const std::size_t zeroSection = findSection(fmt, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos;
    int adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }
    src = section;

    // Digit positions (counted from the point leftwards) after which a group separator goes.
    std::vector<int> separatorAt;
    if (thousandSeps && !culture.groupSeparator.empty() && culture.groupSize > 0) {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int total = culture.groupSize; numDigits > total; total += culture.groupSize) separatorAt.push_back(total);
    }
    int separatorIndex = static_cast<int>(separatorAt.size()) - 1;

    std::string text;
    if (n.negative && section == 0 && n.scale != 0) text += culture.negativeSign;
    const auto separatorAfterDigit = [&] {
        if (thousandSeps && digPos > 1 && separatorIndex >= 0 &&
            digPos == separatorAt[static_cast<std::size_t>(separatorIndex)] + 1) {
            text += culture.groupSeparator;
            --separatorIndex;
        }
    };
    bool decimalWritten = false;
    std::size_t cur = 0;
    while (src < fmt.size()) {
        const char32_t ch = fmt[src++];
        if (ch == 0 || ch == ';') break;
        // Integer digits beyond the placeholders come out before the first placeholder.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                text.push_back(n.take(cur, '0'));
                separatorAfterDigit();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char digit;
            if (adjust < 0) {
                ++adjust;
                digit = digPos <= firstDigit ? '0' : '\0';
            } else {
                digit = n.take(cur, digPos > lastDigit ? '0' : '\0');
            }
            if (digit != '\0') {
                text.push_back(digit);
                separatorAfterDigit();
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            if (lastDigit < 0 || (decimalPos < digitCount && cur < n.digits.size())) {
                text += culture.decimalSeparator;
                decimalWritten = true;
            }
            break;
        case 0x2030:
            text += culture.perMilleSymbol;
            break;
        case '%':
            text += culture.percentSymbol;
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (src < fmt.size() && fmt[src] != 0 && fmt[src] != ch) TextUnits::append(text, fmt[src++]);
            if (src < fmt.size() && fmt[src] != 0) ++src;
            break;
        case '\\':
            if (src < fmt.size() && fmt[src] != 0) TextUnits::append(text, fmt[src++]);
            break;
        case 'E':
        case 'e': {
            if (!scientific) {
                TextUnits::append(text, ch);
                if (src < fmt.size() && (fmt[src] == '+' || fmt[src] == '-')) TextUnits::append(text, fmt[src++]);
                while (src < fmt.size() && fmt[src] == '0') TextUnits::append(text, fmt[src++]);
                break;
            }
            bool positiveSign = false;
            int zeros = 0;
            if (src < fmt.size() && fmt[src] == '0') {
                ++zeros;
            } else if (src + 1 < fmt.size() && fmt[src] == '+' && fmt[src + 1] == '0') {
                positiveSign = true;
            } else if (!(src + 1 < fmt.size() && fmt[src] == '-' && fmt[src + 1] == '0')) {
                TextUnits::append(text, ch);
                break;
            }
            while (++src < fmt.size() && fmt[src] == '0') ++zeros;
            zeros = std::min(zeros, 10);
            appendExponent(text, n.isZero() ? 0 : n.scale - decimalPos, static_cast<char>(ch), zeros, positiveSign,
                           culture);
            scientific = false;
            break;
        }
        default:
            TextUnits::append(text, ch);
            break;
        }
    }
    if (n.negative && section == 0 && n.scale == 0 && !text.empty()) text.insert(0, culture.negativeSign);
    out += text;
}

enum class SpecKind { Standard, Custom, Invalid };

struct Spec {
    SpecKind kind = SpecKind::Standard;
    char letter = 'G';
    int precision = -1;  // -1: not given
};

// A letter with up to a precision is a standard form; anything else is a custom picture.
Spec parseSpec(std::string_view format) {
    if (format.empty()) return {};
    const char first = format[0];
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    if (!letter) return {SpecKind::Custom, 0, 0};
    int precision = format.size() == 1 ? -1 : 0;
    bool tooLarge = false;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return {SpecKind::Custom, 0, 0};
        if (!tooLarge) precision = precision * 10 + (format[i] - '0');
        if (precision > kMaxPrecision) tooLarge = true;
    }
    if (tooLarge) return {SpecKind::Invalid, 0, 0};
    return {SpecKind::Standard, first, precision};
}

bool appendInteger(std::string& out, bool negative, std::uint64_t magnitude, std::uint64_t pattern,
                   std::string_view format, const FormatCulture& culture) {
    const Spec spec = parseSpec(format);
    if (spec.kind == SpecKind::Invalid) return false;
    if (spec.kind == SpecKind::Custom) {
        customFormat(out, fromMagnitude(magnitude, negative), TextUnits::decode(format), culture);
        return true;
    }
    switch (spec.letter) {
    case 'G':
    case 'g':
    case 'R':
    case 'r':
    case 'D':
    case 'd':
        if ((spec.letter == 'G' || spec.letter == 'g') && spec.precision >= 1) break;
        if (negative) out += culture.negativeSign;
        appendDecimal(out, magnitude, (spec.letter == 'D' || spec.letter == 'd') ? spec.precision : 0);
        return true;
    case 'X':
    case 'x': {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, pattern, 16);
        for (auto len = r.ptr - buf; len < spec.precision; ++len) out.push_back('0');
        for (const char* p = buf; p != r.ptr; ++p) {
            out.push_back(spec.letter == 'X' && *p >= 'a' ? static_cast<char>(*p - 'a' + 'A') : *p);
        }
        return true;
    }
    default:
        break;
    }
    return numberToString(out, fromMagnitude(magnitude, negative), spec.letter, spec.precision, culture);
}

template <class F>
bool appendFloating(std::string& out, F value, int typeDigits, std::string_view format, const FormatCulture& culture) {
    if (std::isnan(value)) {
        out += culture.nanSymbol;
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? culture.negativeInfinitySymbol : culture.positiveInfinitySymbol;
        return true;
    }
    const Spec spec = parseSpec(format);
    if (spec.kind == SpecKind::Invalid) return false;
    if (spec.kind == SpecKind::Custom) {
        customFormat(out, fromFloating(value, typeDigits), TextUnits::decode(format), culture);
        return true;
    }
    switch (spec.letter) {
    case 'R':
    case 'r': {
        Digits n = fromFloating(value, 0);
        if (n.isZero()) n.negative = false;
        if (n.negative) out += culture.negativeSign;
        formatGeneral(out, n, typeDigits, spec.letter == 'R' ? 'E' : 'e', culture);
        return true;
    }
    case 'G':
    case 'g': {
        const int precision = spec.precision < 1 ? typeDigits : spec.precision;
        return numberToString(out, fromFloating(value, std::max(precision, typeDigits)), spec.letter, precision,
                              culture);
    }
    case 'D':
    case 'd':
    case 'X':
    case 'x':
        return false;
    default:
        return numberToString(out, fromFloating(value, typeDigits), spec.letter, spec.precision, culture);
    }
}

}  // namespace

bool NumericFormat::appendSigned(std::string& out, std::int64_t value, int bits, std::string_view format,
                                 const FormatCulture& culture) {
    const bool negative = value < 0;
    // Magnitude without overflow at the type's minimum.
    const std::uint64_t magnitude = negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    std::uint64_t pattern = static_cast<std::uint64_t>(value);
    if (bits > 0 && bits < 64) pattern &= (std::uint64_t{1} << bits) - 1;
    return appendInteger(out, negative, magnitude, pattern, format, culture);
}

bool NumericFormat::appendUnsigned(std::string& out, std::uint64_t value, std::string_view format,
                                   const FormatCulture& culture) {
    return appendInteger(out, false, value, value, format, culture);
}

bool NumericFormat::appendDouble(std::string& out, double value, std::string_view format, const FormatCulture& culture) {
    return appendFloating(out, value, kDoubleDigits, format, culture);
}

bool NumericFormat::appendFloat(std::string& out, float value, std::string_view format, const FormatCulture& culture) {
    return appendFloating(out, value, kFloatDigits, format, culture);
}
