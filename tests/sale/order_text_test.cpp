// The receipt line, the sale-record names and the menu prices and rates.
#include "sale/order_text.h"
#include "sale/pricing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Every line starts with CR LF; the name and amount are padded with blanks to 27 columns, and a
// longer pair still keeps one blank between them.
TEST(ReceiptLine, FillsTwentySevenColumnsAndKeepsABlankBeforeTheAmount) {
    const std::string twenty(20, 'N');
    // "Fries" takes 5 columns and "9.99" takes 4, so 18 blanks bring the line to 27.
    EXPECT_EQ(order::receiptLine("Fries", "9.99"), "\r\nFries" + std::string(18, ' ') + "9.99");
    // 19 plus 7 is 26 columns, so the single blank makes exactly 27.
    EXPECT_EQ(order::receiptLine(std::string(19, 'N'), "1234.56"),
              "\r\n" + std::string(19, 'N') + " 1234.56");
    // A name and an amount of 27 columns together do not run into each other.
    EXPECT_EQ(order::receiptLine(twenty, "1234.56"), "\r\n" + twenty + " 1234.56");
    // The 22-column name and 5-column amount already pass 27, so only the one blank is added.
    EXPECT_EQ(order::receiptLine("Birthday promo voucher", "-5.00"), "\r\nBirthday promo voucher -5.00");
    EXPECT_EQ(order::receiptLine(twenty, "12345.67"), "\r\n" + twenty + " 12345.67");
    // With no amount, the 20-column name is padded with 7 blanks to reach 27.
    EXPECT_EQ(order::receiptLine(twenty, ""), "\r\n" + twenty + std::string(7, ' '));
    EXPECT_EQ(order::receiptLine(std::string(28, '-'), ""), "\r\n" + std::string(28, '-') + " ");
    // Columns are characters: an accented name pads as its plain spelling,
    // whether the text holds it in the code page or in UTF-8.
    const std::string plain = order::receiptLine("Cafe creme", "3.50");
    // The code-page spelling takes 10 bytes and the UTF-8 one takes 12, but both fill 10 columns.
    // substr(12) drops CR LF and the plain name, so all three must get the same padding and
    // amount.
    EXPECT_EQ(order::receiptLine("Caf\xE9 cr\xE8me", "3.50"), "\r\nCaf\xE9 cr\xE8me" + plain.substr(12));
    EXPECT_EQ(order::receiptLine("Caf\xC3\xA9 cr\xC3\xA8me", "3.50"),
              "\r\nCaf\xC3\xA9 cr\xC3\xA8me" + plain.substr(12));
}

TEST(SaleRecordName, SeparatorsAndStrayCashierMarksBecomeBlanks) {
    struct Case {
        const char* name;
        bool cashier;
        const char* written;
    };
    // Commas, "#", ":", "~", CR and LF each become a blank before the ends are trimmed, so "," on
    // its own ends up empty. A "!" at either end is dropped unless the name is a cashier's: then
    // the leading "!" stays and an inner one becomes a blank.
    const Case cases[] = {
        {" Fries ", false, "Fries"},
        {"Soda, large", false, "Soda  large"},
        {"a#b:c~d", false, "a b c d"},
        {"two\r\nlines", false, "two  lines"},
        {"!Bob", false, "Bob"},
        {"Fries!", false, "Fries"},
        {"!Bob", true, "!Bob"},
        {"!Bo!b", true, "!Bo b"},
        {",", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(order::saleRecordName(c.name, c.cashier), c.written) << c.name;
    // itemPart writes the cleaned name, ":", the price and "#".
    EXPECT_EQ(order::itemPart("Wrap, hot", "8.99"), "Wrap  hot:8.99#");
}

TEST(PartialTenders, AreFoundInTheOrderTaken) {
    // Only the parts ending in "~" are partial tenders; the item, the separators and the
    // "!default" part all end in "#".
    const std::string sale =
        "Wrap:8.99#--------------------:0#!default:0#Cash:5~--------------------:0#Credit:2.5~";
    EXPECT_EQ(order::partialTenderParts(sale), (Texts{"Cash:5~", "Credit:2.5~"}));
    EXPECT_TRUE(order::partialTenderParts("Wrap:8.99#Soda:1.5#").empty());

    // A tender line has tabs after its name; "Cashew" and the padded item line have none, so they
    // are not taken.
    const std::string receipt =
        "\r\nWrap" + std::string(19, ' ') + "8.99\r\nCash\t\t\t5\r\nCashew\r\nCredit\t\t\t2.5";
    EXPECT_EQ(order::partialTenderLines(receipt), (Texts{"\r\nCash\t\t\t5", "\r\nCredit\t\t\t2.5"}));
}

TEST(MenuPrices, CentsRuleOfANumberKeepsOneDigitWhole) {
    struct Case {
        double value;
        const char* text;
    };
    // A whole number of two or more digits is read as cents, so 10 gives "0.10" and 1200 gives
    // "12.00". A single digit stays whole, and a fraction is written as it is.
    const Case cases[] = {{0, "0"},        {2, "2"},       {10, "0.10"}, {12, "0.12"},   {999, "9.99"},
                          {1200, "12.00"}, {9.25, "9.25"}, {1.5, "1.5"}, {0.75, "0.75"}, {-5, "0.-5"}};
    for (const Case& c : cases)
        EXPECT_EQ(order::formatPriceDigits(c.value), c.text) << c.value;
}

TEST(MenuPrices, PricesWrittenWithAPointRingUpAsWritten) {
    struct Case {
        const char* stored;
        double price; // as the screen read it
        std::optional<double> sideOrder;
        const char* labelText;
    };
    // Stored text with a point rings up as written, and "1.234" gives 1.23. Text of two or more
    // digits without a point is cents, so "10" rings up 0.10. Text that is no number gives 0. The
    // label pads or rounds to two decimals only text that holds a point.
    const Case cases[] = {
        {"10.00", 10, 10.00, "10.00"},
        {"10", 10, 0.10, "10"},
        {"5", 5, 5.00, "5"},
        {"2.00", 2, 2.00, "2.00"},
        {"1200", 1200, 12.00, "1200"},
        {"9.5", 9.5, 9.5, "9.50"},
        {"9.25", 9.25, 9.25, "9.25"},
        {"1.234", 1.234, 1.23, "1.23"},
        {"", 0, 0, "0"},
        {"abc", 0, 0, "0"},
        {"-5", -5, std::nullopt, "-5"},
        {"10000000.00", 10000000, std::nullopt, "10000000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::optional<double> amount = order::sideOrderAmount(c.stored, c.price);
        ASSERT_EQ(amount.has_value(), c.sideOrder.has_value());
        if (amount) {
            EXPECT_DOUBLE_EQ(*amount, *c.sideOrder);
        }
        EXPECT_EQ(order::labelPriceText(c.stored, c.price), c.labelText);
    }
}

TEST(ItemRate, OnlyANumberChangesTheRateInForce) {
    const std::vector<std::string> table = {"tax", "0.0825", "tax", "0",   "tax",
                                            "",    "tax",    "abc", "tax", " 0.05 "};
    struct Case {
        int index;
        double rate;
    };
    // "0" at index 3 is a number, so the rate becomes 0. The empty text and "abc" keep the default
    // 0.07. Indexes 11, 279 and -1 fall outside the table and also give the default.
    const Case cases[] = {{1, 0.0825}, {3, 0},     {5, 0.07},   {7, 0.07},
                          {9, 0.05},   {11, 0.07}, {279, 0.07}, {-1, 0.07}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(order::itemRate(table, c.index, 0.07), c.rate) << c.index;
}

TEST(LineDiscount, WholePercentOfThePrice) {
    struct Case {
        const char* box;
        std::optional<double> fraction;
    };
    // The percent is rounded to a whole one, so "7.5" gives 0.08 and "0.4" gives 0. "100.2" is
    // refused although it would round to 100. Empty, non-numeric and comma text count as no
    // discount.
    const Case cases[] = {{"10", 0.10},
                          {"5", 0.05},
                          {"7.5", 0.08},
                          {"0.4", 0},
                          {"100", 1},
                          {"100.2", std::nullopt},
                          {"150", std::nullopt},
                          {"-10", std::nullopt},
                          {"", 0},
                          {"abc", 0},
                          {"1,5", 0}};
    for (const Case& c : cases) {
        std::optional<double> f = order::discountFraction(order::discountPercent(c.box));
        ASSERT_EQ(f.has_value(), c.fraction.has_value()) << c.box;
        if (f) {
            EXPECT_DOUBLE_EQ(*f, *c.fraction) << c.box;
        }
    }
}

} // namespace
