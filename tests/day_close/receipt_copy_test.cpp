// The receipt copies of the daily report windows: lines too wide for the
// columns and sales paid in parts, copied as the receipt showed them.
#include "common/strings.h"
#include "day_close/day_close.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string row(const std::string& left, const std::string& right) {
    return left + std::string(23 - left.size() - right.size(), ' ') + right;
}

std::vector<std::string> recordFields(const std::string& record) {
    return pos::split(record, ",");
}

const std::string line = "--------------------";

TEST(ReceiptCopy, WideLinesAndPartPayments) {
    struct Case {
        std::string items;             // field 2
        std::vector<std::string> body; // the lines between the order number and "Total:"
    };
    const std::vector<Case> cases = {
        // A discount reason kept in full runs past the columns: written
        // whole, one blank before its amount.
        {"Gyro:6.55#Customer waited too long:-1.50#Credit:14.00",
         {"", row("Gyro", "6.55"), "Customer waited too long -1.50", "", row("Credit", "14.00"), ""}},
        // Paid 10 in cash, then the rest by card after a second press: the
        // cash stands where it was taken, the card as the final tender.
        {"Gyro:6.55#Fries:7.25#" + line + ":0#!Ann:0#" + line + ":0#Cash:10~" + line + ":0#!Ann:0#" + line +
             ":0#Credit:4.48",
         {"", row("Gyro", "6.55"), row("Fries", "7.25"), row(line, "0"), row("!Ann", "0"), row(line, "0"),
          row("Cash", "10.00"), row(line, "0"), row("!Ann", "0"), row(line, "0"), "", row("Credit", "4.48"),
          ""}},
        // Two part payments run into the same entry, then a final cash.
        {"Tea:9#Cash:2~Credit:3~" + line + ":0#Cash:4.00",
         {"", row("Tea", "9"), row("Cash", "2.00"), row("Credit", "3.00"), row(line, "0"), "",
          row("Cash", "4.00"), ""}},
        // A part payment with nothing after it in its entry gives its line
        // alone; "Cashew" is an item.
        {"Cashew:3#Cash:1~#Credit:2.00",
         {"", row("Cashew", "3"), row("Cash", "1.00"), "", row("Credit", "2.00"), ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> failures;
        const std::string copy = day_close::receiptCopy(
            recordFields("1/15/2016,1152016090507," + c.items + ",14.00,1.00,0"), failures);
        std::string expected = "Receipt#: 1152016090507\r\n1/15/2016 Time:09:05:07\r\n";
        for (const std::string& l : c.body)
            expected += l + "\r\n";
        expected += row("Total:", "14.00") + "\r\n" + row("Tax:", "1.00") + "\r\n" + row("Change:", "0.00");
        EXPECT_EQ(copy, expected) << c.items;
        EXPECT_TRUE(failures.empty()) << c.items << ": " << (failures.empty() ? "" : failures.front());
    }
}

} // namespace
