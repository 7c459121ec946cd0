// The sale record as the journal keeps it: the split payment of a two-line
// order byte for byte, the same sale on the compact screen (six fields), and
// the same order paid at once in cash with change.
#include "common/dates.h"
#include "common/strings.h"
#include "sale/order_text.h"
#include "sale/sale_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The separator is twenty dashes priced 0, written "--------------------:0#".
const std::string separator = order::itemPart(std::string(20, '-'), "0");
// Marked as a cashier, "!default" keeps its leading "!".
const std::string cashier = order::itemPart("!default", "0", true);
// A press of a tender writes these three parts; the test puts them on both sides of the partial
// tender.
const std::string paymentLines = separator + cashier + separator;
const std::string items = order::itemPart("Chicken Wrap", "8.99") + order::itemPart("Soda", "1.5");

// The number is month, day and year, then the 24-hour hour, minute and second, each padded;
// 2:05:09 PM gives "140509".
std::string stamp() {
    return pos::orderNumber({2015, 11, 14, 14, 5, 9});
}

TEST(SaleRecord, SplitPaymentIsWrittenAsTheJournalKeepsIt) {
    // "Cash:5~" has no "#", so it runs straight into the next separator. Credit then pays the
    // remaining 6.33 of the 11.33 total, with tax 0.84 and no change.
    const std::string sale =
        items + paymentLines + order::partialTenderPart("Cash", 5) + paymentLines +
        order::saleRecordTail({"Credit", 6.33, 11.33, 0.84, 0, "", ""}, order::RecordLength::Full);
    // After the change comes the empty ticket field and then 20 more empty fields, which makes 27
    // comma-separated fields.
    EXPECT_EQ(order::saleRecordLine("11/14/2015", stamp(), sale),
              "11/14/2015,11142015140509,Chicken Wrap:8.99#Soda:1.5#--------------------:0#!default:0#"
              "--------------------:0#Cash:5~--------------------:0#!default:0#--------------------:0#"
              "Credit:6.33,11.33,0.84,0.00,,,,,,,,,,,,,,,,,,,,,");
    EXPECT_EQ(pos::split(order::saleRecordLine("11/14/2015", stamp(), sale), ",").size(), 27u);
}

TEST(SaleRecord, CompactScreenEndsWithTheChange) {
    // The ticket number "7" is given, but the six-field form ends at the change and leaves it out.
    const std::string sale =
        items + paymentLines + order::partialTenderPart("Cash", 5) + paymentLines +
        order::saleRecordTail({"Credit", 6.33, 11.33, 0.84, 0, "7", ""}, order::RecordLength::SixFields);
    const std::string line = order::saleRecordLine("11/14/2015", stamp(), sale);
    EXPECT_EQ(line, "11/14/2015,11142015140509,Chicken Wrap:8.99#Soda:1.5#--------------------:0#!default:0#"
                    "--------------------:0#Cash:5~--------------------:0#!default:0#--------------------:0#"
                    "Credit:6.33,11.33,0.84,0.00");
    EXPECT_EQ(pos::split(line, ",").size(), 6u);
}

TEST(SaleRecord, CashWithChangeCarriesTheAmountDueAndTheTicketNumber) {
    // Cash covers the whole 11.33 at once, so there is no partial tender. The change 8.67 is the
    // sixth field and the ticket "12" the seventh.
    const std::string sale =
        items + paymentLines +
        order::saleRecordTail({"Cash", 11.33, 11.33, 0.84, 8.67, "12", ""}, order::RecordLength::Full);
    EXPECT_EQ(order::saleRecordLine("11/14/2015", stamp(), sale),
              "11/14/2015,11142015140509,Chicken Wrap:8.99#Soda:1.5#--------------------:0#!default:0#"
              "--------------------:0#Cash:11.33,11.33,0.84,8.67,12,,,,,,,,,,,,,,,,,,,,");
}

TEST(SaleRecord, TenderPartsAndTaxUseTheirOwnNumberForms) {
    struct Case {
        std::string written, expected;
    };
    // Partial tenders use their shortest form ending in "~". The final tender, total and change
    // use two decimals, while the tax keeps its shortest form, so 0.7 stays "0.7".
    const Case cases[] = {
        {order::partialTenderPart("Cash", 5), "Cash:5~"},
        {order::partialTenderPart("Credit", 7.5), "Credit:7.5~"},
        {order::partialTenderPart("Cash", 0), "Cash:0~"},
        {order::finalTenderPart("Credit", 6.3), "Credit:6.30"},
        {order::saleRecordTail({"Cash", 10, 10.7, 0.7, 0, "", ""}, order::RecordLength::SixFields),
         "Cash:10.00,10.70,0.7,0.00"},
        {order::saleRecordTail({"Cash", 5, 5, 0, 15, "", ""}, order::RecordLength::SixFields),
         "Cash:5.00,5.00,0,15.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written, c.expected);
}

} // namespace
