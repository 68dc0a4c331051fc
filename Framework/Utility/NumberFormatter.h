#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Display texts of numbers: a number between a prefix and a suffix, signed numbers, levels,
// highlighted numbers and amounts shortened with a K, M or B unit from a threshold on. Every
// text goes through StringUtility, so numbers follow the game's fixed formatting culture.
class NumberFormatter {
public:
    static std::string formatNumber(int number, std::string_view prefix = kPlainSuffix,
                                    std::string_view suffix = kPlainSuffix);
    static std::string formatNumber(float number, std::string_view prefix = kPlainSuffix,
                                    std::string_view suffix = kPlainSuffix);
    static std::string formatNumber(double number, std::string_view prefix = kPlainSuffix,
                                    std::string_view suffix = kPlainSuffix);
    // For amounts that may carry a fraction after shortening: at most one decimal.
    static std::string formatNumberPointFirst(double number, std::string_view prefix = kPlainSuffix,
                                              std::string_view suffix = kPlainSuffix);

    // The positive sign above 0, the negative sign below, otherwise the empty text.
    static std::string getNumberSign(float number);
    // prefix, sign, the absolute value, suffix.
    static std::string formatNumberWithSign(float number, std::string_view prefix = kPlainSuffix,
                                            std::string_view suffix = kPlainSuffix);
    static std::string formatLevel(int level, std::string_view prefix);
    static std::string getStringNumberHighlighted(int number);

    // Shortening starts once `amount` reaches `threshold`; then the largest unit that fits is
    // taken and the remainder dropped (1999 gives 1K). Negative amounts are never shortened.
    static std::string shortenAmountLong(std::int64_t amount, std::string_view prefix, std::int64_t threshold);
    // The same rules with exact division (1500 gives 1.5K).
    static std::string shortenAmountDouble(double amount, std::string_view prefix, std::int64_t threshold);
    static std::string shortenAmount1K(std::int64_t amount, std::string_view prefix = kPlainSuffix);
    static std::string shortenAmount10K(std::int64_t amount, std::string_view prefix = kPlainSuffix);
    static std::string shortenAmount100K(std::int64_t amount, std::string_view prefix = kPlainSuffix);
    static std::string shortenAmount1M(std::int64_t amount, std::string_view prefix = kPlainSuffix);
    static std::string shortenAmount10M(std::int64_t amount, std::string_view prefix = kPlainSuffix);

    // Fixed texts. The positive sign is also what StringUtility::escapeStringToUrl replaces.
    static constexpr std::string_view kNumberFormat = "{0}{1}{2}";
    static constexpr std::string_view kPointFirstFormat = "{0}{1:0.#}{2}";
    static constexpr std::string_view kHighlightFormat = "<b>{0}</b>";
    static constexpr std::string_view kThousandsSuffix = "K";
    static constexpr std::string_view kMillionsSuffix = "M";
    static constexpr std::string_view kBillionsSuffix = "B";
    static constexpr std::string_view kPlainSuffix = "";
    static constexpr std::string_view kPositiveSign = "+";
    static constexpr std::string_view kNegativeSign = "-";
};
