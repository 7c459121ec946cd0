// The reports' gathering from the day files: which records a closed day's
// report counts, and how often each line is looked over.
#include "common/files.h"
#include "reports/report_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class ReportFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pos-reports-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        pos::setProgramFolder(folder);
        pos::createFolder("data");
    }
    void TearDown() override { fs::remove_all(folder); }

    static pos::DateTime date(int year, int month, int day) {
        pos::DateTime t;
        t.year = year;
        t.month = month;
        t.day = day;
        return t;
    }

    fs::path folder;
};

std::string sale(const std::string& date) {
    return date + ",1,Tea:3.00#Cash:3.24,3.24,0.24,0.00";
}

// A closed day's report counts the records of its own date and those whose
// date names no day (the close filed them here); records of another day and
// records that cannot be read stay out, and only counted records dated no
// day are told of.
TEST_F(ReportFilesTest, ADayCountsItsRecordsDatedNoDay) {
    struct Case {
        std::string line;
        bool counted;
        bool noDay;
    };
    const std::vector<Case> cases = {
        {sale("1/15/2016"), true, false},
        {sale(" 01/15/2016 "), true, false},
        {sale("13/45/2016"), true, true},
        {sale("2/30/2016"), true, true},
        {sale("1/15/0000"), true, true}, // no day file has year 0
        {sale(""), true, true},
        {sale("1/14/2016"), false, false},
        {"13/45/2016,1,Tea:3.00#Cash:3.24,3.24", false, false}, // cut short: left out
    };
    for (const Case& c : cases) {
        pos::writeWhole("data/01-15-2016.txt", "\r\n" + c.line + "\r\n\r\n");
        reports::RunStatus status;
        reports::SalesTally tally;
        reports::gatherDay(date(2016, 1, 15), tally, status);
        EXPECT_EQ(reports::moneyForm(tally.totalsale), c.counted ? "3.24" : "0.00") << c.line;
        EXPECT_EQ(status.countedNoDay, c.noDay ? 1 : 0) << c.line;
    }

    // The month and the day add the same.
    pos::writeWhole("data/01-15-2016.txt", "\r\n" + sale("1/15/2016") + "\r\n" + sale("13/45/2016") + "\r\n" +
                                               sale("") + "\r\n\r\n");
    pos::writeWhole(reports::closedDaysFile, "01-15-2016\r\n");
    reports::RunStatus dayStatus, monthStatus;
    reports::SalesTally day, month;
    reports::gatherDay(date(2016, 1, 15), day, dayStatus);
    reports::gatherPeriod(reports::Period::Month, "01/2016", date(2016, 2, 1), month, monthStatus);
    EXPECT_EQ(reports::moneyForm(day.totalsale), "9.72");
    EXPECT_EQ(day.totalsale, month.totalsale);
    EXPECT_EQ(dayStatus.text(), "2 records dated no day were counted in this day");
    EXPECT_EQ(monthStatus.text(), "");
    dayStatus.countedNoDay = 1;
    dayStatus.malformed = 1;
    EXPECT_EQ(dayStatus.text(),
              "1 record could not be read and was left out; 1 record dated no day was counted in this day");
}

// Each line of a file is looked over for line breaks of its own once: a
// year of records is read at the speed of reading it.
TEST_F(ReportFilesTest, EachLineIsCheckedForStrayBreaksOnce) {
    std::string text = "\r\n";
    for (int k = 0; k < 10; ++k)
        text += sale("1/15/2016") + "\r\n";
    text += "1/15/2016,9,Tea:1#Cash:abc,xyz,0,0\r\n\r\n";
    pos::writeWhole("data/01-15-2016.txt", text);
    pos::writeWhole(reports::closedDaysFile, "01-15-2016\r\n");

    reports::RunStatus status;
    reports::SalesTally tally;
    long before = order::strayBreakChecks();
    reports::gatherPeriod(reports::Period::Year, "2016", date(2017, 1, 1), tally, status);
    EXPECT_EQ(order::strayBreakChecks() - before, 13); // 11 records, 2 empty lines
    EXPECT_EQ(reports::moneyForm(tally.totalsale), "32.40");
    EXPECT_EQ(tally.malformed, 1);

    reports::SalesTally dayTally;
    before = order::strayBreakChecks();
    reports::gatherDay(date(2016, 1, 15), dayTally, status);
    EXPECT_EQ(order::strayBreakChecks() - before, 11); // empty lines are passed by
}

} // namespace
