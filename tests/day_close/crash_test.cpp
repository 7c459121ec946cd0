// The day close never loses or doubles a sale, wherever the program stops:
// at every single file operation of a close, and at random moments of a
// program that keeps selling and closing.
#include "common/dates.h"
#include "common/files.h"
#include "common/strings.h"
#include "day_close/day_close.h"
#include "support/child_process.h"
#include "support/records.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int crashedCode = 77;

using fakes::freshFolder;
using fakes::inChild;

// The small window's close as it runs when the window loads with "manual"
// set: it closes whatever the journal holds.
void closeAsAtLoad(const std::string& today) {
    day_close::RunOptions o;
    o.today = today;
    o.honourClosingTime = true;
    o.closetime = "manual";
    o.emptyOpenOrders = true;
    day_close::runDailyClose(o);
}

std::string saleRecord(const std::string& date, long number) {
    return date + "," + std::to_string(number) + ",Tea:1.00#Cash:1.08,1.08,0.08,0.00";
}

// Every record of every day file, with the file it stands in.
std::multimap<std::string, std::string> archivedRecords(const fs::path& folder) {
    std::multimap<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(folder / "data")) {
        const std::string name = entry.path().filename().string();
        if (name.size() != 14 || name[2] != '-' || name[5] != '-') continue;
        for (const std::string& line : pos::splitLines(pos::readAll(entry.path())))
            if (!day_close::isEmptyLine(line)) found.emplace(line, name.substr(0, 10));
    }
    return found;
}

std::vector<std::string> journalRecords(const fs::path& folder) {
    return records::recordsOf(pos::readAllOrEmpty(folder / "data" / "mytodaydata.txt"));
}

std::string dateOfRecord(const std::string& record) {
    return *day_close::fileDateOf(record.substr(0, record.find(',')));
}

struct Run {
    bool firstClose;
    bool sellAfterRestart;
    // The day file already ends with a sale the same as the journal's first
    // (rung in the same second just after an earlier close).
    bool likeLastArchived = false;
};

// Stops the close after its 1st, 2nd, 3rd ... file operation, until a close
// runs to its end; after each stop the program starts again on the same
// folder, completes the close cut short, with sellAfterRestart sells once
// more, and closes again. Returns the number of stops.
long stopAtEveryFileOperation(const Run run) {
    const std::vector<std::string> sales = {
        saleRecord("11/13/2015", 11132015230000), saleRecord("11/13/2015", 11132015235900),
        saleRecord("11/14/2015", 11142015000100), saleRecord("11/14/2015", 11142015000200)};
    const std::string older = run.likeLastArchived ? sales[0] : saleRecord("11/13/2015", 11132015080000);

    long crashPoints = 0;
    {
        // The first close ever finds only a journal of one date.
        const std::vector<std::string> journalSales =
            run.firstClose ? std::vector<std::string>(sales.begin() + 2, sales.end()) : sales;
        const std::string journal = "\r\n" + pos::join(journalSales, "\r\n") + "\r\n";
        for (long n = 1;; ++n) {
            const fs::path folder = freshFolder();
            pos::setProgramFolder(folder);
            pos::createFolder("data");
            pos::writeWhole(day_close::journalFile, journal);
            if (!run.firstClose) {
                pos::writeWhole("data/11-13-2015.txt", "\r\n" + older + "\r\n\r\n");
                pos::appendLine(day_close::datesFile, "11-13-2015");
                for (int slot = 1; slot <= day_close::lastEmptiedSlot; ++slot)
                    pos::writeWhole(day_close::openOrderFilePath(slot), slot == 7 ? "parked\r\n" : "\r\n");
            }

            const int ended = inChild(folder, [n] {
                pos::crashAfterFileOperation(n, crashedCode);
                closeAsAtLoad("11/14/2015");
            });
            if (ended == 0) {
                fs::remove_all(folder);
                break;
            }
            EXPECT_EQ(ended, crashedCode) << n;
            if (ended != crashedCode) return crashPoints;
            ++crashPoints;

            // The journal is whole or empty, never half written.
            const std::string left = pos::readAll(folder / "data" / "mytodaydata.txt");
            EXPECT_TRUE(left == journal || left == "\r\n") << n;

            std::vector<std::string> expected = journalSales;
            if (!run.firstClose) expected.push_back(older);
            const auto countIn = [](const std::vector<std::string>& records, const std::string& sale) {
                return size_t(std::count(records.begin(), records.end(), sale));
            };

            // The start completes the close cut short, or finds none: every
            // record is in the journal or in its day file, not in both.
            day_close::completeCutShortClose();
            {
                const std::multimap<std::string, std::string> archived = archivedRecords(folder);
                const std::vector<std::string> left = journalRecords(folder);
                for (const std::string& sale : expected)
                    EXPECT_EQ(archived.count(sale) + countIn(left, sale), countIn(expected, sale))
                        << sale << " at start, stopped after operation " << n;
            }

            const std::string late = saleRecord("11/14/2015", 11142015080000 + n);
            EXPECT_EQ(inChild(folder,
                              [&] {
                                  if (run.sellAfterRestart) pos::appendLine(day_close::journalFile, late);
                                  closeAsAtLoad("11/14/2015");
                              }),
                      0)
                << n;

            if (run.sellAfterRestart) expected.push_back(late);
            const std::multimap<std::string, std::string> archived = archivedRecords(folder);
            EXPECT_EQ(archived.size(), expected.size()) << "stopped after operation " << n;
            for (const std::string& sale : expected) {
                EXPECT_EQ(archived.count(sale), countIn(expected, sale))
                    << sale << " stopped after operation " << n;
                if (archived.count(sale)) {
                    EXPECT_EQ(archived.find(sale)->second, dateOfRecord(sale)) << n;
                }
            }
            EXPECT_TRUE(journalRecords(folder).empty()) << n;
            const std::string dates = pos::readAllOrEmpty(folder / "data" / "data_dates.txt");
            EXPECT_NE(dates.find("11-14-2015\r\n"), std::string::npos) << n;
            for (int slot = 1; slot <= day_close::lastEmptiedSlot; ++slot)
                EXPECT_EQ(
                    pos::readAllOrEmpty(folder / "data" / ("opentablefile" + std::to_string(slot) + ".txt")),
                    "\r\n")
                    << slot << " stopped after operation " << n;
            fs::remove_all(folder);
        }
    }
    return crashPoints;
}

void report(long crashPoints) {
    std::cout << "[ crash points ] " << crashPoints << " stops of a close, each restarted and closed again\n";
    testing::Test::RecordProperty("crash_points", int(crashPoints));
}

} // namespace

// A journal of two dates closed onto existing day files, the date list and
// the parked orders' files.
TEST(DayCloseCrash, StoppedAtEveryFileOperation) {
    const long stops = stopAtEveryFileOperation({false, false});
    report(stops);
    EXPECT_GT(stops, 10);
}

// The same, and the restarted program sells once before it closes again.
TEST(DayCloseCrash, StoppedAtEveryFileOperationThenSelling) {
    const long stops = stopAtEveryFileOperation({false, true});
    report(stops);
    EXPECT_GT(stops, 10);
}

// The journal's first sale is the same as the last one archived, and its
// second date's day file is new: a stop anywhere loses and doubles nothing.
TEST(DayCloseCrash, ASaleLikeTheLastArchivedStoppedAtEveryFileOperation) {
    const long stops = stopAtEveryFileOperation({false, true, true});
    report(stops);
    EXPECT_GT(stops, 10);
}

// The very first close, which creates the day file, the date list and every
// parked orders' file (a write and a flush each).
TEST(DayCloseCrash, FirstCloseStoppedAtEveryFileOperation) {
    const long stops = stopAtEveryFileOperation({true, false});
    report(stops);
    EXPECT_GT(stops, 2 * day_close::lastEmptiedSlot);
}

namespace {

// A till that sells and closes for ever: sale k is dated day k / 3 of the
// year, and after most sales the close runs as the clock would at the change
// of date, so that journals of one day and of several days are closed.
[[noreturn]] void sellAndClose(long first) {
    for (long k = first;; ++k) {
        const auto dateOf = [](long sale) { return "1/" + std::to_string(1 + sale / 3 % 28) + "/2016"; };
        pos::appendLine(day_close::journalFile, saleRecord(dateOf(k), k));
        if (k % 5 == 4) continue;
        day_close::RunOptions o;
        o.today = dateOf(k + 1);
        o.emptyOpenOrders = k % 2 == 0;
        day_close::runDailyClose(o);
    }
}

long lastSale(const fs::path& folder) {
    long last = 0;
    for (const auto& [record, file] : archivedRecords(folder))
        last = std::max(last, std::stol(pos::split(record, ",")[1]));
    for (const std::string& record : journalRecords(folder))
        last = std::max(last, std::stol(pos::split(record, ",")[1]));
    return last;
}

} // namespace

// Real kills at random moments (seeded), each followed by a restart that
// goes on selling from the last sale on disk.
TEST(DayCloseCrash, KilledAtRandomWhileSellingAndClosing) {
    const fs::path folder = freshFolder();
    pos::setProgramFolder(folder);
    pos::createFolder("data");
    std::mt19937 random(20151114);
    std::uniform_int_distribution<int> delayMicros(0, 15000);

    int kills = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < until && kills < 400) {
        const long first = lastSale(folder) + 1;
        const pid_t pid = fork();
        if (pid == 0) {
            try {
                pos::setProgramFolder(folder);
                sellAndClose(first);
            } catch (...) {
                ::_exit(99);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;
        for (const std::string& record : journalRecords(folder))
            ASSERT_EQ(pos::split(record, ",").size(), 6u) << "a torn journal line: " << record;
    }

    // A last close of whatever the journal still holds.
    ASSERT_EQ(inChild(folder, [] { closeAsAtLoad("2/1/2016"); }), 0);
    const long last = lastSale(folder);
    const std::multimap<std::string, std::string> archived = archivedRecords(folder);
    EXPECT_EQ(long(archived.size()), last);
    for (const auto& [record, file] : archived) {
        EXPECT_EQ(archived.count(record), 1u) << record;
        EXPECT_EQ(file, dateOfRecord(record)) << record;
    }
    std::map<long, int> seen;
    for (const auto& [record, file] : archived)
        ++seen[std::stol(pos::split(record, ",")[1])];
    for (long k = 1; k <= last; ++k)
        EXPECT_EQ(seen[k], 1) << "sale " << k;
    EXPECT_TRUE(journalRecords(folder).empty());
    std::cout << "[ kills ] " << kills << " kills, " << last << " sales\n";
    RecordProperty("kills", kills);
    fs::remove_all(folder);
}
