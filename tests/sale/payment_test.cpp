// The decisions of a press of Cash or Credit, taken on amounts as numbers:
// the tender test, the gratuity block, the kind of tender; and the receipt
// header and footer a sale gets.
#include "sale/payment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TenderTest, ComparesTheTenderBoxAsCentsWithTheAmountDue) {
    struct Case {
        const char* box;
        const char* due;
        bool covers;
    };
    const Case cases[] = {
        {"", "25.00", true},      // nothing typed pays the amount due
        {"2500", "25.00", true},  // 25.00 exactly
        {"5000", "25.00", true},  // 50.00
        {"300", "25.00", false},  // 3.00, although "300" sorts after "25.00"
        {"10000", "25.00", true}, // 100.00, although "100.00" sorts before "25.00"
        {"25.00", "25.00", true}, // typed with a point
        {"2499", "25.00", false}, {"abc", "25.00", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(order::tenderCoversDue(c.box, c.due), c.covers) << c.box << " against " << c.due;
}

TEST(PressLines, CashierEveryPaidSaleGratuityOncePerOrderOverTheThreshold) {
    using K = order::PressLines::Kind;
    struct Case {
        const char* percent;
        const char* over;
        bool covers;
        const char* due;
        const char* total;
        bool added;
        K kind;
        double gratuity;
    };
    const Case cases[] = {
        {"", "20", true, "25.00", "25.00", false, K::Plain, 0},         // no gratuity set
        {"0", "20", false, "25.00", "25.00", false, K::Plain, 0},       // every press, partial too
        {"18", "20", true, "25.00", "25.00", false, K::Gratuity, 4.5},  // 450 cents
        {"18", "20", true, "25.55", "25.55", false, K::Gratuity, 4.6},  // 459.9 rounds to 460
        {"18", "20", true, "15.00", "15.00", false, K::Plain, 0},       // not over: cashier, no gratuity
        {"18", "20", true, "100.00", "100.00", false, K::Gratuity, 18}, // over it as a number
        {"18", "20", true, "20.00", "20.00", false, K::Plain, 0},       // must exceed it
        {"18", "20", false, "25.00", "25.00", false, K::Nothing, 0},    // a part payment
        {"18", "20", true, "25.00", "25.00", true, K::Nothing, 0},      // one block per order
        {"18", "20", true, "0.00", "0.00", false, K::Plain, 0},         // nothing to take a share of
        {"1", "", true, "5.00", "5.00", false, K::Gratuity, 0.05},      // five cents, not five units
        {"18abc", "x", true, "3.00", "3.00", false, K::Gratuity, 0.54}, // settings read leniently
    };
    for (const Case& c : cases) {
        order::PressLines lines = order::pressLines({c.percent, c.over, c.covers, c.due, c.total, c.added});
        EXPECT_EQ(lines.kind, c.kind) << c.percent << " " << c.due;
        EXPECT_DOUBLE_EQ(lines.gratuity, c.gratuity) << c.percent << " " << c.due;
        if (c.kind == K::Gratuity) {
            EXPECT_EQ(lines.gratuityName, std::string(c.percent) + "% Gratuity");
        }
    }
}

TEST(TenderKind, CashGivesChangeACardPaysNoMoreThanIsDue) {
    using T = order::TenderKind;
    struct Case {
        bool credit;
        const char* display;
        const char* due;
        T kind;
    };
    const Case cases[] = {
        {false, "", "25.00", T::Exact},
        {true, "", "25.00", T::Exact},
        {false, "25.00", "25.00", T::Exact},
        {true, "25.00", "25.00", T::Exact},
        {false, "5.00", "25.00", T::Partial},
        {true, "5.00", "25.00", T::Partial},
        {false, "30.00", "25.00", T::AsTendered},
        {true, "30.00", "25.00", T::Exact},
        {false, "100.00", "25.00", T::AsTendered},
        {false, "9.00", "10.00", T::Partial},
        {false, "0.00", "25.00", T::Partial},
    };
    for (const Case& c : cases)
        EXPECT_EQ(order::tenderKind(c.credit, c.display, c.due), c.kind) << c.display << " " << c.credit;
}

TEST(Receipt, HeaderAndFooterOfACompletedSale) {
    order::ReceiptTexts texts{"Deli", "1 Main St", "Town, ST", "555-0100", {}};
    for (int k = 1; k <= 8; ++k)
        texts.thankyoumsg[size_t(k)] = 'T' + std::to_string(k);
    const pos::DateTime now{2015, 11, 14, 14, 5, 9};
    EXPECT_EQ(order::receiptHeader(texts, now, false),
              "Deli\r\n1 Main St\r\nTown, ST\r\n555-0100\r\n11/14/2015/02:05 PM\r\nReceipt # "
              "11142015140509\r\n\r\n");
    texts.phoneline.clear();
    EXPECT_EQ(
        order::receiptHeader(texts, now, true),
        "Deli\r\n1 Main St\r\nTown, ST\r\n\r\n/11/14/2015/02:05 PM\r\nReceipt # 11142015140509\r\n\r\n");
    EXPECT_EQ(order::receiptFooter(texts), "\r\n\r\nT1\r\nT2\r\nT3\r\nT4T5\r\nT6\r\nT7\r\nT8");
}

} // namespace
