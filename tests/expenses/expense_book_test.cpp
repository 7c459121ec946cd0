// The rules below the book screen that tables pin more plainly than
// scenarios: the month and year keys of an expense date, and the amounts the
// book stores.
#include "expenses/expense_book.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using expenses::DateKeys;

TEST(ExpenseDateKeys, OneRuleForEveryDateField) {
    struct Case {
        const char* field;
        DateKeys keys;
    };
    const Case cases[] = {
        {"1/5/2016", {"1/5/2016", "01/2016", "2016"}},
        {"12/20/2015", {"12/20/2015", "12/2015", "2015"}},
        {" 3/5/2016 ", {"3/5/2016", "03/2016", "2016"}},
        {"03/05/2016", {"03/05/2016", "03/2016", "2016"}},
        // No calendar check: a day the month lacks keeps its month.
        {"2/31/2016", {"2/31/2016", "02/2016", "2016"}},
        {"1/5/16", {"1/5/16", "01/0016", "0016"}},
        // What is no numeric m/d/y keys to itself, marked, never to a real
        // month or year.
        {"12/2016", {"12/2016", "?12/2016", "?12/2016"}},
        {"2016", {"2016", "?2016", "?2016"}},
        {"1/x/2016", {"1/x/2016", "?1/x/2016", "?1/x/2016"}},
        {"1/5/-2016", {"1/5/-2016", "?1/5/-2016", "?1/5/-2016"}},
        {"1/5/99999999999", {"1/5/99999999999", "?1/5/99999999999", "?1/5/99999999999"}},
        {"", {"", "?", "?"}},
    };
    for (const Case& c : cases) {
        const DateKeys k = expenses::dateKeys(c.field);
        EXPECT_EQ(k.day, c.keys.day) << c.field;
        EXPECT_EQ(k.month, c.keys.month) << c.field;
        EXPECT_EQ(k.year, c.keys.year) << c.field;
    }
}

TEST(ExpenseDateKeys, ReportsFindEveryRecordUnderTheKeysItsDateListed) {
    const std::string book = "\r\n2/1/2016#1#A#1\r\nsoon#2#A#2\r\n 2/9/2016#3#A#4\r\n12/2016#4#A#8\r\n";
    const expenses::DateLists lists = expenses::dateLists(book);
    const expenses::ReportHeader header;
    // A month listed twice (it comes back after another) is reported once.
    const std::set<std::string> months(lists.months.begin(), lists.months.end());
    double sum = 0;
    for (const std::string& month : months) {
        const auto report = expenses::periodReport(book, expenses::Period::Month, month, {"A"}, header);
        sum += std::stod(report.sums[0]);
    }
    EXPECT_EQ(sum, 15);
    EXPECT_EQ(lists.months, (std::vector<std::string>{"02/2016", "?soon", "02/2016", "?12/2016"}));
}

TEST(ExpenseAmounts, OnlyPlainDecimalNumbersAreStored) {
    for (const char* good : {"12.50", "0.05", "7", "00.05", "5.", ".5"})
        EXPECT_TRUE(expenses::isPlainDecimal(good)) << good;
    for (const char* bad : {"", ".", "9..25", "1.2.50", "-1.50", "1 2", "1e3", "12,5", "0.0a"})
        EXPECT_FALSE(expenses::isPlainDecimal(bad)) << bad;
}

TEST(ExpenseAmounts, TypedTextCannotAddAFieldOrARecord) {
    EXPECT_EQ(expenses::oneField("Fish#Chips\r\nDock\n"), "Fish Chips  Dock ");
    // The details are fields of their own, typed with "#" between them.
    EXPECT_EQ(expenses::vendorRecord("Bakery", "555#Mill Road\r\nRear\n"), "Bakery#555#Mill Road  Rear ");
}

TEST(ExpenseReports, ASumTooLargeToHoldIsPassedOverAndTold) {
    const std::string huge = "17" + std::string(307, '0');
    const std::string book = "1/1/2016#1#A#" + huge + "\r\n1/1/2016#2#A#" + huge + "\r\n";
    const expenses::PeriodReport year =
        expenses::periodReport(book, expenses::Period::Year, "2016", {"A"}, expenses::ReportHeader{});
    EXPECT_EQ(year.failure, "Overflow");
    EXPECT_EQ(year.sums[0], huge);
    const expenses::VendorReport vendor = expenses::vendorReport(book, "A", expenses::ReportHeader{}, "");
    EXPECT_EQ(vendor.failure, "Overflow");
    EXPECT_EQ(vendor.sum, huge);
}

} // namespace
