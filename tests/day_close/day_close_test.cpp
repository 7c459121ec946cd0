#include "common/errors.h"
#include "common/files.h"
#include "common/parked_orders.h"
#include "common/strings.h"
#include "day_close/day_close.h"
#include "support/records.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using day_close::CloseResult;

namespace {

const std::string sale1 = "11/14/2015,11142015090000,Gyro:6.55#Cash:7.07,7.07,0.52,0.00";
const std::string sale2 = "11/14/2015,11142015100000,Soda:1.50#Credit:1.62,1.62,0.12,0.00";
const std::string lateSale = "11/15/2015,11152015000500,Tea:2.00#Cash:2.16,2.16,0.16,0.00";

class DayCloseTest : public testing::Test {
  protected:
    void SetUp() override {
        // In memory when the system has it: a close flushes some hundred files.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "pos-dayclose-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        pos::setProgramFolder(folder);
        pos::createFolder("data");
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string file(const std::string& name) { return pos::readAllOrEmpty(name); }
    static void journal(const std::string& text) { pos::writeWhole(day_close::journalFile, text); }

    fs::path folder;
};

} // namespace

// One date: exactly the bytes the day file has always had.
TEST_F(DayCloseTest, ArchivesAJournalOfOneDateAsItStands) {
    pos::writeWhole("data/11-14-2015.txt", "\r\nolder\r\n\r\n");
    pos::writeWhole("data/opentablefile0.txt", "parked\r\n");
    pos::writeWhole("data/opentablefile5.txt", "parked\r\n");
    const std::string text = "\r\n" + sale1 + "\r\n" + sale2 + "\r\n";
    journal(text);

    const CloseResult r = day_close::closeDay(" 11/14/2015 ", true);

    EXPECT_EQ(r.status, CloseResult::Closed);
    EXPECT_TRUE(r.failures.empty());
    EXPECT_EQ(file("data/11-14-2015.txt"), "\r\nolder\r\n\r\n" + text + "\r\n");
    EXPECT_EQ(file("data/data_dates.txt"), "11-14-2015\r\n");
    EXPECT_EQ(file(day_close::journalFile), "\r\n");
    for (int slot = 1; slot <= 137; ++slot)
        EXPECT_EQ(file(day_close::openOrderFilePath(slot)), "\r\n") << slot;
    EXPECT_EQ(file("data/opentablefile0.txt"), "parked\r\n");
    EXPECT_FALSE(pos::fileExists("data/opentablefile138.txt"));

    // A second close of the same date adds a second block and lists it again.
    journal("\r\n" + sale1 + "x\r\n");
    day_close::closeDay("11/14/2015", false);
    EXPECT_EQ(file("data/11-14-2015.txt"),
              "\r\nolder\r\n\r\n" + text + "\r\n" + "\r\n" + sale1 + "x\r\n\r\n");
    EXPECT_EQ(file("data/data_dates.txt"), "11-14-2015\r\n11-14-2015\r\n");
}

// A journal spanning midnight: each record in the file of its own date, the
// dates listed oldest first so that the last line is the newest day.
TEST_F(DayCloseTest, EachRecordGoesToTheDayOfItsDate) {
    journal("\r\n" + sale1 + "\r\n   \r\n" + lateSale + "\r\n" + sale2 + "\r\n");
    const CloseResult r = day_close::closeDay("11/14/2015", false);

    EXPECT_EQ(r.status, CloseResult::Closed);
    EXPECT_EQ(r.dates, (std::vector<std::string>{"11-14-2015", "11-15-2015"}));
    EXPECT_EQ(file("data/11-14-2015.txt"), sale1 + "\r\n" + sale2 + "\r\n\r\n");
    EXPECT_EQ(file("data/11-15-2015.txt"), lateSale + "\r\n\r\n");
    EXPECT_EQ(file("data/data_dates.txt"), "11-14-2015\r\n11-15-2015\r\n");
    EXPECT_EQ(file(day_close::journalFile), "\r\n");
    EXPECT_FALSE(pos::fileExists("data/opentablefile1.txt"));
}

// A record whose date names no day of the calendar never stops the close:
// it is filed with the day closed (the newest date that names a day, or
// today), the others go to their own days, and the user is told once.
TEST_F(DayCloseTest, ARecordDatedNoDayIsFiledWithTheDayClosed) {
    for (const char* bad : {"11/14/0000", "13/14/2015", "2/30/2015", "14.11.2015", ""}) {
        const std::string odd = std::string(bad) + ",1,x:1#Cash:1,1,0,0.00";
        struct Case {
            std::string journal, newestDate, dayFile, otherFile;
        };
        const std::vector<Case> cases = {
            // Oldest, and newest: the close takes the newest date that reads.
            {odd + "\r\n" + lateSale + "\r\n" + sale1 + "\r\n", "11/14/2015", "11-14-2015", "11-15-2015"},
            {sale1 + "\r\n" + lateSale + "\r\n" + odd + "\r\n", bad, "11-15-2015", "11-14-2015"},
            // Nothing reads: today's date.
            {odd + "\r\n", bad, "11-16-2015", ""},
        };
        for (const Case& c : cases) {
            journal(c.journal);
            const CloseResult r = day_close::closeDay(c.newestDate, false, "11/16/2015");
            const std::string label = std::string(bad) + " | " + c.journal;
            EXPECT_EQ(r.status, CloseResult::Closed) << label;
            EXPECT_EQ(r.alert, "Day close: a record dated '" + std::string(bad) +
                                   "', which is no day, was filed in data\\" + c.dayFile + ".txt")
                << label;
            EXPECT_EQ(file(day_close::journalFile), "\r\n") << label;
            // Every record is in a day file exactly once.
            std::string archived = file("data/" + c.dayFile + ".txt");
            if (!c.otherFile.empty()) archived += file("data/" + c.otherFile + ".txt");
            for (const std::string& line : pos::splitLines(c.journal))
                if (!line.empty()) {
                    EXPECT_EQ(pos::split(archived, line).size(), 2u) << line << " | " << label;
                }
            EXPECT_NE(file("data/" + c.dayFile + ".txt").find(odd), std::string::npos) << label;
            fs::remove_all(folder / "data");
            pos::createFolder("data");
        }
    }

    // Several are told in one line.
    journal("0/0/0000,1,x\r\n" + sale1 + "\r\n11/31/2015,2,y\r\n");
    EXPECT_EQ(day_close::closeDay("11/31/2015", false).alert,
              "Day close: 2 records dated no day ('0/0/0000' and '11/31/2015') were filed in "
              "data\\11-14-2015.txt");
}

TEST_F(DayCloseTest, ADayFileThatCannotBeWrittenChangesNothingElse) {
    const std::string text = sale1 + "\r\n" + lateSale + "\r\n";
    journal(text);
    pos::writeWhole("data/opentablefile3.txt", "parked\r\n");
    pos::failWrites("data/11-15-2015.txt", true);

    const CloseResult r = day_close::closeDay("11/15/2015", true);

    EXPECT_EQ(r.status, CloseResult::Failed);
    EXPECT_EQ(r.alert, "Day close failed: could not write data\\11-15-2015.txt (Disk full)");
    EXPECT_EQ(r.failures.back(), r.alert);
    EXPECT_EQ(file(day_close::journalFile), text);
    EXPECT_FALSE(pos::fileExists(day_close::datesFile));
    EXPECT_EQ(file("data/opentablefile3.txt"), "parked\r\n");
    // The earlier date went in already; the retry adds only what is missing.
    EXPECT_EQ(file("data/11-14-2015.txt"), sale1 + "\r\n\r\n");

    pos::failWrites("data/11-15-2015.txt", false);
    const CloseResult retry = day_close::closeDay("11/15/2015", true);
    EXPECT_EQ(retry.status, CloseResult::Closed);
    EXPECT_EQ(file("data/11-14-2015.txt"), sale1 + "\r\n\r\n");
    EXPECT_EQ(file("data/11-15-2015.txt"), lateSale + "\r\n\r\n");
    EXPECT_EQ(file(day_close::datesFile), "11-14-2015\r\n11-15-2015\r\n");
    EXPECT_EQ(file("data/opentablefile3.txt"), "\r\n");
}

// A refund filed to a closed day between a failed close and its retry goes
// where that close's block was to begin: the retry puts the block after the
// refund and first records the place it moved to, so that a retry that
// fails again, and the one after it, finds the block there and never writes
// it twice.
TEST_F(DayCloseTest, ABlockPutAfterARefundIsRecordedWhereItWent) {
    const std::string older = "\r\n" + sale1 + "\r\n\r\n";
    const std::string refund = "11/14/2015,11152015101010,Spilled:-5.00#Cash:-5.40,-5.40,-0.40,0.00";
    pos::writeWhole("data/11-14-2015.txt", older);
    journal(sale2 + "\r\n" + lateSale + "\r\n");
    pos::failWrites("data/11-14-2015.txt", true);
    EXPECT_EQ(day_close::closeDay("11/15/2015", false).status, CloseResult::Failed);
    pos::failWrites("data/11-14-2015.txt", false);

    pos::appendLine("data/11-14-2015.txt", refund);
    pos::failWrites("data/11-15-2015.txt", true);
    EXPECT_EQ(day_close::closeDay("11/15/2015", false).status, CloseResult::Failed);
    const std::optional<day_close::CloseRecord> record =
        day_close::readCloseRecord(file(day_close::closeRecordFile));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->parts[0].at, older.size() + refund.size() + 2);
    EXPECT_EQ(day_close::closeDay("11/15/2015", false).status, CloseResult::Failed);
    pos::failWrites("data/11-15-2015.txt", false);

    EXPECT_EQ(day_close::closeDay("11/15/2015", false).status, CloseResult::Closed);
    EXPECT_EQ(records::recordsOf(file("data/11-14-2015.txt")),
              (std::vector<std::string>{sale1, refund, sale2}));
    EXPECT_EQ(records::recordsOf(file("data/11-15-2015.txt")), std::vector<std::string>{lateSale});
    EXPECT_TRUE(records::recordsOf(file(day_close::journalFile)).empty());
}

// The reports find a day file by the list of closed days only: a close
// whose dates cannot be listed is not complete. It keeps the journal and
// its record, whose completion, at a start or the next close, lists them.
TEST_F(DayCloseTest, ADateListThatCannotBeWrittenKeepsTheCloseOpen) {
    journal(sale1 + "\r\n");
    pos::failWrites(day_close::datesFile, true);
    const CloseResult r = day_close::closeDay("11/14/2015", false);
    EXPECT_EQ(r.status, CloseResult::Failed);
    EXPECT_EQ(r.failures, std::vector<std::string>{"Day close failed: could not list the date in "
                                                   "data\\data_dates.txt (Disk full)"});
    EXPECT_EQ(r.alert, r.failures[0]);
    EXPECT_EQ(file(day_close::journalFile), sale1 + "\r\n");
    EXPECT_EQ(file("data/11-14-2015.txt"), sale1 + "\r\n\r\n");
    EXPECT_TRUE(pos::fileExists(day_close::closeRecordFile));

    // A start while the disk still fails completes nothing.
    const std::optional<CloseResult> atStart = day_close::completeCutShortClose();
    ASSERT_TRUE(atStart.has_value());
    EXPECT_EQ(atStart->status, CloseResult::Failed);
    EXPECT_EQ(file(day_close::journalFile), sale1 + "\r\n");
    pos::failWrites(day_close::datesFile, false);

    EXPECT_EQ(day_close::completeCutShortClose()->status, CloseResult::Closed);
    EXPECT_EQ(file(day_close::datesFile), "11-14-2015\r\n");
    EXPECT_EQ(file(day_close::journalFile), "\r\n");
    EXPECT_EQ(file("data/11-14-2015.txt"), sale1 + "\r\n\r\n");
    EXPECT_FALSE(pos::fileExists(day_close::closeRecordFile));
}

// The close record of the previous version is the same: one it left with
// its day file written and its date unlisted (a list that could not be
// written did not stop that version's close) completes with the date
// listed, whether or not it had emptied the journal.
TEST_F(DayCloseTest, ARecordOfThePreviousVersionListsItsDates) {
    for (const bool emptied : {false, true}) {
        fs::remove_all(folder / "data");
        pos::createFolder("data");
        const std::string text = sale1 + "\r\n";
        const day_close::CloseRecord record{"11-14-2015",
                                            text.size(),
                                            day_close::checkSum(text),
                                            false,
                                            {{"11-14-2015", 0, text.size() + 2}}};
        pos::writeWhole(day_close::closeRecordFile, "dayclose,11-14-2015," + std::to_string(text.size()) +
                                                        "," + pos::hexText(record.journalSum, 16) + ",0\r\n" +
                                                        "11-14-2015,0," + std::to_string(text.size() + 2) +
                                                        "\r\nend\r\n");
        ASSERT_EQ(day_close::readCloseRecord(file(day_close::closeRecordFile)), record);
        pos::writeWhole("data/11-14-2015.txt", text + "\r\n");
        pos::writeWhole(day_close::datesFile, "11-13-2015\r\n");
        journal(emptied ? "\r\n" : text);

        const std::optional<CloseResult> r = day_close::completeCutShortClose();
        ASSERT_TRUE(r.has_value()) << emptied;
        EXPECT_EQ(r->status, CloseResult::Closed) << emptied;
        EXPECT_EQ(file(day_close::datesFile), "11-13-2015\r\n11-14-2015\r\n") << emptied;
        EXPECT_EQ(file(day_close::journalFile), "\r\n") << emptied;
        EXPECT_EQ(file("data/11-14-2015.txt"), text + "\r\n") << emptied;
        EXPECT_FALSE(pos::fileExists(day_close::closeRecordFile)) << emptied;
    }
}

// A sale completed while the close runs (here: as soon as the close has
// written its first byte) stays in the new journal.
TEST_F(DayCloseTest, ASaleDuringTheCloseStaysInTheNewJournal) {
    journal(sale1 + "\r\n");
    bool sold = false;
    pos::setFileOperationHook([&](long, pos::FileOperation, const fs::path&) {
        if (sold) return;
        sold = true;
        pos::appendLine(day_close::journalFile, lateSale);
    });
    const CloseResult r = day_close::closeDay("11/14/2015", false);
    pos::setFileOperationHook({});
    EXPECT_EQ(r.status, CloseResult::Closed);
    EXPECT_EQ(file("data/11-14-2015.txt"), sale1 + "\r\n\r\n");
    EXPECT_EQ(file(day_close::journalFile), "\r\n" + lateSale + "\r\n");
}

TEST_F(DayCloseTest, AJournalThatCannotBeEmptiedIsRetriedWithoutDoubling) {
    journal(sale1 + "\r\n");
    pos::failWrites(day_close::journalFile, true);
    const CloseResult r = day_close::closeDay("11/14/2015", false);
    pos::failWrites(day_close::journalFile, false);
    EXPECT_EQ(r.status, CloseResult::Failed);
    EXPECT_EQ(r.failures.back(), "Day close failed: could not empty data\\mytodaydata.txt (Disk full)");
    EXPECT_EQ(r.alert, r.failures.back());
    EXPECT_EQ(file(day_close::journalFile), sale1 + "\r\n");

    EXPECT_EQ(day_close::closeDay("11/14/2015", false).status, CloseResult::Closed);
    EXPECT_EQ(file("data/11-14-2015.txt"), sale1 + "\r\n\r\n");
    EXPECT_EQ(file(day_close::datesFile), "11-14-2015\r\n");
    EXPECT_EQ(file(day_close::journalFile), "\r\n");
}

// A sale the same as the last one archived (same items, tender and second,
// rung just after a close of the same date) is a sale of its own: a start
// leaves it in the journal and the next close archives it.
TEST_F(DayCloseTest, ASaleLikeTheLastArchivedIsArchivedToo) {
    struct Case {
        std::string journal, dayFile14, dayFile15;
    };
    const std::string archived = "\r\n" + sale1 + "\r\n\r\n";
    const std::vector<Case> cases = {
        {"\r\n" + sale1 + "\r\n", archived + "\r\n" + sale1 + "\r\n\r\n", ""},
        {"\r\n" + sale1 + "\r\n" + sale2 + "\r\n" + lateSale + "\r\n",
         archived + sale1 + "\r\n" + sale2 + "\r\n\r\n", lateSale + "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        pos::writeWhole("data/11-14-2015.txt", archived);
        pos::appendLine(day_close::datesFile, "11-14-2015");
        journal(c.journal);

        EXPECT_FALSE(day_close::completeCutShortClose().has_value()) << c.journal;
        EXPECT_EQ(file(day_close::journalFile), c.journal);
        EXPECT_EQ(day_close::closeDay("11/14/2015", false).status, CloseResult::Closed) << c.journal;
        EXPECT_EQ(file("data/11-14-2015.txt"), c.dayFile14) << c.journal;
        EXPECT_EQ(file("data/11-15-2015.txt"), c.dayFile15) << c.journal;
        EXPECT_EQ(file(day_close::journalFile), "\r\n");
        fs::remove_all(folder / "data");
        pos::createFolder("data");
    }
}

// The open-order files end with one empty line each, at no needless write:
// a missing one is created in place (no temporary file, the folder flushed
// once), one that holds its empty line is not touched.
TEST_F(DayCloseTest, OpenOrderFilesAreWrittenOnlyWhenNeeded) {
    struct Counts {
        int renames = 0, folderFlushes = 0, slotOperations = 0;
    };
    auto close = [&](const std::string& date) {
        journal(date + ",1,Tea:1#Cash:1,1,0,0.00\r\n");
        Counts n;
        pos::setFileOperationHook([&](long, pos::FileOperation op, const fs::path& file) {
            if (op == pos::FileOperation::Rename) ++n.renames;
            if (op == pos::FileOperation::Flush && fs::is_directory(file)) ++n.folderFlushes;
            if (file.filename().string().starts_with("opentablefile")) ++n.slotOperations;
        });
        EXPECT_EQ(day_close::closeDay(date, true).status, CloseResult::Closed);
        pos::setFileOperationHook({});
        return n;
    };

    pos::writeWhole("data/opentablefile5.txt", "parked\r\n");
    const Counts first = close("11/14/2015");
    EXPECT_EQ(first.renames, 3); // the close record, the journal and slot 5
    EXPECT_EQ(first.slotOperations, 136 * 2 + 1);
    // The close record, day file, dates, slots created, slot 5, journal.
    EXPECT_EQ(first.folderFlushes, 6);
    for (int slot = 1; slot <= 137; ++slot)
        EXPECT_EQ(file(day_close::openOrderFilePath(slot)), "\r\n") << slot;

    const Counts second = close("11/15/2015");
    EXPECT_EQ(second.renames, 2);
    EXPECT_EQ(second.slotOperations, 0);
}

namespace {

// A record of an order parked on a slot, as the open-orders screen writes it.
std::string parkingRecord(const std::string& number, const std::string& item) {
    pos::Parking p;
    p.lines = {{item, "8.99", "0.00", "0.08"}};
    p.due = "9.71";
    p.tax = "0.72";
    p.orderNumber = number;
    return "0/0/0000," + number + "," + item + ":8.99#Cash:0,0,0,0.00,6," + pos::parkingField(p) + ",,,";
}

} // namespace

// A close stopped at any of its writes (each write failing in turn, as when
// the program is ended there) is completed from its record, at the next
// start or by the next close, whatever the texts: the journal spans two
// dates and starts with a sale the same as the last one archived. Every
// record ends in the day file of its date as often as it was sold, the
// dates are listed, the journal and the record are gone, and the order
// parked on slot 3 is never lost.
TEST_F(DayCloseTest, ACloseCutShortIsCompletedFromItsRecord) {
    const std::string archived = "\r\n" + sale1 + "\r\n\r\n";
    const std::string text = "\r\n" + sale1 + "\r\n" + lateSale + "\r\n" + sale2 + "\r\n";
    const std::string lateSale2 = "11/15/2015,11152015000900,Tea:2.00#Cash:2.16,2.16,0.16,0.00";
    const std::string parked = "\r\n" + parkingRecord("11142015140509", "Chicken Wrap") + "\r\n";
    long stops = 0;
    for (const bool atStart : {true, false}) {
        for (long n = 1;; ++n) {
            const std::string where = (atStart ? "start, " : "close, ") + std::to_string(n);
            fs::remove_all(folder / "data");
            pos::createFolder("data");
            pos::writeWhole("data/11-14-2015.txt", archived);
            pos::writeWhole(day_close::datesFile, "11-14-2015\r\n");
            pos::writeWhole("data/opentablefile3.txt", parked);
            pos::writeWhole("data/opentablefile4.txt", "parked\r\n");
            journal(text);

            bool stopped = false;
            pos::setFileOperationHook([&](long count, pos::FileOperation, const fs::path&) {
                if (count != n) return;
                stopped = true;
                throw pos::RuntimeError("Stopped");
            });
            const CloseResult first = day_close::closeDay("11/15/2015", true);
            pos::setFileOperationHook({});
            if (!stopped) {
                EXPECT_EQ(first.status, CloseResult::Closed);
                break;
            }
            ++stops;

            if (atStart) {
                const bool recorded =
                    day_close::readCloseRecord(file(day_close::closeRecordFile)).has_value();
                const std::optional<CloseResult> r = day_close::completeCutShortClose();
                EXPECT_EQ(r.has_value(), recorded) << where;
                if (r) {
                    EXPECT_EQ(r->status, CloseResult::Closed) << where;
                }
                // Completed or untouched: no record both in the journal and
                // in a day file.
                const std::vector<std::string> left = records::recordsOf(file(day_close::journalFile));
                EXPECT_TRUE(left.empty() || file(day_close::journalFile) == text) << where;
                if (!left.empty()) {
                    EXPECT_EQ(file("data/11-14-2015.txt"), archived) << where;
                    EXPECT_EQ(file("data/11-15-2015.txt"), "") << where;
                }
            }
            // The program goes on: one more sale, and the next close.
            pos::appendLine(day_close::journalFile, lateSale2);
            EXPECT_EQ(day_close::closeDay("11/15/2015", true).status, CloseResult::Closed) << where;

            EXPECT_EQ(records::recordsOf(file("data/11-14-2015.txt")),
                      (std::vector<std::string>{sale1, sale1, sale2}))
                << where;
            EXPECT_EQ(records::recordsOf(file("data/11-15-2015.txt")),
                      (std::vector<std::string>{lateSale, lateSale2}))
                << where;
            EXPECT_TRUE(records::recordsOf(file(day_close::journalFile)).empty()) << where;
            EXPECT_FALSE(pos::fileExists(day_close::closeRecordFile) &&
                         day_close::readCloseRecord(file(day_close::closeRecordFile)))
                << where;
            const std::string dates = file(day_close::datesFile);
            EXPECT_TRUE(dates.starts_with("11-14-2015\r\n")) << where << dates;
            EXPECT_NE(dates.find("11-15-2015\r\n"), std::string::npos) << where << dates;
            EXPECT_EQ(file("data/opentablefile3.txt"), parked) << where;
        }
    }
    EXPECT_GT(stops, 2 * 8);
}

// With no close record there is no close cut short: the start reads
// nothing, whatever the journal and the day files hold.
TEST_F(DayCloseTest, NoCloseRecordNoCloseToComplete) {
    pos::writeWhole("data/11-14-2015.txt", "\r\n" + sale1 + "\r\n" + sale2 + "\r\n\r\n");
    journal("\r\n" + sale1 + "\r\n" + sale2 + "\r\n");
    int reads = 0;
    pos::setFileReadHook([&](const fs::path&) { ++reads; });
    EXPECT_FALSE(day_close::completeCutShortClose().has_value());
    pos::setFileReadHook({});
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(file(day_close::journalFile), "\r\n" + sale1 + "\r\n" + sale2 + "\r\n");
}

// The record reads back as written; anything else, a record cut short or
// edited included, reads as nothing.
TEST_F(DayCloseTest, TheCloseRecordReadsBackOrAsNothing) {
    const day_close::CloseRecord record{
        "11-14-2015", 1234, 0x0123456789abcdefull, true, {{"11-13-2015", 0, 80}, {"11-14-2015", 4567, 1154}}};
    const std::string text = day_close::closeRecordText(record);
    EXPECT_EQ(text,
              "dayclose,11-14-2015,1234,0123456789abcdef,1\r\n11-13-2015,0,80\r\n11-14-2015,4567,1154\r\n"
              "end\r\n");
    EXPECT_EQ(day_close::readCloseRecord(text), record);
    for (size_t cut = 0; cut < text.size(); ++cut)
        EXPECT_FALSE(day_close::readCloseRecord(text.substr(0, cut)).has_value()) << cut;
    for (const std::string& bad : std::vector<std::string>{
             "",
             "dayclose,11-14-2015,1234,0123456789abcdef,1\r\n11-13-2015,0,80\r\nend\r\nmore\r\n",
             "dayclose,11-31-2015,1234,0123456789abcdef,1\r\nend\r\n", // no such day
             "dayclose,11-14-2015,-1,0123456789abcdef,1\r\nend\r\n",
             "dayclose,11-14-2015,01234,0123456789abcdef,1\r\nend\r\n",
             "dayclose,11-14-2015,1234,0123456789ABCDEF,1\r\nend\r\n",
             "dayclose,11-14-2015,1234,0123456789abcdef,2\r\nend\r\n",
             "dayclose,11-14-2015,1234999999999999999999,0123456789abcdef,1\r\nend\r\n",
             "dayclose,11-14-2015,1234,0123456789abcdef,1\r\n11-13-2015,0\r\nend\r\n",
             "dayclose,11-14-2015,1234,0123456789abcdef,1\r\n../x,0,80\r\nend\r\n",
         })
        EXPECT_FALSE(day_close::readCloseRecord(bad).has_value()) << bad;
    EXPECT_EQ(day_close::checkSum(""), 0xcbf29ce484222325ull);
    EXPECT_NE(day_close::checkSum("\r\n" + sale1), day_close::checkSum("\r\n" + sale2));
}

// At the close a slot keeps exactly the records that carry the parking of
// the order still parked on it; anything else in its file goes.
TEST_F(DayCloseTest, AParkedOrderKeepsItsRecordsAtTheClose) {
    const std::string first = parkingRecord("11142015140509", "Chicken Wrap");
    const std::string added = parkingRecord("11142015142000", "Soda");
    struct Case {
        std::string before, after;
    };
    const std::vector<Case> cases = {
        {"\r\n" + first + "\r\n" + added + "\r\n", "\r\n" + first + "\r\n" + added + "\r\n"},
        {first + "\r\n", "\r\n" + first + "\r\n"},
        {"\r\n" + first + "\r\nparked\r\n11/14/2015,1,Tea:1#Cash:1,1,0,0.00,6,,,\r\n" + added,
         "\r\n" + first + "\r\n"},                                     // the last cut short as it was written
        {"\r\n" + first.substr(0, first.size() - 8) + "\r\n", "\r\n"}, // its parking cut short
        {"parked\r\n", "\r\n"},
        {"", "\r\n"},
        {"\r\n", "\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pos::openOrderFileAfterClose(c.before), c.after) << c.before;

    // The close itself: slot 5 keeps its order, slot 6 is emptied, and a
    // slot file that cannot be read is left as it is and named.
    pos::writeWhole("data/opentablefile5.txt", cases[0].before);
    pos::writeWhole("data/opentablefile6.txt", "parked\r\n");
    pos::writeWhole("data/opentablefile7.txt", cases[0].before);
    pos::failReads("data/opentablefile7.txt", true);
    journal(sale1 + "\r\n");
    const CloseResult r = day_close::closeDay("11/14/2015", true);
    pos::failReads("data/opentablefile7.txt", false);
    EXPECT_EQ(r.status, CloseResult::Closed);
    EXPECT_EQ(r.alert, "Day close: could not empty data\\opentablefile7.txt (Permission denied)");
    EXPECT_EQ(file("data/opentablefile5.txt"), cases[0].after);
    EXPECT_EQ(file("data/opentablefile6.txt"), "\r\n");
    EXPECT_EQ(file("data/opentablefile7.txt"), cases[0].before);
}

// A record whose parking is written whole but does not read (a figure beyond
// the bounds, totals other than its lines ring, a line count that differs)
// holds an order no tile shows: the close keeps it where it is and names
// its file in the one message box, rather than delete it without a word.
// A parking cut short as it was written is no parking and goes as before.
TEST_F(DayCloseTest, AParkingThatDoesNotReadIsKeptAndNamed) {
    const std::string parked = parkingRecord("11142015140509", "Chicken Wrap");
    auto withField = [](const std::string& field) {
        return "0/0/0000,11142015141000,Soda:1.5#Cash:0,0,0,0.00,6," + field + ",,,";
    };
    const std::string beyond =
        withField("parked;11142015141000;1.62;0.12;0.00;;1;Soda|123456789|0.00|0.08;end");
    const std::string otherTotals =
        withField("parked;11142015141000;1.62;0.12;0.00;;1;Soda|9999999.99|0.00|0.08;end");
    const std::string badRate = withField("parked;11142015141000;1.62;0.12;0.00;;1;Soda|1.50|0.00|1.5;end");
    const std::string otherCount =
        withField("parked;11142015141000;1.62;0.12;0.00;;2;Soda|1.50|0.00|0.08;end");
    const std::string cutShort = withField("parked;11142015141000;1.62;0.12;0.00;;1;Soda|1.50|0.0");
    struct Case {
        std::string before, after;
        int unreadable;
    };
    const std::vector<Case> cases = {
        {"\r\n" + beyond + "\r\n", "\r\n" + beyond + "\r\n", 1},
        {"\r\n" + parked + "\r\n" + otherTotals + "\r\n" + badRate + "\r\n",
         "\r\n" + parked + "\r\n" + otherTotals + "\r\n" + badRate + "\r\n", 2},
        {otherCount + "\r\n" + parked + "\r\n", "\r\n" + otherCount + "\r\n" + parked + "\r\n", 1},
        {"\r\n" + cutShort + "\r\n" + parked + "\r\n", "\r\n" + parked + "\r\n", 0},
        {"\r\n" + parked + "\r\n" + beyond, "\r\n" + parked + "\r\n", 0}, // the last line cut short
    };
    for (const Case& c : cases) {
        int unreadable = 0;
        EXPECT_EQ(pos::openOrderFileAfterClose(c.before, &unreadable), c.after) << c.before;
        EXPECT_EQ(unreadable, c.unreadable) << c.before;
    }

    // The close: one file named alone, then two, then many, each line of
    // the one message box after the others.
    journal(sale1 + "\r\n");
    pos::writeWhole("data/opentablefile9.txt", cases[0].before);
    CloseResult r = day_close::closeDay("11/14/2015", true);
    EXPECT_EQ(r.status, CloseResult::Closed);
    EXPECT_EQ(r.alert, "Day close: kept parked orders that could not be read in data\\opentablefile9.txt");
    EXPECT_EQ(file("data/opentablefile9.txt"), cases[0].after);

    journal(sale2 + "\r\n");
    pos::writeWhole("data/opentablefile12.txt", cases[1].before);
    pos::writeWhole("data/opentablefile13.txt", "parked\r\n");
    r = day_close::closeDay("11/14/2015", true);
    EXPECT_EQ(r.alert, "Day close: kept parked orders that could not be read in data\\opentablefile9.txt and "
                       "data\\opentablefile12.txt");
    EXPECT_EQ(file("data/opentablefile12.txt"), cases[1].after);
    EXPECT_EQ(file("data/opentablefile13.txt"), "\r\n");

    journal(lateSale + "\r\n");
    pos::writeWhole("data/opentablefile20.txt", cases[2].before);
    pos::writeWhole("data/opentablefile21.txt", cases[3].before);
    pos::failReads("data/opentablefile22.txt", true);
    pos::writeWhole("data/opentablefile22.txt", cases[0].before);
    r = day_close::closeDay("11/15/2015", true);
    pos::failReads("data/opentablefile22.txt", false);
    EXPECT_EQ(r.alert,
              "Day close: could not empty data\\opentablefile22.txt (Permission denied)\r\n"
              "Day close: kept parked orders that could not be read in data\\opentablefile9.txt and 2 more "
              "open-order files");
    EXPECT_EQ(file("data/opentablefile20.txt"), cases[2].after);
    EXPECT_EQ(file("data/opentablefile21.txt"), cases[3].after);
}

TEST_F(DayCloseTest, SummaryTexts) {
    day_close::DaySums sums;
    day_close::addToSums(sums, "d,1,x:10.50#Cash:10.50,10.50,0.50,0.00");
    day_close::addToSums(sums, "d,2,x:-5.25#Cash:-5.25,-5.25,-0.25,0.00");
    day_close::addToSums(sums, "d,3,x:1#Cash:1,abc,0.00,0.00"); // adds nothing, still numbered
    EXPECT_EQ(sums.unreadable, 1);
    EXPECT_EQ(sums.receipts, 3);

    day_close::SummaryInputs in;
    in.header = {"Deli", "1 Main St", "Town", "555"};
    in.date = "11/14/2015";
    in.time = "02:05 PM";
    in.noSales = "1";
    in.voids = "2";
    in.rings = "x";
    in.footer = {"a", "b", "c", "d", "e", "f", "g", "h"};
    const day_close::SummaryTexts t = day_close::summaryTexts(sums, in);
    EXPECT_EQ(t.plain,
              "Deli\r\n1 Main St\r\nTown\r\n555\r\nDaily Report: \t11/14/2015\r\nTime:         \t02:05 PM\r\n"
              "\r\nNoSale Count: \t1\r\nVoids Count: \t2\r\nRing Count: \tx\r\n\r\nGross Sale: \t5.00\r\n"
              "Total Tax: \t0.25\r\nTotal W/Tax: \t5.25\r\n\r\na\r\nb\r\nc\r\nde\r\nf\r\ng\r\nh");
    EXPECT_EQ(t.withRefunds,
              "Deli\r\n1 Main St\r\nTown\r\n555\r\nDaily Report: \t11/14/2015\r\nTime: \t02:05 PM\r\n"
              "\r\nNoSale Count: \t1\r\nVoids Count: \t2\r\nRing Count: \tx\r\n\r\nTotal Refunds: \t-5.25\r\n"
              "Gross Sale: \t5\r\nTotal Tax: \t0.25\r\nTotal W/Tax: "
              "\t5.25\r\n\r\na\r\nb\r\nc\r\nde\r\nf\r\ng\r\nh");

    // Many cents leave no residue.
    day_close::DaySums many;
    for (int k = 0; k < 1000; ++k)
        day_close::addToSums(many, "d,1,x:0.09#Cash:0.10,0.10,0.01,0.00");
    const day_close::SummaryTexts m = day_close::summaryTexts(many, in);
    EXPECT_NE(m.withRefunds.find("Gross Sale: \t90\r\n"), std::string::npos);
    EXPECT_NE(m.plain.find("Total W/Tax: \t100.00\r\n"), std::string::npos);
}

// A 23-column line.
std::string pad(const std::string& left, const std::string& right) {
    return left + std::string(23 - left.size() - right.size(), ' ') + right;
}

std::vector<std::string> fieldsOf(const std::string& record) {
    return pos::split(record, ",");
}

TEST_F(DayCloseTest, ReceiptCopies) {
    struct Case {
        std::string record;
        std::vector<std::string> lines;
        std::vector<std::string> failures;
    };
    const std::string head13 = "Receipt#: 1152016090507";
    const std::string mask13 = "1/15/2016 Time:09:05:07";
    const std::vector<Case> cases = {
        {"11/14/2015,10312015075850,Chicken Gyro:6.55#Lamb Souvlaki Gyro:7.25#Cash:14.96,14.96,1.16,0.00",
         {"Receipt#: 10312015075850", "10/31/2015 Time:07:58:50", "", pad("Chicken Gyro", "6.55"),
          pad("Lamb Souvlaki Gyro", "7.25"), "", pad("Cash", "14.96"), "", pad("Total:", "14.96"),
          pad("Tax:", "1.16"), pad("Change:", "0.00")},
         {}},
        // 12 digits; two tenders; a line of exactly 23 columns and one of 24,
        // written whole.
        {"1/5/2016,152016090507,Exactly twenty-three:1.5#Twenty-four columns!!:1.5#Cash:5~Credit:4.00,9,0,0",
         {"Receipt#: 152016090507", "/15/2016 Time:09:05:07", "", "Exactly twenty-three1.5",
          "Twenty-four columns!! 1.5", "", pad("Cash", "5.00"), pad("Credit", "4.00"), "",
          pad("Total:", "9.00"), pad("Tax:", "0.00"), pad("Change:", "0.00")},
         {}},
        // Accented names take a column a letter, held in the code page or in UTF-8.
        {"1/15/2016,1152016090507,Caf\xE9 cr\xE8me:3.50#Caf\xC3\xA9 cr\xC3\xA8me:3.50#Cash:7.00,7.00,0,0",
         {head13, mask13, "", "Caf\xE9 cr\xE8me         3.50", "Caf\xC3\xA9 cr\xC3\xA8me         3.50", "",
          pad("Cash", "7.00"), "", pad("Total:", "7.00"), pad("Tax:", "0.00"), pad("Change:", "0.00")},
         {}},
        // 13 digits; five tenders show three; lower-case cash is a line.
        {"1/15/2016,1152016090507,cash:1#Cash:1~Credit:2~Cash:3~Credit:4~Cash:5,15,0,0.00",
         {head13, mask13, "", pad("cash", "1"), "", pad("Cash", "1.00"), pad("Credit", "2.00"),
          pad("Cash", "3.00"), "", pad("Total:", "15.00"), pad("Tax:", "0.00"), pad("Change:", "0.00")},
         {}},
        // A card refund: every entry is a line.
        {"1/15/2016,1152016090507,Spilled:-5#Card:-5.40,-5.40,-0.40,0.00",
         {head13, mask13, "", pad("Spilled", "-5"), pad("Card", "-5.40"), "", "", pad("Total:", "-5.40"),
          pad("Tax:", "-0.40"), pad("Change:", "0.00")},
         {}},
        // No items and no change field.
        {"1/15/2016,1152016090507,,3,0",
         {head13, mask13, "", "", "", pad("Total:", "3.00"), pad("Tax:", "0.00")},
         {"Subscript out of range"}},
        // An entry without ":" gives no line.
        {"1/15/2016,1152016090507,Note#Cash:3,3,0,0",
         {head13, mask13, "", "", pad("Cash", "3.00"), "", pad("Total:", "3.00"), pad("Tax:", "0.00"),
          pad("Change:", "0.00")},
         {"Subscript out of range"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> failures;
        std::string expected;
        for (size_t k = 0; k < c.lines.size(); ++k)
            expected += (k ? "\r\n" : "") + c.lines[k];
        EXPECT_EQ(day_close::receiptCopy(fieldsOf(c.record), failures), expected) << c.record;
        EXPECT_EQ(failures, c.failures) << c.record;
    }
}

// One call of the close procedure: the closing rule, today's sums and copies
// from the journal as read before the close, and the clock switched.
TEST_F(DayCloseTest, TheCloseRuleOfACall) {
    struct Case {
        bool small;
        std::string closetime;
        bool passed; // the closing time has passed since the last close
        std::string newestDate;
        bool closes;
        std::vector<bool> clock;
    };
    const std::vector<Case> cases = {
        {false, "", false, "11/14/2015", false, {true}},
        {false, "", false, "11/13/2015", true, {false, true}},
        {false, "manual", true, "11/14/2015", false, {true}}, // the large window reads no setting
        {true, "", false, "11/14/2015", false, {true}},
        {true, "0", false, "11/14/2015", false, {true}},
        {true, "0", false, " 11/13/2015 ", true, {false, true}},
        {true, "manual", false, "11/14/2015", true, {true}},
        // A closing time closes once it has passed, and at a change of date.
        {true, "7 00 PM", false, "11/14/2015", false, {true}},
        {true, "7 00 PM", true, "11/14/2015", true, {true}},
        {true, "7 00 PM", false, "11/13/2015", true, {false, true}},
        {true, "abc", false, "11/14/2015", false, {true}},
    };
    for (const Case& c : cases) {
        journal("\r\n" + sale1 + "\r\n" + c.newestDate + ",1,Tea:1#Cash:1,1.00,0,0.00\r\n\r\n");
        std::vector<bool> clock;
        day_close::RunOptions o;
        o.today = "11/14/2015";
        o.honourClosingTime = c.small;
        o.closetime = c.closetime;
        o.closingTimePassed = c.passed;
        o.emptyOpenOrders = c.small;
        o.setClock = [&](bool on) { clock.push_back(on); };
        const day_close::RunResult r = day_close::runDailyClose(o);
        const std::string label = c.closetime + "|" + c.newestDate;
        EXPECT_EQ(r.close.has_value(), c.closes) << label;
        EXPECT_EQ(clock, c.clock) << label;
        EXPECT_EQ(file(day_close::journalFile) == "\r\n", c.closes) << label;
        EXPECT_EQ(pos::fileExists("data/opentablefile1.txt"), c.closes && c.small) << label;
        // Sums and copies come from what was read before the close.
        const bool newestToday = pos::trim(c.newestDate) == "11/14/2015";
        EXPECT_EQ(r.sums.receipts, newestToday ? 2 : 1) << label;
        EXPECT_EQ(order::moneyForm(r.sums.totalsale), newestToday ? "8.07" : "7.07") << label;
        EXPECT_TRUE(r.copies[0].has_value());
        EXPECT_EQ(r.copies[1].has_value(), newestToday);
        fs::remove_all(folder / "data");
        pos::createFolder("data");
    }
}

// A power cut mid-write leaves the journal's last record cut short; the
// restarted program appends after it. Cut inside its tax or its total, the
// record adds nothing; cut inside its date, it closes no day.
TEST_F(DayCloseTest, ARecordCutShortAsItWasWritten) {
    day_close::DaySums sums;
    day_close::addToSums(sums, "11/14/2015,1,Tea:1#Cash:9.71,9.71,0.7");
    day_close::addToSums(sums, "11/14/2015,2,Tea:1#Cash:9.71,9.7");
    EXPECT_EQ(sums.totalsale.micros, 0);
    EXPECT_EQ(sums.totaltax.micros, 0);
    EXPECT_EQ(sums.unreadable, 2);

    journal(sale1 + "\r\n11/14/20\r\n");
    day_close::RunOptions o;
    o.today = "11/14/2015";
    const day_close::RunResult r = day_close::runDailyClose(o);
    EXPECT_FALSE(r.close.has_value());
    EXPECT_EQ(file(day_close::journalFile), sale1 + "\r\n11/14/20\r\n");
}

TEST_F(DayCloseTest, CallsWithoutARecord) {
    std::vector<bool> clock;
    day_close::RunOptions o;
    o.today = "11/14/2015";
    o.honourClosingTime = true;
    o.closetime = "manual";
    o.setClock = [&](bool on) { clock.push_back(on); };

    // No journal: created with one empty line, nothing else.
    day_close::RunResult r = day_close::runDailyClose(o);
    EXPECT_FALSE(r.journalFound);
    EXPECT_EQ(file(day_close::journalFile), "\r\n");

    // Only blank lines: found, nothing closed, the clock untouched.
    journal("\r\n  \r\n\r\n");
    r = day_close::runDailyClose(o);
    EXPECT_TRUE(r.journalFound);
    EXPECT_EQ(r.daytext, "\r\n  \r\n\r\n");
    EXPECT_FALSE(r.close.has_value());
    EXPECT_TRUE(clock.empty());
    EXPECT_EQ(pos::listFolder("data"), std::vector<std::string>{"mytodaydata.txt"});

    // Fifteen records of today: all summed, the twelve newest copied.
    std::string text;
    for (int k = 1; k <= 15; ++k)
        text += "11/14/2015," + std::to_string(11142015090000 + k) + ",Tea:1#Cash:1,1,0,0.00\r\n";
    journal(text);
    o.closetime = "";
    r = day_close::runDailyClose(o);
    EXPECT_EQ(r.sums.receipts, 15);
    EXPECT_NE(r.copies[0]->find("Receipt#: 11142015090015"), std::string::npos);
    EXPECT_NE(r.copies[11]->find("Receipt#: 11142015090004"), std::string::npos);
}

// Line counts have no 16-bit limit: a journal of 40,000 records is summed
// and archived whole.
TEST_F(DayCloseTest, ALongJournal) {
    std::string text;
    for (long k = 0; k < 40000; ++k)
        text += "11/14/2015," + std::to_string(11142015000000 + k) + ",Tea:1#Cash:1.00,1.00,0.05,0.00\r\n";
    journal(text + text + "11/13/2015,1,Tea:1#Cash:1,1,0,0.00\r\n");
    day_close::RunOptions o;
    o.today = "11/14/2015";
    const day_close::RunResult r = day_close::runDailyClose(o);
    EXPECT_EQ(r.sums.receipts, 80000);
    EXPECT_EQ(order::plainForm(r.sums.totalsale), "80000");
    ASSERT_TRUE(r.close.has_value());
    EXPECT_EQ(r.close->status, CloseResult::Closed);
    EXPECT_EQ(pos::splitLines(file("data/11-14-2015.txt")).size(), 80002u);
    EXPECT_EQ(file("data/11-13-2015.txt"), "11/13/2015,1,Tea:1#Cash:1,1,0,0.00\r\n\r\n");
    EXPECT_EQ(file(day_close::journalFile), "\r\n");
}

// A journal that cannot be read shows an empty day and counts as a close
// still to make, so that the clock tries again; the user is told in the
// close's message box, also when a close reads it and fails.
TEST_F(DayCloseTest, AnUnreadableJournalIsAClosePending) {
    journal(sale1 + "\r\n");
    pos::failReads(day_close::journalFile, true);
    day_close::RunOptions o;
    o.today = "11/15/2015";
    const day_close::RunResult r = day_close::runDailyClose(o);
    pos::failReads(day_close::journalFile, false);
    EXPECT_TRUE(r.journalFound);
    EXPECT_EQ(r.daytext, "");
    ASSERT_TRUE(r.close.has_value());
    EXPECT_EQ(r.close->status, CloseResult::Failed);
    EXPECT_EQ(r.failures, std::vector<std::string>{"Permission denied"});
    EXPECT_EQ(r.close->alert, "Day close failed: could not read data\\mytodaydata.txt (Permission denied)");
    EXPECT_EQ(file(day_close::journalFile), sale1 + "\r\n");
    pos::failReads(day_close::journalFile, true);
    const CloseResult close = day_close::closeDay("11/14/2015", false);
    pos::failReads(day_close::journalFile, false);
    EXPECT_EQ(close.status, CloseResult::Failed);
    EXPECT_EQ(close.alert, "Day close failed: could not read data\\mytodaydata.txt (Permission denied)");

    EXPECT_EQ(day_close::runDailyClose(o).close->status, CloseResult::Closed);
    EXPECT_EQ(file("data/11-14-2015.txt"), sale1 + "\r\n\r\n");
}
