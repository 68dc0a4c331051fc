#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Clock.h"

// The symbols and date forms of one formatting culture. The game uses exactly one, built into
// the program (fixed()), so number and date texts never follow the device's locale. Texts are
// UTF-8.
class FormatCulture {
public:
    // The game's one formatting culture, made on first use and read-only afterwards. Every number
    // shown through StringUtility::FormatString and every saved date-time text uses it.
    static const FormatCulture& fixed();

    // The culture known under `name`; none for a name the program does not carry.
    static std::optional<FormatCulture> byName(std::string_view name);

    std::string name;

    // Numbers.
    std::string decimalSeparator;
    std::string groupSeparator;
    int groupSize = 3;
    std::string negativeSign;
    std::string positiveSign;
    std::string percentSymbol;
    std::string perMilleSymbol;
    std::string currencySymbol;
    std::string nanSymbol;
    std::string positiveInfinitySymbol;
    std::string negativeInfinitySymbol;
    int numberDecimalDigits = 2;    // default precision of the fixed and grouped forms
    int percentDecimalDigits = 2;
    int currencyDecimalDigits = 2;

    // Dates: the general date-time form is the short date, a space, then the long time.
    char dateSeparator = '/';
    char timeSeparator = ':';

    // Short date then long time, to the second: "MM/dd/yyyy HH:mm:ss" with this culture's
    // separators.
    std::string formatGeneralDateTime(const engine::DateTime& value) const;
    // Reads only what formatGeneralDateTime writes (surrounding blanks allowed); none for any
    // other text or for a date or time that does not exist.
    std::optional<engine::DateTime> parseGeneralDateTime(std::string_view text) const;
};
