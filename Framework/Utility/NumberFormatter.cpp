/*
 * Builds display strings from numbers through a few fixed patterns, keeping no state between
 * calls. The shortening functions pick a unit, divide the amount by it and pass the quotient with
 * the unit's suffix to one of the plain formatters. The integer and double paths choose the unit
 * by the same rules but divide differently, and the fixed-threshold variants all go through the
 * integer path.
 */
#include "Framework/Utility/NumberFormatter.h"

#include <cmath>

#include "Framework/Utility/StringUtility.h"

namespace {

struct Unit {
    std::string_view suffix;
    std::int64_t divisor;
};

// The first rule that holds decides: billions, millions, thousands, else no unit.
Unit unitFor(double amount, double threshold) {
    // The largest unit must be tested first, since 2.5e9 would also pass the million and thousand
    // tests. An amount of 5,000 with a threshold of 10,000 fails all three and keeps divisor 1, as
    // does NaN.
    if (amount >= 1e9 && amount >= threshold) return {NumberFormatter::kBillionsSuffix, 1'000'000'000};
    if (amount >= 1e6 && amount >= threshold) return {NumberFormatter::kMillionsSuffix, 1'000'000};
    if (amount >= 1e3 && amount >= threshold) return {NumberFormatter::kThousandsSuffix, 1'000};
    return {NumberFormatter::kPlainSuffix, 1};
}

}  // namespace

std::string NumberFormatter::formatNumber(int number, std::string_view prefix, std::string_view suffix) {
    return StringUtility::FormatString(kNumberFormat, prefix, number, suffix);
}

std::string NumberFormatter::formatNumber(float number, std::string_view prefix, std::string_view suffix) {
    return StringUtility::FormatString(kNumberFormat, prefix, number, suffix);
}

std::string NumberFormatter::formatNumber(double number, std::string_view prefix, std::string_view suffix) {
    return StringUtility::FormatString(kNumberFormat, prefix, number, suffix);
}

std::string NumberFormatter::formatNumberPointFirst(double number, std::string_view prefix, std::string_view suffix) {
    return StringUtility::FormatString(kPointFirstFormat, prefix, number, suffix);
}

std::string NumberFormatter::getNumberSign(float number) {
    // NaN passes neither test and so gets no sign.
    if (number > 0) return std::string(kPositiveSign);
    if (number < 0) return std::string(kNegativeSign);
    return {};
}

std::string NumberFormatter::formatNumberWithSign(float number, std::string_view prefix, std::string_view suffix) {
    // The sign is written separately, so the number must lose its own: without fabs, -3 would show
    // two minus signs.
    return StringUtility::GetString(prefix, getNumberSign(number),
                                    formatNumber(std::fabs(number), kPlainSuffix, kPlainSuffix), suffix);
}

std::string NumberFormatter::formatLevel(int level, std::string_view prefix) {
    return StringUtility::GetString(prefix, level);
}

std::string NumberFormatter::getStringNumberHighlighted(int number) {
    return StringUtility::FormatString(kHighlightFormat, number);
}

std::string NumberFormatter::shortenAmountLong(std::int64_t amount, std::string_view prefix, std::int64_t threshold) {
    // Compared as integers: the unit bounds are exact, so no rounding can move a boundary.
    Unit unit{kPlainSuffix, 1};
    if (amount >= 1'000'000'000 && amount >= threshold) unit = {kBillionsSuffix, 1'000'000'000};
    else if (amount >= 1'000'000 && amount >= threshold) unit = {kMillionsSuffix, 1'000'000};
    else if (amount >= 1'000 && amount >= threshold) unit = {kThousandsSuffix, 1'000};
    // The integer division comes before the conversion to double, so the fraction is already gone:
    // 1,999,999 / 1,000,000 is 1 and shows as 1M.
    return formatNumber(static_cast<double>(amount / unit.divisor), prefix, unit.suffix);
}

std::string NumberFormatter::shortenAmountDouble(double amount, std::string_view prefix, std::int64_t threshold) {
    const Unit unit = unitFor(amount, static_cast<double>(threshold));
    // The quotient keeps its fraction and the format cuts it to one decimal: 2,340,000 becomes
    // 2.34 and shows as 2.3M.
    return formatNumberPointFirst(amount / static_cast<double>(unit.divisor), prefix, unit.suffix);
}

std::string NumberFormatter::shortenAmount1K(std::int64_t amount, std::string_view prefix) {
    return shortenAmountLong(amount, prefix, 1000);
}
// 9,999 stays in full, while 12,345 becomes 12K.
std::string NumberFormatter::shortenAmount10K(std::int64_t amount, std::string_view prefix) {
    return shortenAmountLong(amount, prefix, 10000);
}
std::string NumberFormatter::shortenAmount100K(std::int64_t amount, std::string_view prefix) {
    return shortenAmountLong(amount, prefix, 100000);
}
// K never appears with this threshold: 999,999 stays in full and 1,000,000 becomes 1M.
std::string NumberFormatter::shortenAmount1M(std::int64_t amount, std::string_view prefix) {
    return shortenAmountLong(amount, prefix, 1000000);
}
// The smallest shortened amount is 10M; 9,999,999 is still written in full.
std::string NumberFormatter::shortenAmount10M(std::int64_t amount, std::string_view prefix) {
    return shortenAmountLong(amount, prefix, 10000000);
}
