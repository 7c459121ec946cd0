// Receipts, kitchen tickets and the one-space page on the recording printer
// (27 characters of Consolas 8 are 2592 twips on a page 4320 twips wide).
#include "order_screen/day_close.h"
#include "printing/receipts.h"

#include "support/headless.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects each printed line's text in print order, ignoring its font and position.
std::vector<std::string> texts(const ui::PrintedDocument& doc) {
    std::vector<std::string> r;
    for (const ui::PrintedText& t : doc.lines)
        r.push_back(t.text);
    return r;
}

TEST(CentredStart, HalvesTheRoomLeftRoundedHalfToEvenThenTowardZero) {
    struct Case {
        double page, line, start;
    } cases[] = {
        {4320, 2592, 864}, // 27 characters of Consolas 8
        {4320, 4320, 0},   {4320, 0, 2160},
        {4320, 4330, -5}, // wider than the page: left of the margin by half the excess
        {4320, 4325, -2}, // -5 halves toward zero
        {100.5, 0, 50},   // 100.5 rounds to 100
        {101.5, 0, 51},   // 101.5 rounds to 102
        {100.4, 0.2, 50},
    };
    // The room left, page minus line, is rounded half to even and then halved toward zero: 4320 -
    // 4325 = -5 halves to -2.5, which becomes -2; 101.5 rounds to 102 and halves to 51.
    for (const Case& c : cases)
        EXPECT_EQ(printing::centredStart(c.page, c.line), c.start) << c.page << " - " << c.line;
}

class Receipts : public ::testing::Test {
  protected:
    fakes::Headless env;
};

TEST_F(Receipts, ReceiptIsOneConsolasDocumentWithTheHeaderCentred) {
    // The printer starts with another face, so the Consolas 8 on every line shows the receipt sets
    // its own font.
    env.printer.font = {"Arial", 12, false};
    printing::printReceipt({"Gyro House\r\n1 Main St\r\n\r\n\r\n1/15/2026 10:00:00 AM\r\nReceipt # 1\r\n\r\n",
                            7,
                            "\r\nGyro                   9.00\r\nFries                  3.00",
                            {"**TO GO**"},
                            "Order number 12"});
    ASSERT_EQ(env.printer.documents().size(), 1u);
    const ui::PrintedDocument& doc = env.printer.documents()[0];
    EXPECT_EQ(doc.device, "Receipt");
    EXPECT_EQ(texts(doc),
              (std::vector<std::string>{"Gyro House", "1 Main St", "1/15/2026 10:00:00 AM", "Receipt # 1",
                                        "Gyro                   9.00", "Fries                  3.00",
                                        "**TO GO**", "Order number 12"}));
    for (const ui::PrintedText& t : doc.lines)
        EXPECT_EQ(t.font, (ui::PrintFont{"Consolas", 8, false})) << t.text;
    // Line height is the point size times the recording printer's height per point.
    const double line = 8 * fakes::RecordingPrinter::lineHeightPerPoint;
    // "Gyro House": 10 characters of 96 twips on 4320.
    EXPECT_EQ(doc.lines[0].x, (4320 - 960) / 2);
    // "1 Main St" is nine characters, 864 twips, so it starts at 1728.
    EXPECT_EQ(doc.lines[1].x, (4320 - 864) / 2);
    // Eight header lines (the last two empty), then the body's empty first line.
    EXPECT_EQ(doc.lines[4].x, 0);
    // Empty lines print no text but still advance y: header rows 0 to 7, then the body's blank row
    // 8, so the first item is at row 9 and "**TO GO**", after Fries, is at row 11.
    EXPECT_EQ(doc.lines[4].y, 9 * line);
    EXPECT_EQ(doc.lines[6].y, 11 * line);
}

TEST_F(Receipts, HeaderPrintsUpToItsLimitAndOnlyTheLinesItHas) {
    printing::printReceipt({"0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", 7, "", {}, ""});
    printing::printReceipt({"0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", 8, "", {}, ""});
    printing::printReceipt({"only", 8, "", {" ", " "}, ""});
    auto docs = env.printer.take();
    ASSERT_EQ(docs.size(), 3u);
    EXPECT_EQ(texts(docs[0]).back(), "7");
    EXPECT_EQ(texts(docs[1]).back(), "8");
    // A one-line header prints only that line, and the two " " extra lines still print because
    // they are not empty.
    EXPECT_EQ(texts(docs[2]), (std::vector<std::string>{"only", " ", " "}));
}

TEST(KitchenTicketLines, TheOrderNumberTwiceThenTheReceiptAboveTotal) {
    const std::string sale = "\r\nGyro                   9.00\r\nFries                  3.00\r\n\r\nCash:"
                             "                 12.00\r\n\r\nDiscount:              0.00\r\nTotal:   12.96";
    // After the two number lines, the sale is cut before "Total:" and split on CRLF: its leading
    // blank line gives the "" at index 2, and the CRLF before "Total:" leaves a trailing "".
    EXPECT_EQ(
        printing::kitchenTicketLines("1152026100000", sale),
        (std::vector<std::string>{"Order # 1152026100000", "Ticket Numer # 1152026100000", "",
                                  "Gyro                   9.00", "Fries                  3.00", "",
                                  "Cash:                 12.00", "", "Discount:              0.00", ""}));
    // Without "Total:" the whole text; the cut is case-sensitive.
    EXPECT_EQ(printing::kitchenTicketLines("7", "\r\nSoup total: 3"),
              (std::vector<std::string>{"Order # 7", "Ticket Numer # 7", "", "Soup total: 3"}));
}

TEST_F(Receipts, KitchenTicketGoesToTheKitchenPrinterAndHandsTheCurrentOneBack) {
    struct Case {
        const char* kitchen;
        const char* printedOn;
    } cases[] = {{"Kitchen", "Kitchen"}, {"kitchen", "Receipt"}, {"", "Receipt"}, {"Bar", "Receipt"}};
    for (const Case& c : cases) {
        env.printer.font = {"Courier", 11, true};
        printing::printKitchenTicket("5", "\r\nGyro 9.00\r\nTotal: 9.00", c.kitchen);
        auto docs = env.printer.take();
        ASSERT_EQ(docs.size(), 1u) << c.kitchen;
        EXPECT_EQ(docs[0].device, c.printedOn) << c.kitchen;
        EXPECT_EQ(docs[0].lines.front().font, (ui::PrintFont{"Consolas", 8, false}))
            << "the receipts' face, whatever the printer had";
        // After each ticket the current device is back to "Receipt", whatever was printed on.
        EXPECT_EQ(env.printer.DeviceName(), "Receipt") << c.kitchen;
    }
    // A receipt printed next comes out of the receipt printer.
    printing::printBlankPage();
    EXPECT_EQ(env.printer.take().at(0).device, "Receipt");
}

TEST_F(Receipts, WithoutAnyPrinterEverythingStillRunsQuietly) {
    // With no printer installed, each of the three jobs still produces a recorded document and no
    // message box.
    env.printer.setInstalled({});
    printing::printKitchenTicket("5", "\r\nGyro", "Kitchen");
    printing::printReceipt({"A\r\nB", 7, "\r\nGyro", {"**TO HERE**"}, ""});
    printing::printBlankPage();
    auto docs = env.printer.take();
    ASSERT_EQ(docs.size(), 3u);
    // The blank page is a single line holding one space.
    EXPECT_EQ(docs[2].lines.at(0).text, " ");
    EXPECT_TRUE(env.messages.shown().empty());
}

TEST(DayCloseDue, ByTheClosingTimeOrTheChangeOfDate) {
    struct Case {
        bool honoursClosingTime;
        const char* closetime;
        const char* clock;
        const char* businessdate;
        bool due;
    } cases[] = {
        // The main screen.
        {true, "", "12 00 AM", "1/15/2026", true},
        {true, "", "9 59 AM", "1/16/2026", false},
        {true, "0", "12 00 AM", "1/15/2026", true},
        {true, "0.00", "12 00 AM", "1/15/2026", true},
        {true, "manual", "12 00 AM", "1/15/2026", false},
        {true, "2 00 AM", "12 00 AM", "1/15/2026", false}, // the date is not looked at
        {true, "2 00 AM", "2 00 AM", "1/16/2026", true},
        {true, "2 00 AM", "2 00 am", "1/16/2026", false}, // compared exactly
        {true, "12 00 PM", "12 00 PM", "1/16/2026", true},
        // The compact and retail screens ignore the setting.
        {false, "manual", "12:00 AM", "1/15/2026", true},
        {false, "2 00 AM", "02:00 AM", "1/16/2026", false},
        {false, "", "10:00 AM", "1/16/2026", false},
    };
    // In these cases today is 1/16/2026: with no time, "0" or "0.00", or when the setting is
    // ignored, a close is due only when the business date differs; "manual" is never due; any
    // other time is due only when it matches the clock string exactly.
    for (const Case& c : cases)
        EXPECT_EQ(
            screen::closeIsDue(c.honoursClosingTime, c.closetime, {c.clock, "1/16/2026", c.businessdate}),
            c.due)
            << c.honoursClosingTime << " '" << c.closetime << "' " << c.clock << " " << c.businessdate;
}

} // namespace
