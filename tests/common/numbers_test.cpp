/*
 * Tests for reading numbers from text. toNumber takes only plain decimals with surrounding blanks
 * and one sign, and throws RuntimeError "Type mismatch" otherwise, while isNumber gives the same
 * verdict without throwing. leadingNumber reads what it can from the start and falls back to 0.
 * toColour and toWholeNumber round halves to even, and toColour keeps the result within signed 32
 * bits.
 */
#include "common/errors.h"
#include "common/numbers.h"

#include <gtest/gtest.h>

TEST(ToNumber, AcceptsPlainDecimalsWithBlanksAndSign) {
    const std::pair<const char*, double> cases[] = {
        {"0.0835", 0.0835}, {" 12 ", 12},  {"\t-3.5\t", -3.5}, {"+5", 5},    {"5.", 5},
        {".5", 0.5},        {"-.5", -0.5}, {"000", 0},         {"999", 999},
    };
    for (auto [text, value] : cases) {
        EXPECT_DOUBLE_EQ(pos::toNumber(text), value) << text;
        EXPECT_TRUE(pos::isNumber(text)) << text;
    }
}

// Exponents, commas, hex, inner blanks, doubled signs and a lone point or sign are all refused,
// each with the same message.
TEST(ToNumber, RefusesAnythingElseWithTypeMismatch) {
    for (const char* text :
         {"", " ", ".", "-", "+-1", "--1", "1e3", "1,5", "12abc", "1.2.3", "1 2", "- 1", "0x10"}) {
        EXPECT_FALSE(pos::isNumber(text)) << text;
        try {
            pos::toNumber(text);
            ADD_FAILURE() << "no error for \"" << text << '"';
        } catch (const pos::RuntimeError& e) {
            EXPECT_STREQ(e.what(), "Type mismatch");
        }
    }
}

// Blanks and line breaks inside the number are skipped, so "3 00 PM" gives 300. Reading stops at
// the first other character or second point, and "1.2.3" gives 1.2.
TEST(LeadingNumber, TakesTheNumberAtTheStart) {
    const std::pair<const char*, double> cases[] = {
        {"12abc", 12},  {" 1 2.5x", 12.5}, {"abc", 0}, {"", 0},  {"-3", -3},   {"- 3", -3},      {"+4", 4},
        {"1.2.3", 1.2}, {".5", 0.5},       {"5-3", 5}, {"-", 0}, {"1\n2", 12}, {"3 00 PM", 300}, {"0.00", 0},
    };
    for (auto [text, value] : cases)
        EXPECT_DOUBLE_EQ(pos::leadingNumber(text), value) << text;
}

// 254.5 goes down to 254 and 255.5 up to 256, the even neighbours; -2147483648.5 rounds to the
// even INT32_MIN and so still fits.
TEST(ToColour, RoundsHalfToEvenWithinSigned32Bits) {
    const std::pair<const char*, int32_t> cases[] = {
        {"254.5", 254},
        {"255.5", 256},
        {"-0.5", 0},
        {"-1.5", -2},
        {" 16777215 ", 16777215},
        {"-2147483633", -2147483633},
        {"-2147483648", INT32_MIN},
        {"2147483647.4", INT32_MAX},
        {"-2147483648.5", INT32_MIN},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(pos::toColour(text), value) << text;
    // 2147483647.5 rounds to the even 2147483648, one past INT32_MAX, so it throws; a line break
    // inside the digits is a mismatch here, unlike in leadingNumber.
    for (const char* text : {"2147483648", "2147483647.5", "-2147483649", "", "red", "-21474836\r\n43"})
        EXPECT_THROW(pos::toColour(text), pos::RuntimeError) << text;
}

TEST(ToWholeNumber, ConvertsStrictlyAndRoundsHalfToEven) {
    EXPECT_EQ(pos::toWholeNumber("1"), 1);
    EXPECT_EQ(pos::toWholeNumber(" 0 "), 0);
    EXPECT_EQ(pos::toWholeNumber("2.5"), 2);
    EXPECT_EQ(pos::toWholeNumber("3.5"), 4);
    EXPECT_THROW(pos::toWholeNumber(""), pos::RuntimeError);
    EXPECT_THROW(pos::toWholeNumber("1a"), pos::RuntimeError);
}
