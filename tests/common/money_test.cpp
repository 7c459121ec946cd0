/*
 * Tests for how amounts become text and how typed money is checked. moneyText rounds the decimal
 * value half away from zero to two places and throws on values without digits, and roundCents
 * returns the number that text shows. plainNumber writes at most fifteen significant digits with
 * no exponent. isAmount bounds typed entries at 9,999,999.99 either way, the cents rule places a
 * point in entries typed without one, and isMenuPrice takes only prices that rule reads.
 */
#include "common/errors.h"
#include "common/money.h"
#include "common/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

TEST(MoneyText, RoundsTheDecimalValueHalfAwayFromZero) {
    // 2.675 and 1.005 are stored as doubles slightly below their decimal halves, yet must round
    // up, so rounding goes by the decimal value. A negative value that rounds to zero prints
    // "0.00" with no sign, while -0.005 reaches -0.01; 9.995 carries into a new digit as 10.00.
    const std::pair<double, const char*> cases[] = {
        {0.125, "0.13"},
        {2.675, "2.68"},
        {1.005, "1.01"},
        {-2.675, "-2.68"},
        {2.665, "2.67"},
        {2.6749, "2.67"},
        {9.995, "10.00"},
        {-9.995, "-10.00"},
        {0, "0.00"},
        {-0.0, "0.00"},
        {-0.001, "0.00"},
        {-0.0049, "0.00"},
        {-0.005, "-0.01"},
        {0.07, "0.07"},
        {21.4 + 10.7, "32.10"},
        {0.1 + 0.2, "0.30"},
        {1234.5, "1234.50"},
        {12, "12.00"},
        {1e15, "1000000000000000.00"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(pos::moneyText(value), text) << value;
}

TEST(MoneyText, RefusesValuesWithoutDigits) {
    // Infinity and NaN have no digits to round, so both throw pos::RuntimeError.
    EXPECT_THROW(pos::moneyText(std::numeric_limits<double>::infinity()), pos::RuntimeError);
    EXPECT_THROW(pos::moneyText(std::nan("")), pos::RuntimeError);
}

// roundCents(2.675) is 2.68, the same as moneyText, not the 2.67 that the stored binary value
// would give.
TEST(RoundCents, GivesTheNumberOfTheMoneyText) {
    EXPECT_DOUBLE_EQ(pos::roundCents(2.675), 2.68);
    EXPECT_DOUBLE_EQ(pos::roundCents(10.785), 10.79);
    EXPECT_DOUBLE_EQ(pos::roundCents(0.699), 0.70);
    EXPECT_EQ(pos::roundCents(-0.001), 0);
    // -0.001 rounds to positive zero, matching the unsigned "0.00" text.
    EXPECT_FALSE(std::signbit(pos::roundCents(-0.001)));
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 is stored a hair above 0.3 but prints
// "0.3", and trailing zeros after the point are dropped.
TEST(PlainNumber, ShortestTextOfFifteenSignificantDigits) {
    const std::pair<double, const char*> cases[] = {
        {21.4 + 10.7, "32.1"},
        {0.1 + 0.2, "0.3"},
        {0.07, "0.07"},
        {10.5, "10.5"},
        {12, "12"},
        {1200, "1200"},
        {-3, "-3"},
        {-0.84, "-0.84"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {9.9999999999999999, "10"},
        {0.000001, "0.000001"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(pos::plainNumber(value), text) << value;
}

// Whatever the magnitude, the text is plain decimal and reads back as the
// number to fifteen digits: never "1E+15" or "-1.33641974105864E+22".
TEST(PlainNumber, NeverWritesAnExponent) {
    // Past fifteen significant digits the text is padded with zeros: the largest double keeps
    // 179769313486231 and then 294 zeros, and the smallest denormal has 323 zeros after the point.
    const std::pair<double, std::string> cases[] = {
        {999999999999999.0, "999999999999999"},
        {1e15, "1000000000000000"},
        {-1.33641974105864e22, "-13364197410586400000000"},
        {1e21, "1" + std::string(21, '0')},
        {1.7e308, "17" + std::string(307, '0')},
        {std::numeric_limits<double>::max(), "179769313486231" + std::string(294, '0')},
        {1e-10, "0.0000000001"},
        {2.5e-11, "0.000000000025"},
        {-1.5e-20, "-0.000000000000000000015"},
        {std::numeric_limits<double>::denorm_min(), "0." + std::string(323, '0') + "494065645841247"},
    };
    for (const auto& [value, text] : cases) {
        const std::string written = pos::plainNumber(value);
        EXPECT_EQ(written, text) << value;
        EXPECT_EQ(written.find_first_of("eE"), std::string::npos) << written;
        // Fifteen significant digits keep the read-back value within a relative 1e-14 of the
        // original.
        EXPECT_NEAR(pos::toNumber(written), value, std::fabs(value) * 1e-14) << written;
    }
}

// Every entry of money takes at most 9,999,999.99 either way, judged on the
// digits as typed.
TEST(Amount, NoLargerThanTheLargestAmount) {
    // The bound holds on the typed digits, so blanks, a sign, leading zeros, trailing zeros, ".5",
    // "5." and a third decimal as in "10.005" all pass.
    for (const char* amount : {"9999999.99", "-9999999.99", "9999999.990000", "0009999999.99", "1234567",
                               " 5 ", "+5", "0", ".5", "5.", "9999999.989999999999", "10.005"})
        EXPECT_TRUE(pos::isAmount(amount)) << amount;
    // "9999999.991" fails even though it rounds to the bound in cents, because the digits as typed
    // exceed 9,999,999.99.
    for (const char* amount :
         {"10000000", "10000000.00", "-10000000", "9999999.991", "9999999.999999999999999", "99999999",
          "12345678901234567", "100000000000000000000", "", "abc", "1e3", "1.2.3"})
        EXPECT_FALSE(pos::isAmount(amount)) << amount;
    EXPECT_FALSE(pos::isAmount(std::string(400, '9')));
}

TEST(CentsRule, PutsThePointBeforeTheLastTwoCharacters) {
    struct Case {
        const char* typed;
        const char* text;
        double value;
    };
    // With no point, the point goes before the last two characters and zeros fill in front: "5"
    // becomes "0.05". A point already second or third from the end keeps the text, so "1.5" stays
    // "1.5". Blanks and a "+" are dropped, and a "-" is kept.
    const Case cases[] = {
        {"5", "0.05", 0.05},    {"0", "0.00", 0},         {"50", "0.50", 0.5},    {"999", "9.99", 9.99},
        {"000", "0.00", 0},     {"1388", "13.88", 13.88}, {"1200", "12.00", 12},  {"5000", "50.00", 50},
        {"9.25", "9.25", 9.25}, {"10.00", "10.00", 10},   {"1.5", "1.5", 1.5},    {"12.5", "12.5", 12.5},
        {".5", "0.5", 0.5},     {" 999 ", "9.99", 9.99},  {"-5", "-0.05", -0.05}, {"-999", "-9.99", -9.99},
        {"+725", "7.25", 7.25}, {"..", "0.", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pos::centsRuleText(c.typed), c.text) << c.typed;
        EXPECT_DOUBLE_EQ(pos::centsRule(c.typed), c.value) << c.typed;
    }
}

// "1.234" gets a second point as "1.2.34", and "9." becomes "0.9."; centsRuleText still returns
// that text, but centsRule throws because no number reads it.
TEST(CentsRule, TextsThatGiveNoNumberAreATypeMismatch) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"ab", "0.ab"}, {".", "0.0."}, {"9.", "0.9."}, {"1.234", "1.2.34"}, {"-", "-"},
    };
    for (auto [typed, text] : cases) {
        EXPECT_EQ(pos::centsRuleText(typed), text) << typed;
        EXPECT_THROW(pos::centsRule(typed), pos::RuntimeError) << typed;
    }
}

// Unlike isAmount, no sign or blank is allowed, and a trailing or lone point fails; "999999999"
// passes while "1000000000" does not.
TEST(MenuPrice, OnlyDigitsWithAtMostOnePointThatTheCentsRuleReads) {
    for (const char* price : {"900", "0", "000", "9.25", "1.5", ".50", "0.00", "1388", "999999999"})
        EXPECT_TRUE(pos::isMenuPrice(price)) << price;
    for (const char* price : {"", "abc", "7,50", "7!.!50", "-5", "+5", " 9", "9 ", "9.", ".", "1.2.3",
                              "1.234", "9.25\r\n", "1e3", "1000000000", "12345678901234567"})
        EXPECT_FALSE(pos::isMenuPrice(price)) << price;
}
