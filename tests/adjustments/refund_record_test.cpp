// The refund record and slip byte for byte, and which closed days a refund
// can be booked to.
#include "adjustments/reasons.h"
#include "adjustments/refund_record.h"
#include "common/dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using adjustments::Refund;
using adjustments::RefundDay;

// Every record and slip below is stamped with this moment, and the expected second field follows
// from its fields.
const pos::DateTime bookedAt{2026, 3, 7, 15, 4, 9};
const adjustments::SlipHeader header{"Corner Deli", "12 Main St", "Springfield, IL 62701"};

// The reason is fixed; the day defaults to RefundDay::today.
Refund refund(const char* amount, bool card, double rate, const char* day = RefundDay::today) {
    return {amount, "Defect", card, RefundDay{day}, rate};
}

TEST(RefundRecord, FieldsForCashAndCardTodayAndClosedDays) {
    struct Case {
        Refund r;
        const char* line;
    };
    // At rate 0.0825 on 5.00 the tax is 0.4125 and the total 5.4125, expected as -0.41 and -5.41.
    // At 0.1 on 4.00 the total 4.4 keeps no trailing zero, while the tax shows two places as
    // -0.40. Card and cash differ only in the type named.
    const Case cases[] = {
        {refund("5.00", true, 0.0825), "3/7/2026,372026150409,Defect:-5.00#Card:-5.41,-5.41,-0.41,0.00"},
        {refund("5.00", false, 0.0825), "3/7/2026,372026150409,Defect:-5.00#Cash:-5.41,-5.41,-0.41,0.00"},
        // No tax: a whole total loses its point, the tax keeps its sign.
        {refund("5.00", false, 0), "3/7/2026,372026150409,Defect:-5.00#Cash:-5,-5,-0.00,0.00"},
        {refund("4.00", false, 0.1), "3/7/2026,372026150409,Defect:-4.00#Cash:-4.4,-4.4,-0.40,0.00"},
        // A closed day is dated with two-digit month and day.
        {refund("12.34", true, 0, "01-05-2016"),
         "01/05/2016,372026150409,Defect:-12.34#Card:-12.34,-12.34,-0.00,0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(adjustments::refundRecordLine(c.r, bookedAt), c.line) << c.r.amount;
}

TEST(RefundRecord, ReasonCannotBreakTheRecord) {
    Refund r = refund("1.00", false, 0);
    r.reason = "Cold, late:#1~\r\nsorry!";
    // Each comma, colon, hash, tilde, carriage return and line feed in the reason is expected as
    // one space, and the closing exclamation mark is gone.
    EXPECT_EQ(adjustments::refundRecordLine(r, bookedAt),
              "3/7/2026,372026150409,Cold  late  1   sorry:-1.00#Cash:-1,-1,-0.00,0.00");
    EXPECT_EQ(adjustments::recordSafe("a,b:c#d~e\rf\ng"), "a b c d e f g");
}

TEST(RefundSlip, CardAndCashLayouts) {
    EXPECT_EQ(adjustments::refundSlip(refund("5.00", true, 0.0825), header, bookedAt),
              "Corner Deli\r\n12 Main St\r\nSpringfield, IL 62701\r\n\r\n15:04:09 3/7/2026\r\n"
              "Refund Reason: Defect\r\nRefunded Amount: 5.00\r\nRefunded Tax: 0.41\r\n"
              "Total Refunded: 5.41\r\nRefunded Type: Card\r\n\r\n"
              "Please keep any documentation\r\nalong with this receipt.");
    // Cash names the day as listed and shows the tax unrounded; the slip is
    // dated the day it prints.
    EXPECT_EQ(adjustments::refundSlip(refund("5.00", false, 0.0825, "01-05-2016"), header, bookedAt),
              "Corner Deli\r\n12 Main St\r\nSpringfield, IL 62701\r\n\r\n15:04:09 3/7/2026\r\n"
              "\r\nRefund for Date: 01-05-2016\r\nRefund Reason: Defect\r\nRefunded Amount: 5.00\r\n"
              "Refunded Tax: 0.4125\r\nTotal Refunded: 5.41\r\nRefunded Type: Cash\r\n\r\n"
              "Please keep any documentation\r\nalong with this receipt.");
    // With no tax the slip shows the tax as a bare 0.
    EXPECT_NE(adjustments::refundSlip(refund("5.00", false, 0), header, bookedAt).find("Refunded Tax: 0\r\n"),
              std::string::npos);
}

TEST(ClosedDays, OnlyRealDatesInTheExactForm) {
    const std::string list = "01-05-2016\r\n\r\n1-5-2016\r\n02-30-2016\r\n02-29-2016\r\n13-01-2016\r\n"
                             "..\\..\\etc\r\n01-05-2016 \r\n12-31-2015\r\n01-05-2016\r\n";
    // Dropped are the blank line, the unpadded date, February 30, month 13, the path-like entry
    // and the one with a trailing space; February 29 of 2016 stays. The repeated day stays too, in
    // list order.
    EXPECT_EQ(adjustments::closedDays(list),
              (std::vector<std::string>{"01-05-2016", "02-29-2016", "12-31-2015", "01-05-2016"}));
    // 2015 has no February 29.
    EXPECT_FALSE(pos::parseFileDate("02-29-2015"));
    // A closed day maps to its own file in data; a default RefundDay maps to the today file.
    EXPECT_EQ(adjustments::refundFile(RefundDay{"02-29-2016"}), "data/02-29-2016.txt");
    EXPECT_EQ(adjustments::refundFile(RefundDay{}), "data/mytodaydata.txt");
}

TEST(RefundAmount, OnlyPositiveUnsignedAmounts) {
    for (const char* good : {"5.00", "0.05", "12.5", "1234.56"})
        EXPECT_TRUE(adjustments::isRefundAmount(good)) << good;
    // Rejected: empty, a lone point, two points, either sign, zero, letters and exponent form.
    for (const char* bad : {"", ".", "1.2.34", "-0.05", "+5", "0.00", "5a", "1e3"})
        EXPECT_FALSE(adjustments::isRefundAmount(bad)) << bad;
}

} // namespace
