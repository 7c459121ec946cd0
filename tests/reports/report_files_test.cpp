// The reports' gathering from the day files: which records a closed day's
// report counts, and how often each line is looked over.
#include "common/files.h"
#include "day_close/day_close.h"
#include "reports/report_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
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

// A close stopped before it emptied the journal, whatever it had put in
// the day files (every block, the first only, the first cut short as it was
// written): while the journal still starts with what the close archives,
// the month's and the year's report leave out of each day file what that
// close put there, and count each sale once. What came after the close
// began counts as it always does; once the journal was emptied, or when
// the journal is not read, the day files count whole.
TEST_F(ReportFilesTest, ACloseNotCompleteIsCountedOnce) {
    const std::string soup = ",Soup:3.00#Cash:3.24,3.24,0.24,0.00";
    const std::string dayFile = "\r\n11/13/2015,11132015120000" + soup + "\r\n\r\n";
    const std::string journal =
        "\r\n11/13/2015,11132015233000" + soup + "\r\n11/14/2015,11142015000500" + soup + "\r\n";
    const pos::DateTime nextDay = date(2015, 11, 15);
    struct Case {
        const char* name;
        std::function<void()> change;
        pos::DateTime today;
        const char* total;
    };
    const std::vector<Case> cases = {
        {"every block in place", [] {}, nextDay, "9.72"},
        {"the second day file not written", [] { pos::removeFile("data/11-14-2015.txt"); }, nextDay, "9.72"},
        {"the first block cut short",
         [&] {
             pos::removeFile("data/11-14-2015.txt");
             fs::resize_file(pos::programPath("data/11-13-2015.txt"), dayFile.size() + 20);
         },
         nextDay, "9.72"},
        {"a refund filed to the first day after its block",
         [] {
             pos::appendLine("data/11-13-2015.txt",
                             "11/13/2015,11152015101010,Spilled:-5.00#Cash:-5.40,-5.40,-0.40,0.00");
         },
         nextDay, "4.32"},
        {"a sale rung after the close began",
         [&] { pos::appendLine(reports::journalFile, "11/15/2015,11152015090000" + soup); }, nextDay,
         "12.96"},
        {"the journal emptied", [] { pos::writeWhole(reports::journalFile, "\r\n"); }, nextDay, "9.72"},
        {"a later month, which reads no journal", [] {}, date(2015, 12, 1), "9.72"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder / "data");
        pos::createFolder("data");
        pos::writeWhole(reports::closedDaysFile, "11-13-2015\r\n");
        pos::writeWhole("data/11-13-2015.txt", dayFile);
        pos::writeWhole(reports::journalFile, journal);
        pos::failWrites(reports::journalFile, true);
        EXPECT_EQ(day_close::closeDay("11/14/2015", false).status, day_close::CloseResult::Failed);
        pos::failWrites(reports::journalFile, false);
        ASSERT_TRUE(pos::fileExists(day_close::closeRecordFile)) << c.name;
        c.change();

        for (const auto& [period, text] :
             {std::pair{reports::Period::Month, "11/2015"}, std::pair{reports::Period::Year, "2015"}}) {
            reports::RunStatus status;
            reports::SalesTally tally;
            reports::gatherPeriod(period, text, c.today, tally, status);
            EXPECT_EQ(reports::moneyForm(tally.totalsale), c.total) << c.name << ", " << text;
            EXPECT_EQ(status.text(), "") << c.name << ", " << text;
        }
    }
}

// A close record whose block follows a line that a hand edit or a bad disk
// ended with a bare LF: the bytes at the block's place are read with that
// line, so they are none of the block's. The month's and the year's report
// read the same before and after the start completes the close, whether
// the block's bytes stand there whole, cut short, or not at all.
TEST_F(ReportFilesTest, ABlockAfterALineWithoutCrLfCountsAlikeBeforeAndAfterTheCompletion) {
    const std::string damaged = "11/14/2015,11142015080000,Tea:2.00#Cash:2.16,2.16,0.16,0.00\n";
    const std::string journal = "11/14/2015,11142015090000,Soup:3.00#Cash:3.24,3.24,0.24,0.00\r\n"
                                "11/14/2015,11142015100000,Gyro:6.00#Card:6.48,6.48,0.48,0.00\r\n";
    const std::string block = journal + "\r\n";
    for (const size_t placed : {block.size(), size_t(20), size_t(0)}) {
        fs::remove_all(folder / "data");
        pos::createFolder("data");
        pos::writeWhole(reports::closedDaysFile, "11-14-2015\r\n");
        pos::writeWhole(reports::journalFile, journal);
        pos::writeWhole("data/11-14-2015.txt", damaged + block.substr(0, placed));
        const day_close::CloseRecord record{"11-14-2015",
                                            journal.size(),
                                            day_close::checkSum(journal),
                                            false,
                                            {{"11-14-2015", damaged.size(), block.size()}}};
        pos::writeWhole(day_close::closeRecordFile, day_close::closeRecordText(record));

        auto year = [&] {
            reports::RunStatus status;
            reports::SalesTally tally;
            reports::gatherPeriod(reports::Period::Year, "2015", date(2015, 11, 15), tally, status);
            return reports::moneyForm(tally.totalsale) + "; " + status.text();
        };
        const std::string before = year();
        const std::optional<day_close::CloseResult> completed = day_close::completeCutShortClose();
        ASSERT_TRUE(completed.has_value());
        EXPECT_EQ(completed->status, day_close::CloseResult::Closed);
        EXPECT_EQ(pos::readAll(reports::journalFile), "\r\n");
        EXPECT_EQ(year(), before) << placed << " bytes of the block in place";
    }
}

} // namespace
