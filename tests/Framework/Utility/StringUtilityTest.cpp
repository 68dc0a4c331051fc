/*
 * Tests StringUtility's text formatting, timers, cutting, URL escaping and hex conversion, and its
 * small number, direction and enum helpers. Formatting rules are rows of FormatCase tables that
 * all run through one parameterized test, so a new rule needs only a new row; the other tests call
 * the functions directly. Two rules run through the formatting tests: a format that cannot be used
 * comes back unchanged, and the text depends neither on the process locale nor on the calling
 * thread.
 */
#include "Framework/Utility/StringUtility.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <random>
#include <thread>

#include "Engine/Log.h"

namespace {

struct FormatCase {
    std::string format;
    std::vector<FormatArg> args;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the format of a failing row;
// otherwise it would dump the struct as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << '"' << c.format << '"'; }

class FormatStringCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatStringCases, WritesTheExpectedText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(StringUtility::FormatString(c.format, c.args), c.expected);
    // Written in place over an older, longer text: the same result, in the room already there.
    std::string label(200, 'x');
    // Taken before the write: the same address afterwards means that the string's buffer was
    // reused. The check is limited to 200 characters because a longer result may have to
    // reallocate.
    const char* room = label.data();
    StringUtility::FormatStringInto(label, c.format, c.args);
    EXPECT_EQ(label, c.expected);
    if (c.expected.size() <= 200) {
        EXPECT_EQ(label.data(), room);
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A positive width pads on the left, a negative one on the right, and a longer value is never cut:
// 12345 in width 2 stays whole. In {{{0}}} the doubled braces are literal ones around the
// placeholder, giving {7}. An empty FormatArg writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, FormatStringCases,
    ::testing::Values(FormatCase{"{0} and {1}", {"a", 7}, "a and 7"}, FormatCase{"{1}{0}{1}", {1, 2}, "212"},
                      FormatCase{"{0,5}|", {42}, "   42|"}, FormatCase{"{0,-5}|", {42}, "42   |"},
                      FormatCase{"{0,2}", {12345}, "12345"}, FormatCase{"{0 , -4 :0}|", {7}, "7   |"},
                      FormatCase{"{{{0}}}", {7}, "{7}"}, FormatCase{"", {}, ""}, FormatCase{"no holes", {1}, "no holes"},
                      FormatCase{"[{0}]", {FormatArg()}, "[]"}, FormatCase{"{0} {1}", {true, false}, "True False"},
                      FormatCase{"{0:N2}", {"text ignores formats"}, "text ignores formats"},
                      // Alignment counts UTF-16 units: é is one, an emoji two.
                      FormatCase{"{0,4}", {"\u00e9"}, "   \u00e9"}, FormatCase{"{0,4}", {"\U0001F600"}, "  \U0001F600"}));

// Ties round away from zero: 2.25 becomes 2.3 and -1234.5 becomes -1,235. The double 1.005 lies
// just below its decimal value yet gives 1.01, so rounding must go by the decimal digits. For X
// the argument's type sets the width: -1 gives eight digits as an int and sixteen as an int64_t.
INSTANTIATE_TEST_SUITE_P(
    StandardNumbers, FormatStringCases,
    ::testing::Values(
        FormatCase{"{0}", {-123}, "-123"}, FormatCase{"{0:N2}", {1234567.891}, "1,234,567.89"},
        FormatCase{"{0:N0}", {-1234.5}, "-1,235"}, FormatCase{"{0:N}", {1234}, "1,234.00"},
        FormatCase{"{0:F1}", {2.25}, "2.3"}, FormatCase{"{0:F0}", {0.5f}, "1"}, FormatCase{"{0:F3}", {-7}, "-7.000"},
        FormatCase{"{0:F2}", {1.005}, "1.01"}, FormatCase{"{0:D5}", {-42}, "-00042"},
        FormatCase{"{0:X}", {-1}, "FFFFFFFF"}, FormatCase{"{0:X}", {std::int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
        FormatCase{"{0:x4}", {255}, "00ff"}, FormatCase{"{0:E2}", {12345.678}, "1.23E+004"},
        FormatCase{"{0:e}", {0.0}, "0.000000e+000"}, FormatCase{"{0:G3}", {12345}, "1.23E+04"},
        FormatCase{"{0:P1}", {0.256}, "25.6 %"}, FormatCase{"{0:C}", {-3.5}, "(\u00a43.50)"},
        FormatCase{"{0:D}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        FormatCase{"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"}));

// Exponent form starts where plain digits no longer fit: 123456789.0f has nine digits before the
// point but only seven are shown, so it reads 1.234568E+08. On the small side 0.0001 stays plain
// while 1e-5 does not.
INSTANTIATE_TEST_SUITE_P(
    FloatingDefaults, FormatStringCases,
    ::testing::Values(
        // Floats show 7 significant digits, doubles 15, so sums read as people expect.
        FormatCase{"{0}", {0.1f + 0.2f}, "0.3"}, FormatCase{"{0}", {0.1 + 0.2}, "0.3"},
        FormatCase{"{0}", {1.1f * 3.0f}, "3.3"}, FormatCase{"{0:R}", {0.1 + 0.2}, "0.30000000000000004"},
        FormatCase{"{0}", {2.5f}, "2.5"}, FormatCase{"{0}", {1e20}, "1E+20"}, FormatCase{"{0}", {1e-5}, "1E-05"},
        FormatCase{"{0}", {0.0001}, "0.0001"}, FormatCase{"{0}", {123456789.0f}, "1.234568E+08"},
        FormatCase{"{0}", {kNaN}, "NaN"}, FormatCase{"{0}", {-kInf}, "-Infinity"},
        // A value that shows as zero shows no sign.
        FormatCase{"{0}", {-0.0}, "0"}, FormatCase{"{0:F2}", {-0.001}, "0.00"}, FormatCase{"{0:0.0}", {-0.01f}, "0.0"}));

// Commas after the last digit place divide by 1000 each: 2500000 with two of them is 2.5, shown as
// 3. Sections apply to positive, negative and zero values in that order; -0.01 rounds to 0.0 and
// so takes the third, nil. With an empty second section -5 uses the first and keeps its sign. In
// 00:00 the colon is plain text between digit places, so 5 reads 00:05.
INSTANTIATE_TEST_SUITE_P(
    CustomNumbers, FormatStringCases,
    ::testing::Values(
        FormatCase{"{1:0.#}", {"x", 12.5f}, "12.5"}, FormatCase{"{0:0.#}", {12.0f}, "12"},
        FormatCase{"{0:0.#}", {12.46f}, "12.5"}, FormatCase{"{0:0.00}", {0.125}, "0.13"},
        // 2.675f is 2.67499995...; the float's seven digits read 2.675, which rounds up.
        FormatCase{"{0:0.00}", {2.675f}, "2.68"}, FormatCase{"{0:#,##0}", {1234567}, "1,234,567"},
        FormatCase{"{0:#,##0.00}", {-1234.567}, "-1,234.57"}, FormatCase{"{0:000}", {7}, "007"},
        FormatCase{"{0:#}", {0}, ""}, FormatCase{"{0:#,##0,K}", {12345678}, "12,346K"},
        FormatCase{"{0:0,,}M", {2500000}, "3M"}, FormatCase{"{0:0%}", {0.256}, "26%"},
        FormatCase{"{0:0\u2030}", {0.0123}, "12\u2030"}, FormatCase{"{0:0.##E+0}", {12345}, "1.23E+4"},
        FormatCase{"{0:0E00}", {0.00012}, "1E-04"}, FormatCase{"{0:0;(0);zero}", {-5}, "(5)"},
        FormatCase{"{0:0;(0);zero}", {0}, "zero"}, FormatCase{"{0:0;(0);zero}", {5}, "5"},
        FormatCase{"{0:0;}", {-5}, "-5"}, FormatCase{"{0:0.0;(0.0);nil}", {-0.01}, "nil"},
        FormatCase{"{0:'#'0}", {5}, "#5"}, FormatCase{"{0:\\#0 \"x;y\"}", {5}, "#5 x;y"},
        FormatCase{"{0:0 \u00b0C}", {21.4f}, "21 \u00b0C"}, FormatCase{"{0:00:00}", {5}, "00:05"}));

// Each of these returns the format itself.
INSTANTIATE_TEST_SUITE_P(
    Unusable, FormatStringCases,
    ::testing::Values(FormatCase{"{0} {1}", {1}, "{0} {1}"}, FormatCase{"{0}", {}, "{0}"}, FormatCase{"{", {1}, "{"},
                      FormatCase{"a}b", {1}, "a}b"}, FormatCase{"{x}", {1}, "{x}"}, FormatCase{"{0", {1}, "{0"},
                      FormatCase{"{0,}", {1}, "{0,}"}, FormatCase{"{0,x}", {1}, "{0,x}"},
                      FormatCase{"{-1}", {1}, "{-1}"}, FormatCase{"{ 0}", {1}, "{ 0}"},
                      FormatCase{"{0:F2", {1}, "{0:F2"}, FormatCase{"{0:a{b}", {1}, "{0:a{b}"},
                      FormatCase{"{0:Z}", {1}, "{0:Z}"}, FormatCase{"{0:F100}", {1.0}, "{0:F100}"},
                      FormatCase{"{0:D}", {1.5}, "{0:D}"}, FormatCase{"{0:X}", {1.5f}, "{0:X}"},
                      FormatCase{"{99999999999}", {1}, "{99999999999}"},
                      FormatCase{"{0,9999999}", {1}, "{0,9999999}"}));

TEST(StringUtility, SurvivesArbitraryFormats) {
    // Formats built at random from the characters that mean something to the parser.
    const std::string_view alphabet = "{}0123456789,:-#.;%E+e'\"\\ xXNFDGPRC\xe2\x80\xb0\xf0";
    // The fixed seed, and % in place of a library distribution, repeat the same formats on each
    // run, so a failure can be reproduced.
    std::mt19937 random(1234);
    const std::vector<FormatArg> args{12345.678, -0.5f, 42, "text", std::int64_t{-9}, 1e300};
    for (int round = 0; round < 20000; ++round) {
        std::string format;
        const std::size_t length = random() % 24;
        // Picks single bytes, so a multi-byte character can be torn apart and the format may be
        // invalid UTF-8, which the parser has to survive as well.
        for (std::size_t i = 0; i < length; ++i) format.push_back(alphabet[random() % alphabet.size()]);
        const std::string out = StringUtility::FormatString(format, args);
        // Catches a width or precision that runs away. The bound is generous because 1e300 alone
        // can rightly take over 300 digits.
        EXPECT_LT(out.size(), 4096u) << format;
    }
}

// Swaps in a comma-decimal locale, C and C++ alike, for the life of the object.
class CommaLocale {
public:
    // The C++ locale is saved in the initializer list, before the body replaces it.
    CommaLocale() : previousGlobal_(std::locale()) {
        struct Comma : std::numpunct<char> {
            char do_decimal_point() const override { return ','; }
            char do_thousands_sep() const override { return '.'; }
            std::string do_grouping() const override { return "\3"; }
        };
        // The new locale owns the facet and deletes it with its last copy, so the plain new needs
        // no matching delete.
        std::locale::global(std::locale(std::locale::classic(), new Comma));
        // A null name only asks for the current locale. The returned text may be overwritten by
        // the next setlocale call, so it is copied into a string first.
        const char* previous = std::setlocale(LC_ALL, nullptr);
        previousC_ = previous ? previous : "C";
        // Takes the first of these locales that the system has. If none is installed, only the C++
        // side of the swap takes effect.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_ALL, name)) break;
        }
    }
    // Both locales belong to the whole process, so leaving them changed would affect the tests
    // that run later.
    ~CommaLocale() {
        std::setlocale(LC_ALL, previousC_.c_str());
        std::locale::global(previousGlobal_);
    }

private:
    std::locale previousGlobal_;
    std::string previousC_;
};

TEST(StringUtility, FormatsAlikeUnderAnyProcessLocale) {
    const auto sample = [] {
        return StringUtility::FormatString("{0} {1:N2} {2:0.#} {3:P0} {4:E1} {5}", 1234.5, 9876.125, 2.5f, 0.5, 1e5,
                                           -7) +
               StringUtility::GetString(1.5f, 2.25) + StringUtility::formatTimer(3725);
    };
    const std::string before = sample();
    // The end is three results run together: -7 closes the format, GetString adds 1.5 and 2.25,
    // and the timer adds 1h 2m.
    EXPECT_EQ(before, "1234.5 9,876.13 2.5 50 % 1.0E+005 -71.52.251h 2m");
    CommaLocale comma;
    EXPECT_EQ(sample(), before);
}

TEST(StringUtility, FormatStringIsSafeFromManyThreads) {
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 2000; ++i) {
                // Built without StringUtility, so text mixed up between threads by shared state
                // would show as a mismatch.
                const std::string expected = std::to_string(t) + ":" + std::to_string(i);
                // The threads only count mismatches in an atomic; the check itself waits until all
                // of them have been joined.
                if (StringUtility::FormatString("{0}:{1}", t, i) != expected) ++wrong;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(StringUtility, GetStringJoinsWithoutSeparator) {
    // The empty FormatArg between 12 and the slash adds nothing, not even a placeholder text.
    EXPECT_EQ(StringUtility::GetString("Lv.", 12, FormatArg(), "/", 0.5f, true), "Lv.12/0.5True");
    EXPECT_EQ(StringUtility::GetString(), "");
    const std::vector<FormatArg> list{"a", 1};
    EXPECT_EQ(StringUtility::GetString(list), "a1");
    EXPECT_EQ(StringUtility::FormatString("{1}{0}", list), "1a");
}

TEST(StringUtility, FormatTimerPicksTheLargestTwoUnits) {
    // Minutes and seconds below 3600 s, hours and minutes below 86400 s, days and hours from there
    // on. What is left over is dropped, not rounded: 90061 s is one day, one hour and 61 s, and
    // reads 1d 1h.
    const struct {
        std::int64_t seconds;
        std::string expected;
    } cases[] = {{-1, "--:--"},        {0, "00:00"},          {59, "00:59"},    {61, "01:01"},
                 {3599, "59:59"},      {3600, "1h 0m"},       {86399, "23h 59m"}, {86400, "1d 0h"},
                 {90061, "1d 1h"},     {10 * 86400 + 7200, "10d 2h"}};
    for (const auto& c : cases) EXPECT_EQ(StringUtility::formatTimer(c.seconds), c.expected) << c.seconds;
}

TEST(StringUtility, TimerFormatsFillTotals) {
    // The largest unit is a total and does not wrap into days: 90061 s is 25 hours, 1 minute and 1
    // second.
    EXPECT_EQ(StringUtility::formatTimerHours(90061, "{0}:{1:00}:{2:00}"), "25:01:01");
    // Negative times count as zero here, whereas formatTimer shows dashes for them.
    EXPECT_EQ(StringUtility::formatTimerHours(-5, "{0}:{1}:{2}"), "0:0:0");
    EXPECT_EQ(StringUtility::formatTimerMins(3725, "{0}m{1}s"), "62m5s");
    EXPECT_EQ(StringUtility::formatTimerMins(-1, "{0}m{1}s"), "0m0s");
    // The minutes version supplies two values, so a third placeholder makes the format unusable
    // and it is returned as it stands.
    EXPECT_EQ(StringUtility::formatTimerMins(3725, "{0}m{1}s{2}"), "{0}m{1}s{2}");
}

TEST(StringUtility, CutStringCountsUtf16Units) {
    // The limit includes the three dots, so 8 leaves room for five letters. Text that fits the
    // limit gets no dots.
    EXPECT_EQ(StringUtility::CutString("abcdefghij", 8), "abcde...");
    EXPECT_EQ(StringUtility::CutString("abcdefghij", 10), "abcdefghij");
    // Accented letters are one unit each, so seven of them fit in seven.
    EXPECT_EQ(StringUtility::CutString("\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 7),
              "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");
    // Four emoji are eight units; a cut at five units would split the third, which is left out.
    EXPECT_EQ(StringUtility::CutString("\U0001F600\U0001F600\U0001F600\U0001F600", 8),
              "\U0001F600\U0001F600\U0001F600\U0001F600");
    // Seven units less three for the dots leave four, which is exactly two emoji.
    EXPECT_EQ(StringUtility::CutString("\U0001F600\U0001F600\U0001F600\U0001F600", 7), "\U0001F600\U0001F600...");
    // Three units are left here, one and a half emoji, so only the first is kept.
    EXPECT_EQ(StringUtility::CutString("\U0001F600\U0001F600\U0001F600\U0001F600", 6), "\U0001F600...");
    // Below the minimum nothing of the text is kept, and nothing breaks.
    EXPECT_EQ(StringUtility::CutString("abcdef", 2), "...");
    EXPECT_EQ(StringUtility::CutString("abcdef", -4), "...");
    // Braces in the text are not read as placeholders.
    EXPECT_EQ(StringUtility::CutString("{0}{1}{2}", 5), "{0...");
}

TEST(StringUtility, EscapesForMailLinks) {
    // A space becomes %20 and a real plus %2B, so the two cannot be confused when the link is
    // read.
    EXPECT_EQ(StringUtility::escapeStringToUrl("Help me: 1+1 = 2?"), "Help%20me%3A%201%2B1%20%3D%202%3F");
    EXPECT_EQ(StringUtility::escapeStringToUrl("a-b_c.d*"), "a-b_c.d*");
    // Characters outside ASCII are escaped byte by byte from their UTF-8 form, here two bytes.
    EXPECT_EQ(StringUtility::escapeStringToUrl("\u00e9"), "%C3%A9");
}

TEST(StringUtility, HexConversions) {
    const std::uint8_t bytes[] = {0x00, 0xAB, 0x0C, 0xFF};
    EXPECT_EQ(StringUtility::ToHexString(bytes), "00AB0CFF");
    EXPECT_EQ(StringUtility::ToHexString({}), "");
    // An odd last digit becomes a byte of its own with a leading zero: abc is read as AB and 0C.
    EXPECT_EQ(StringUtility::strToHexByte("abc"), (std::vector<std::uint8_t>{0xAB, 0x0C}));
    EXPECT_EQ(StringUtility::strToHexByte("00 AB 0c ff"), (std::vector<std::uint8_t>{0x00, 0xAB, 0x0C, 0xFF}));
    // Empty input is valid and gives an empty list, which callers can tell apart from the nullopt
    // for bad input.
    EXPECT_EQ(StringUtility::strToHexByte(""), std::vector<std::uint8_t>{});
    // Signs are in the list because common number parsers such as strtol would accept them.
    for (const char* bad : {"zz", "0g", "1-2", "\xc3\xa9", "+1"}) {
        EXPECT_EQ(StringUtility::strToHexByte(bad), std::nullopt) << bad;
    }
    // The highest byte comes first: 258 = 1 * 256 + 2, so the array ends in 1, 2.
    EXPECT_EQ(StringUtility::UlongToByte(258), (std::array<std::uint8_t, 8>{0, 0, 0, 0, 0, 0, 1, 2}));
}

TEST(StringUtility, HexParsingLogsWhatItRead) {
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so it has to be taken out again before the test
    // returns. The message is a view and is copied into a string here.
    engine::Log::setSink([&](engine::Log::Level, std::string_view, std::string_view message) {
        lines.emplace_back(message);
    });
    const bool wasEnabled = engine::Log::enabled();
    engine::Log::setEnabled(true);
    StringUtility::strToHexByte("a bc");
    engine::Log::setEnabled(wasEnabled);
    engine::Log::setSink({});
    ASSERT_EQ(lines.size(), 2u);
    // The first line shows the text as given, the second the bytes read from it once the space is
    // dropped.
    EXPECT_NE(lines[0].find("a bc"), std::string::npos);
    EXPECT_NE(lines[1].find("AB0C"), std::string::npos);
}

TEST(StringUtility, FloatTruncationAndDirection) {
    // Digits are cut toward zero, not rounded, so -1.239 gives -1.23 and not -1.24.
    EXPECT_FLOAT_EQ(StringUtility::GetFloat2(1.239f), 1.23f);
    EXPECT_FLOAT_EQ(StringUtility::GetFloat2(-1.239f), -1.23f);
    EXPECT_FLOAT_EQ(StringUtility::GetFloat1(9.99f), 9.9f);
    EXPECT_FLOAT_EQ(StringUtility::GetFloat3(0.12345f), 0.123f);
    // Far outside the int range there is nothing to cut, and no overflow.
    EXPECT_FLOAT_EQ(StringUtility::GetFloat1(3e30f), 3e30f);
    // A positive angle in degrees turns counterclockwise in the XY plane. The second check shows
    // that z passes through unchanged and that the length 2 is kept, since the base is not
    // normalized.
    EXPECT_TRUE(engine::approximately(
        StringUtility::getDirectionFromBaseAndAngleOffet({1, 0, 0}, 90), engine::Vector3(0, 1, 0)));
    EXPECT_TRUE(engine::approximately(
        StringUtility::getDirectionFromBaseAndAngleOffet({0, 2, 5}, -90), engine::Vector3(2, 0, 5)));
}

// None is left out of the EnumValues list below, so that a draw outside the list can be noticed.
enum class Fruit { None, Apple, Pear, Plum };
enum class Nothing {};

}  // namespace

// A specialization has to stand in a namespace that encloses the primary template, so the unnamed
// namespace is closed before it and opened again afterwards.
template <>
struct EnumValues<Fruit> {
    static constexpr std::array values{Fruit::Apple, Fruit::Pear, Fruit::Plum};
};
// With no values to draw from, getRandomEnum must return Nothing{} rather than index into the
// empty array.
template <>
struct EnumValues<Nothing> {
    static constexpr std::array<Nothing, 0> values{};
};

namespace {

TEST(StringUtility, RandomEnumDrawsOnlyListedValues) {
    // Indexed by the enum's numeric value, 0 to 3. If the draws are even, missing one of three
    // values in 300 tries is practically impossible, so the test does not fail by chance.
    bool seen[4] = {};
    for (int i = 0; i < 300; ++i) seen[static_cast<int>(StringUtility::getRandomEnum<Fruit>())] = true;
    EXPECT_FALSE(seen[0]);
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
    EXPECT_EQ(StringUtility::getRandomEnum<Nothing>(), Nothing{});
}

TEST(StringUtility, ScheduledCallbackWithoutCallbackDoesNothing) {
    StringUtility::scheduledCallback(1.0f, {});
    bool ran = false;
    StringUtility::scheduledCallback(0.0f, [&] { ran = true; });
    EXPECT_FALSE(ran);  // never at once: it waits for a routine
}

}  // namespace
