// The sums and tables of a report run: every tender piece by its type, card
// refunds, the online mark per record, one ring per cashier per sale, rows
// by exact name in first-appearance order, and the texts that come of them.
#include "reports/day_report.h"
#include "reports/report_files.h"
#include "reports/report_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using reports::SalesTally;

// One SaleLine reader is kept across all the lines, so addLine reads each line into the same
// record before adding it to t, as a report run over a file does.
SalesTally tallyOf(const std::vector<std::string>& lines, SalesTally::Options options = {}) {
    SalesTally t(options);
    reports::SaleLine record;
    for (const std::string& line : lines)
        reports::addLine(line, record, t);
    return t;
}

std::string money(reports::Amount a) {
    return reports::moneyForm(a);
}

// A day of nine lines. Records 3 and 4 split one sale between two tenders with "~". Record 5
// carries the Online-pay mark. The empty line and record 8, whose tender and total are no numbers,
// test what the tally passes over.
const std::vector<std::string> day = {
    "11/13/"
    "2015,1,Gyro:6.50#Fries:2.50#--------------------:0#!Ann:0#--------------------:0#Cash:9.72,9.72,0.72,0."
    "28",
    "11/13/2015,2,Gyro:6.50#--------------------:0#!Bob:0#--------------------:0#Credit:7.02,7.02,0.52,0.00",
    "11/13/"
    "2015,3,Wrap:8.99#Soda:1.5#--------------------:0#!Ann:0#--------------------:0#Cash:5~------------------"
    "-"
    "-:0#!Ann:0#--------------------:0#Credit:6.33,11.33,0.84,0.00",
    "11/13/2015,4,Salad:25.00#Cash:20~Credit:7.00,27.00,2.00,0.00",
    "11/13/"
    "2015,5,Burger:9.00#Online-pay:0#--------------------:0#!Bob:0#--------------------:0#Credit:9.72,9.72,0."
    "72,"
    "0.00",
    "",
    "11/13/2015,6,Wrong order:-6.50#Cash:-7.02,-7.02,-0.52,0.00",
    "11/13/2015,7,Defect:-5.00#Card:-5.40,-5.40,-0.40,0.00",
    "11/13/2015,8,Gyro:6.50#Cash:abc,xyz,0.52,0.00",
};

// Record 8 stays out, so the total is 9.72 + 7.02 + 11.33 + 27.00 + 9.72 - 7.02 - 5.40 = 52.37.
// Every tender piece goes to cash or card by its type, which is why the two always add back to the
// total.
TEST(SalesTally, CashAndCardAddUpToTheSalesLessRefunds) {
    SalesTally t = tallyOf(day);
    EXPECT_EQ(money(t.totalsale), "52.37");
    EXPECT_EQ(money(t.cashsale), "27.70"); // 9.72 + 5 + 20 - 7.02
    EXPECT_EQ(money(t.cardsale), "24.67"); // 7.02 + 6.33 + 7.00 + 9.72 - 5.40
    EXPECT_EQ(t.cashsale + t.cardsale, t.totalsale);
    EXPECT_EQ(money(t.totalrefunds), "-12.42");
    EXPECT_EQ(money(t.totaltax), "3.88");
    EXPECT_EQ(money(t.onlinepay), "9.72");
    EXPECT_EQ(money(t.onlinetax), "0.72");
    EXPECT_EQ(t.malformed, 1);
}

// Records near a trillion each: the sums take them while they can be held
// exactly, and a record that would carry any sum further is left out whole
// and counted, as is one whose amount cannot be held at all.
TEST(SalesTally, WhatASumCannotHoldIsAnUnreadableRecord) {
    // 999999999999 is just under a trillion. Each record has it as price, tender, total and tax
    // alike.
    const std::string big = "999999999999";
    for (const std::string sign : {"", "-"}) {
        const std::vector<std::string> lines(6, "11/13/2015,1,A:" + sign + big + "#Cash:" + sign + big + "," +
                                                    sign + big + "," + sign + big + ",0.00");
        SalesTally t = tallyOf(lines);
        // Four records fit, and each sum reaches 4 × 999999999999 = 3999999999996. The fifth and
        // sixth would carry a sum further, so each is left out whole.
        EXPECT_EQ(t.malformed, 2) << sign;
        const std::string four = sign + "3999999999996";
        for (reports::Amount sum : {t.totalsale, t.totaltax, t.cashsale, t.items().at(0).cost})
            EXPECT_EQ(reports::plainForm(sum), four) << sign;
        EXPECT_EQ(t.items().at(0).count, 4);
        // Total and tax hold the same figure in every record, so their difference is exactly zero.
        EXPECT_EQ(reports::plainForm(t.totalsale - t.totaltax), "0");
    }
    // Beyond a trillion, in any figure, nothing of the record is read.
    const std::string huge = "10000000000000000";
    // 10^16 in the total, the tender or a price makes each of the first three records unreadable.
    // Only the last record, 1.00, is summed.
    SalesTally t =
        tallyOf({"11/13/2015,1,A:1#Cash:1," + huge + ",0,0.00", "11/13/2015,1,A:1#Cash:" + huge + ",1,0,0.00",
                 "11/13/2015,1,A:" + huge + "#Cash:1,1,0,0.00", "11/13/2015,1,A:1#Cash:1,1,0,0.00"});
    EXPECT_EQ(t.malformed, 3);
    EXPECT_EQ(money(t.totalsale), "1.00");
    EXPECT_EQ(t.items().at(0).costText(), "1");
}

// !Ann appears twice in record 3's split sale but is rung once for it: 9.72 + 11.33 = 21.05 over 2
// sales. !Bob has 7.02 + 9.72 = 16.74.
TEST(SalesTally, OneRingAndOneTotalPerCashierPerSale) {
    SalesTally t = tallyOf(day);
    ASSERT_EQ(t.cashiers().size(), 2u);
    EXPECT_EQ(t.cashiers()[0].name, "!Ann");
    EXPECT_EQ(money(t.cashiers()[0].total), "21.05"); // 9.72 + 11.33, the split sale once
    EXPECT_EQ(t.cashiers()[0].sales, 2);
    EXPECT_EQ(t.cashiers()[1].totalText(), "16.74");
    std::vector<std::string> rows;
    for (const reports::ItemRow& r : reports::markedItemRows(t))
        rows.push_back(r.name + "|" + r.count + "|" + r.cost);
    // Rows keep first-appearance order. Gyro's 6.50 + 6.50 prints as "13". The separator name
    // gives the one empty row "||", and cashier rows show "Rings" in place of a cost.
    EXPECT_EQ(rows,
              (std::vector<std::string>{"Gyro|2|13", "Fries|1|2.50", "||", "!Ann|2|Rings", "!Bob|2|Rings",
                                        "Wrap|1|8.99", "Soda|1|1.5", "Salad|1|25.00", "Burger|1|9.00",
                                        "Online-pay|1|0", "Wrong order|1|-6.50", "Defect|1|-5.00"}));
}

// The mark holds only for its own record. Record 1 paid cash, so it is no online sale. Record 2 is
// unmarked, so it stays a plain card sale. Record 3 alone adds 7.02 online, and its tax once,
// though it is marked twice.
TEST(SalesTally, TheOnlineMarkHoldsForItsOwnRecordOnly) {
    // Marked online but paid in cash: no online sale, and the next card sale
    // is not taken for one.
    SalesTally t = tallyOf({"1/5/2016,1,Burger:9.00#Online-pay:0#Cash:9.72,9.72,0.72,0.00",
                            "1/5/2016,2,Gyro:6.50#Credit:7.02,7.02,0.52,0.00",
                            "1/5/2016,3,Gyro:6.50#Online-pay:0#Online-pay:0#Credit:7.02,7.02,0.52,0.00"});
    EXPECT_EQ(money(t.onlinepay), "7.02");
    EXPECT_EQ(money(t.onlinetax), "0.52"); // once, though the record is marked twice
    EXPECT_EQ(money(t.cardsale), "14.04");
}

// Each reader numbers the parts it meets on its own, and a copy of a reader
// goes on numbering apart from it: one tally adds records of them all up by
// their names.
TEST(SalesTally, RecordsOfSeveralReadersAddUpByTheirNames) {
    // Readers a and b each number the parts they meet. The copy c then numbers apart from a, so
    // Cake and Pie get the same part number. The tally still keeps them apart because it adds by
    // name.
    SalesTally t;
    reports::SaleLine a, b;
    ASSERT_EQ(reports::readSaleLine("1/1/2016,1,Tea:1#Cash:1,1,0,0", a), reports::RecordKind::Record);
    ASSERT_EQ(reports::readSaleLine("1/1/2016,2,Coffee:2#Cash:2,2,0,0", b), reports::RecordKind::Record);
    t.add(a);
    t.add(b);
    t.add(a);
    reports::SaleLine c = a;
    ASSERT_EQ(reports::readSaleLine("1/1/2016,3,Cake:3#Cash:3,3,0,0", c), reports::RecordKind::Record);
    ASSERT_EQ(reports::readSaleLine("1/1/2016,4,Pie:4#Cash:4,4,0,0", a), reports::RecordKind::Record);
    t.add(c);
    t.add(a);
    ASSERT_EQ(c.items.at(0).part, a.items.at(0).part); // the same number, two texts
    std::vector<std::string> rows;
    for (const reports::ItemTotals& it : t.items())
        rows.push_back(it.name + " " + std::to_string(it.count) + " " + it.costText());
    // Tea was added twice through a, giving count 2 at cost 1 + 1 = "2".
    EXPECT_EQ(rows, (std::vector<std::string>{"Tea 2 2", "Coffee 1 2", "Cake 1 3", "Pie 1 4"}));
}

TEST(SalesTally, NamesAreRowsByTheirExactText) {
    // Only identical text joins a row. The two "Fries" rows add 2 + 2.50 = "4.5" over 2. "fries"
    // and "Fries " each open a row of their own.
    SalesTally t = tallyOf({"1/5/2016,1,Fries:2#fries:2#Fries :2#Fries:2.50#Cash:8.5,8.5,0,0.00"});
    ASSERT_EQ(t.items().size(), 3u);
    EXPECT_EQ(t.items()[0].costText(), "4.5");
    EXPECT_EQ(t.items()[0].count, 2);
    EXPECT_EQ(t.items()[1].name, "fries");
    EXPECT_EQ(t.items()[2].name, "Fries ");
}

// With roundEachRecord, each 7.025 becomes 7.03 before it is summed, giving 14.06 where the raw
// sum is 14.05. The tax goes the same way: 0.525 becomes 0.53, giving 1.06.
TEST(SalesTally, TheDayReportRoundsEachRecordToCents) {
    SalesTally t = tallyOf({"1/5/2016,1,Gyro:6.50#Cash:7.025,7.025,0.525,0.00",
                            "1/5/2016,2,Gyro:6.50#Cash:7.025,7.025,0.525,0.00"},
                           {.roundEachRecord = true});
    EXPECT_EQ(reports::plainForm(t.totalsale), "14.06");
    EXPECT_EQ(reports::plainForm(t.totaltax), "1.06");
}

// thankyoumsg is filled at 1 through 8 with "T1" to "T8", so the tests can see where each line
// lands in a text.
reports::ReportFrame frame() {
    reports::ReportFrame f;
    f.bussname = "Corner Deli";
    f.bussaddress = "12 Main St";
    f.citystatezipcode = "Springfield";
    for (int k = 1; k <= 8; ++k)
        f.thankyoumsg[k] = 'T' + std::to_string(k);
    return f;
}

// An empty tally still prints every line. Money lines read "0.00" and Gross Sale reads the plain
// "0". T4 and T5 follow each other with no line break between them.
TEST(ReportTexts, AYearWithoutRecordsShowsEveryLineWithZeros) {
    reports::FiveBoxes b = reports::yearlySalesTexts("2015", SalesTally{}, frame());
    EXPECT_EQ(b.text1,
              "Corner Deli\r\n12 Main St\r\nSpringfield\r\n\r\nYearly Report: \t2015\r\nT/Sale tax:\t0.00\r\n"
              "Cash Sale: \t0.00\r\nCard Sale: \t0.00\r\nTotal Refunds: \t0.00\r\nGross Sale: \t0\r\n"
              "Total Sale: \t0.00\r\n");
    EXPECT_TRUE(b.text3.ends_with(
        "Total Sale: \t0.00\r\n\r\n-Sales by User-\r\nT1\r\nT2\r\nT3\r\nT4T5\r\nT6\r\nT7\r\nT8"));
}

// A 14.50 card refund against a 2 cash sale leaves card -14.50, gross -12.5 and total -12.50.
TEST(ReportTexts, RefundsLargerThanTheSalesPrintNegative) {
    SalesTally t =
        tallyOf({"1/5/2016,1,Tea:2#Cash:2,2,0,0.00", "1/5/2016,2,Defect:-14.50#Card:-14.50,-14.50,0,0.00"});
    reports::ThreeBoxes b = reports::simplePeriodTexts("Monthly Report: \t01/2016\r\n", t, frame());
    EXPECT_NE(b.text1.find("Card Sale: \t-14.50\r\nTotal Refunds: \t-14.50\r\nGross Sale: \t-12.5\r\n"
                           "Total Sale: \t-12.50\r\n"),
              std::string::npos)
        << b.text1;
}

// Only two-digit MM-DD-YYYY naming a real day is taken, with spaces around it allowed. 02-29-2016
// passes because 2016 is a leap year, but 02-29-2015 fails. Slashes, single digits, month 13,
// 11-31, path text and trailing characters are all refused.
TEST(ClosedDays, OnlyRealDatesWrittenExactly) {
    for (const char* day : {"11-14-2015", " 02-29-2016 "})
        EXPECT_TRUE(reports::readClosedDay(day)) << day;
    for (const char* bad : {"", "11/14/2015", "1-14-2015", "13-01-2015", "02-29-2015", "11-31-2015",
                            "../../etc/x", "11-14-2015x", "ab-cd-efgh"})
        EXPECT_FALSE(reports::readClosedDay(bad)) << bad;
}

} // namespace

namespace {

// The daily report window's two views of today's journal: records of other
// days and lines that cannot be read stay out, and the large window's
// captions and header differ from the small one's.
TEST(DayReport, TodaysRecordsInTheDetailedAndTheCompactView) {
    // 1/4/2016 is another day and stays out. " 1/5/2016 " counts despite its spaces. Record 4
    // stops after its total and is the one unreadable record. This leaves cash 5.94, card 5.94 -
    // 5.40 = 0.54 and gross 5.50 + 5.50 - 5.00 = 6.
    const std::string journal =
        "\r\n1/4/2016,1,Tea:2#Cash:2,2,0,0.00\r\n"
        " 1/5/2016 "
        ",2,Gyro:5.50#--------------------:0#!Ann:0#--------------------:0#Cash:5.94,5.94,0.44,0.00\r\n"
        "1/5/2016,3,Gyro:5.50#Walk-in:0#!Ann:0#Online-pay:0#Credit:5.94,5.94,0.44,0.00\r\n"
        "1/5/2016,4,Gyro:5.50#Cash:5.94,5.94\r\n"
        "1/5/2016,5,Defect:-5.00#Card:-5.40,-5.40,-0.40,0.00\r\n";
    reports::ReportFrame f = frame();
    f.phonenumber = "555-0100";
    // The small window's texts carry the phone line. The detailed view prints costs plainly
    // ("11"), while the compact view prints cents ("11.00") and sums !Ann's two sales, 5.94 + 5.94
    // = 11.88.
    reports::DayReport small = reports::buildDayReport(journal, {2016, 1, 5}, f, false);
    EXPECT_EQ(small.status.text(), "1 record could not be read and was left out");
    EXPECT_EQ(
        small.texts.detailed,
        "Corner Deli\r\n12 Main St\r\nSpringfield\r\n555-0100\r\nGyro\t2[11]\r\n!Ann\t2[Rings]\r\n"
        "Online-pay\t1[0]\r\nDefect\t1[-5.00]\r\nCash Sale: \t5.94\r\nCard Sale: \t0.54\r\n\r\n"
        "Gross Online-pay: \t5.50\r\nOnline-pay Tax: \t0.44\r\nOnline-pay: \t5.94\r\n\r\n"
        "Gross[-]Online: \t0.54\r\n\r\nTotal Refunds: \t-5.40\r\nGross Sale: \t6\r\nTotal Tax: \t0.48\r\n"
        "Total W/Tax: \t6.48\r\n\r\nT1\r\nT2\r\nT3\r\nT4T5\r\nT6\r\nT7\r\nT8");
    EXPECT_EQ(
        small.texts.compact,
        "Corner Deli\r\n12 Main St\r\nSpringfield\r\n555-0100\r\nGyro\t2[11.00]\r\n!Ann\t2[Rings]\r\n"
        "Online-pay\t1[0.00]\r\nDefect\t1[-5.00]\r\n\r\nGross Online-pay: \t5.50\r\nOnline-pay Tax: "
        "\t0.44\r\n"
        "Online-pay: \t5.94\r\n\r\nGross[-]Online: \t0.54\r\n\r\nGross Sale: \t6\r\nTotal Tax:  \t0.48\r\n"
        "Total W/tax: \t6.48\r\n\r\n-Sales by "
        "User-\r\n!Ann\t[11.88]\r\n\r\nT1\r\nT2\r\nT3\r\nT4T5\r\nT6\r\nT7\r\nT8");
    // The large window has no phone line and its own tax captions. Its compact text also has no
    // blank line between Gross[-]Online and Gross Sale.
    reports::DayReport large = reports::buildDayReport(journal, {2016, 1, 5}, f, true);
    EXPECT_TRUE(large.texts.detailed.starts_with("Corner Deli\r\n12 Main St\r\nSpringfield\r\nGyro\t2[11]"));
    EXPECT_NE(large.texts.detailed.find("Total Tax:  \t0.48\r\nTotal W/Tax\t6.48\r\n"), std::string::npos);
    EXPECT_NE(large.texts.compact.find("Gross[-]Online: \t0.54\r\nGross Sale: \t6\r\n"), std::string::npos);
}

} // namespace
