/*
 * Checks the fixed culture's general date and time text, "MM/dd/yyyy HH:mm:ss", in both
 * directions. Formatting followed by parsing must give the same second back, malformed or
 * impossible dates must give an empty optional, and random byte changes must never produce a date
 * that does not exist.
 */
#include "Framework/Utility/FormatCulture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const FormatCulture& culture() { return FormatCulture::fixed(); }

TEST(FormatCulture, GeneralDateTimeReadsBackToTheSecond) {
    const engine::DateTime cases[] = {{2024, 3, 15, 14, 5, 9, 999}, {1, 1, 1}, {9999, 12, 31, 23, 59, 59}, {2024, 2, 29, 0, 0, 0}};
    for (const auto& date : cases) {
        const std::string text = culture().formatGeneralDateTime(date);
        const auto back = culture().parseGeneralDateTime(text);
        ASSERT_TRUE(back.has_value()) << text;
        // The text has no fraction, so the 999 milliseconds of the first case are lost. One tick
        // is one millisecond here, which is why subtracting the field gives the expected value.
        EXPECT_EQ(back->ticks(), date.ticks() - date.millisecond) << text;
    }
    EXPECT_EQ(culture().formatGeneralDateTime({2024, 3, 15, 14, 5, 9}), "03/15/2024 14:05:09");
    EXPECT_TRUE(culture().parseGeneralDateTime("  03/15/2024 14:05:09\n").has_value());
}

TEST(FormatCulture, RejectsTextsThatAreNotSavedDateTimes) {
    // The list mixes wrong shapes, such as missing seconds or a one-digit month, with well-shaped
    // texts that name no real moment: 02/29 in 2023, hour 24, minute 60, year 0.
    for (const char* text : {"", "garbage", "03/15/2024", "03/15/2024 14:05", "3/15/2024 14:05:09",
                             "15/03/2024 14:05:09", "02/30/2024 10:00:00", "02/29/2023 10:00:00", "01/01/2024 24:00:00",
                             "01/01/2024 00:60:00", "01/01/0000 00:00:00", "01/01/2024 00:00:00 extra",
                             "01/01/2024T00:00:00", "01.01.2024 00:00:00", "+1/01/2024 00:00:00", "01/01/2024 00:00:0\xff"}) {
        EXPECT_FALSE(culture().parseGeneralDateTime(text).has_value()) << text;
    }
}

TEST(FormatCulture, ParsingArbitraryBytesNeverBreaks) {
    std::mt19937 random(99);
    const std::string seed = "03/15/2024 14:05:09";
    for (int round = 0; round < 20000; ++round) {
        std::string text = seed;
        // Mutate a few bytes of a valid text, sometimes cutting or growing it.
        for (int k = static_cast<int>(random() % 4); k >= 0; --k) text[random() % text.size()] = static_cast<char>(random());
        // The seed has 19 characters, so the new length is 0 to 22; growth is filled with the
        // digit 9.
        if (random() % 5 == 0) text.resize(random() % (text.size() + 4), '9');
        if (const auto parsed = culture().parseGeneralDateTime(text)) {
            EXPECT_TRUE(engine::DateTime::make(parsed->year, parsed->month, parsed->day, parsed->hour, parsed->minute,
                                               parsed->second)
                            .has_value());
        }
    }
}

}  // namespace
