#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Framework/Utility/FormatCulture.h"

// Writes one number by a format text, the way placeholders of composite formats ask for it:
// a standard form (a letter with an optional precision of 0 to 99: C currency, D digits, E
// exponent, F fixed, G general, N grouped, P percent, R round-trip, X hexadecimal) or a custom
// picture of 0 # . , % ‰ E0 ; \ and quoted literals. An empty format is G.
//
// Floating values first keep the significant digits their type can carry (15 for double, 7 for
// float; R keeps the shortest text that reads back to the same value), then round half away from
// zero to what the format shows. A result that shows only zeros carries no minus sign.
//
// Each call appends to `out` and returns false, leaving `out` in an unspecified state, when the
// format does not apply (an unknown letter, a precision above 99, D or X on a floating value).
class NumericFormat {
public:
    // `bits` is the width of the source type (8, 16, 32 or 64); X writes negative values as that
    // many bits of two's complement.
    static bool appendSigned(std::string& out, std::int64_t value, int bits, std::string_view format,
                             const FormatCulture& culture);
    static bool appendUnsigned(std::string& out, std::uint64_t value, std::string_view format,
                               const FormatCulture& culture);
    static bool appendDouble(std::string& out, double value, std::string_view format, const FormatCulture& culture);
    static bool appendFloat(std::string& out, float value, std::string_view format, const FormatCulture& culture);
};
