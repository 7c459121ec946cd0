// A day at the till stopped abruptly, at every single file operation and at
// random moments: sales on the three order screens, refunds to today and to
// a closed day, parking, adding to and paying a table, an expense, a vendor,
// the notes and a settings save. After each stop the program starts again on
// the same folder, and what it shows as done must be on the disk exactly
// once: every sale, refund, expense and vendor the screens showed as
// complete is in its file once, nothing is there twice, the settings record,
// the tax table and the notes are each whole (old or new text), the report
// reader and the day close count exactly the records that are there, and
// the next sale goes through.
//
// The child that runs the day writes what it has completed to a log beside
// the program folder with plain writes, never through the file layer, so the
// log adds no file operation of its own.
#include "common/dates.h"
#include "common/files.h"
#include "common/money.h"
#include "common/shared_state.h"
#include "day_close/day_close.h"
#include "expenses/expense_book.h"
#include "order_screen/day_counters.h"
#include "reports/sales_tally.h"
#include "sale/sale_line.h"
#include "support/child_process.h"
#include "support/headless.h"
#include "support/till_actions.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int crashedCode = 77;
constexpr int refusedCode = 98; // the child saw an action fail

const char* const journalName = "data/mytodaydata.txt";
const char* const closedDay = "01-14-2026";
const char* const closedDayName = "data/01-14-2026.txt";
const char* const countersName = "data/daycounters.txt";
// The order screens open: no record, only what the next start reads to
// make the closes their clocks would have made.
const char* const openScreensName = "data/openscreens.txt";
const std::set<std::string> wholeFiles = {"allsetting.txt", "tax.txt", "data/outofstock.txt"};

// The business day every run sells on; each action is one second after the
// one before, so every record gets its own order number.
pos::DateTime timeOf(long round, int action) {
    pos::DateTime t{2026, 1, 15, 8, 0, 0};
    long seconds = round * 20 + action;
    t.hour += int(seconds / 3600);
    t.minute = int(seconds / 60 % 60);
    t.second = int(seconds % 60);
    return t;
}

std::string earlierSale(const std::string& date, const std::string& number) {
    return date + "," + number + ",Soda:1.50#Cash:1.62,1.62,0.12,0.00," + std::string(20, ',');
}

// The folder as the program finds it in the morning: settings, a closed day,
// a vendor, an expense, the notes, one sale of today and one of the day
// before.
void setUpFolder(const fs::path& folder) {
    pos::setProgramFolder(folder);
    pos::createFolder("data");
    pos::writeWhole("tax.txt", "tax:0.08:\r\n");
    // The top menu priced (the editor saves only whole prices), then the
    // first side order, which the order screens ring up.
    std::string settings = "taxrate:0.08:";
    for (int k = 1; k <= 19; ++k)
        settings += "Plate " + std::to_string(k) + ":" + std::to_string(500 + k) + ":";
    pos::writeWhole("allsetting.txt", settings + "Chicken Wrap:899:Soda:150:\r\n");
    pos::writeWhole("data/data_dates.txt", std::string(closedDay) + "\r\n");
    pos::writeWhole(closedDayName, "\r\n" + earlierSale("1/14/2026", "1142026120000") + "\r\n\r\n");
    pos::writeWhole("data/venders.txt", "Produce#\r\n");
    pos::writeWhole("data/expense.txt", "1/14/2026#1142026101502#Produce#7.85\r\n");
    pos::writeWhole("data/outofstock.txt", "Milk\r\n");
    // The journal spans two dates, and its first record is the same as the
    // last one archived (rung in the same second just after that close).
    pos::writeWhole(journalName, earlierSale("1/14/2026", "1142026120000") + "\r\n" +
                                     earlierSale("1/15/2026", "1152026070000") + "\r\n");
}

// --- What the child reports ------------------------------------------------------

std::string hex(const std::string& s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string unhex(const std::string& s) {
    std::string out;
    for (size_t i = 0; i + 1 < s.size(); i += 2)
        out += char(std::stoi(s.substr(i, 2), nullptr, 16));
    return out;
}

using Snapshot = std::map<std::string, std::string>;

// Every file of the folder but the temporary files of a whole-file write.
Snapshot snapshot(const fs::path& folder) {
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[fs::relative(entry.path(), folder).generic_string()] = text.str();
    }
    return files;
}

// One completed action: the lines it appended and the files it rewrote.
struct Change {
    char kind; // 'A' a line appended, 'W' the whole new text
    std::string file, text;
};
struct Done {
    std::string action;
    std::vector<Change> changes;
    int run = 0; // which start of the program did it
};

std::vector<Change> changesBetween(const Snapshot& before, const Snapshot& after) {
    std::vector<Change> changes;
    for (const auto& [file, text] : after) {
        auto old = before.find(file);
        const std::string earlier = old == before.end() ? std::string() : old->second;
        if (text == earlier) continue;
        if (!wholeFiles.count(file) && text.starts_with(earlier) && text.ends_with("\r\n") &&
            (earlier.empty() || earlier.ends_with("\r\n"))) {
            for (const std::string& line : pos::splitLines(text.substr(earlier.size())))
                if (!line.empty()) changes.push_back({'A', file, line});
        } else {
            changes.push_back({'W', file, text});
        }
    }
    return changes;
}

// The log as far as its last complete entry; an entry a kill cut before its
// "E" line counts as not reported. A kill can cut the entry's one write where it crosses a
// page, even inside a line; each start puts a line end first, so the
// fragment ends there and the start's own "S" is read.
std::vector<Done> readLog(const fs::path& log) {
    std::vector<Done> done;
    std::ifstream in(log, std::ios::binary);
    std::string line;
    Done current;
    int run = 0;
    while (std::getline(in, line)) {
        if (in.eof()) break; // no line break: cut
        std::istringstream fields(line);
        std::string kind, a, b;
        fields >> kind >> a >> b;
        if (kind == "S") {
            ++run;
            current = {};
        } else if (kind == "E") {
            current.action = unhex(a);
            current.run = run;
            done.push_back(std::move(current));
            current = {};
        } else if (kind == "A" || kind == "W") {
            current.changes.push_back({kind[0], unhex(a), unhex(b)});
        }
    }
    return done;
}

// --- The till, run in a child --------------------------------------------------------

// The child stops at once when the screens did not show an action as done.
[[noreturn]] void refuse(const std::string& why) {
    const std::string text = "refused: " + why + "\n";
    (void)!::write(2, text.data(), text.size());
    ::_exit(refusedCode);
}

// "7", "8", "5" on the amount pads: an amount whose every digit counts.
const std::vector<const char*> sevenEightyFive = {"Command19", "Command20", "Command17"};

using till::click;
using till::form;
using till::openBook;
using till::refund;
using till::ringUp;
using till::setText;
using till::show;
using till::toTable;

class Till {
  public:
    Till(const fs::path& folder, const fs::path& log)
        : folder_(folder), log_(::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) {
        // The headless runtime makes a folder of its own; this till sells
        // in the one it is given.
        fs::remove_all(env_.folder);
        env_.folder.clear();
        pos::setProgramFolder(folder);
        last_ = snapshot(folder);
        if (::write(log_, "\nS\n", 3) != 3) refuse("the log");
    }
    Till(const Till&) = delete;
    Till& operator=(const Till&) = delete;

    // One full day's sequence, or only its action named `only`; round r
    // sells at its own times and alternates the settings, so that every
    // record of every round is its own.
    void day(long r, const char* only = nullptr) {
        round_ = r;
        action_ = 0;
        only_ = only;
        const bool odd = r % 2;
        act("cash sale on the main screen", [&] { sale("mainform", "cmdcash"); });
        act("card sale on the main screen", [&] { sale("mainform", "cmdcredit"); });
        act("sale on the retail screen", [&] { sale("main2big", "cmdcash"); });
        act("sale on the compact screen", [&] { sale("main2", "cmdcash"); });
        act("refund to today", [&] {
            refund(0, sevenEightyFive);
            click("refundfrm", "Command37");
        });
        act("refund to a closed day", [&] {
            refund(1, sevenEightyFive);
            click("refundfrm", "Command2");
        });
        act("parking on an empty table", [&] {
            ringUp("mainform");
            toTable("Command5");
        });
        act("adding to the table", [&] {
            ringUp("mainform");
            toTable("Command5");
        });
        act("recalling the table", [&] { toTable("Command6"); });
        act("paying the table", [&] { pay("mainform", "cmdcash"); });
        act("new expense", [&] {
            openBook();
            ui::user::select(form("Form4big").ctl("List1"), 0);
            click("Form4big", "Text8");
            for (const char* digit : sevenEightyFive)
                click("Form4big", digit);
            click("Form4big", "Command6");
        });
        act("new vendor", [&] {
            openBook();
            setText("Form4big", "Text3", "Dairy" + std::to_string(r));
            click("Form4big", "Command3");
        });
        act("notes", [&] {
            openBook();
            setText("Form4big", "Text2", odd ? "Milk\r\nBread" : "Milk\r\nEggs");
            click("Form4big", "Command2");
        });
        act("settings save", [&] {
            show("mainform");
            show("editsetting");
            setText("editsetting", "Text5", odd ? "Corner Cafe" : "Cafe on Main", 280);
            setText("editsetting", "Text7", odd ? "0.07" : "0.09", 0);
            click("editsetting", "Command1reload");
        });
    }

    // The first sale after a restart.
    void oneSale(long r) {
        round_ = r;
        action_ = 0;
        only_ = nullptr;
        act("sale after the restart", [&] { sale("mainform", "cmdcash"); });
    }

  private:
    template <class F> void act(const char* name, F&& f) {
        env_.clock.set(timeOf(round_, ++action_));
        if (only_ && std::string(only_) != name) return;
        f();
        // Shown as done: no message box told of a failure.
        for (const auto& box : env_.messages.take())
            if (box.text.find("not") != std::string::npos) refuse(std::string(name) + ": " + box.text);
        if (!ui::rt().takeUnhandledErrors().empty()) refuse(std::string(name) + ": an unhandled error");
        Snapshot now = snapshot(folder_);
        std::string entry;
        for (const Change& c : changesBetween(last_, now))
            entry += std::string(1, c.kind) + " " + hex(c.file) + " " + hex(c.text) + "\n";
        entry += "E " + hex(name) + "\n";
        if (::write(log_, entry.data(), entry.size()) != ssize_t(entry.size())) refuse("the log");
        last_ = std::move(now);
    }

    // The payment shows as done when the order's lines are gone from the
    // screen; the cashier then starts over for the next customer.
    void pay(const char* screen, const char* button) {
        click(screen, button);
        if (form(screen).ctl("List1").ListCount() != 0)
            refuse(std::string(screen) + " not paid by " + button);
        // The button the paid screen shows for the next order.
        click(screen, "Command6");
        if (form(screen).ctl("Command6").Visible()) refuse(std::string(screen) + " not cleared");
    }
    void sale(const char* screen, const char* button) {
        ringUp(screen);
        pay(screen, button);
    }
    fakes::Headless env_;
    fs::path folder_;
    int log_;
    Snapshot last_;
    long round_ = 0;
    int action_ = 0;
    const char* only_ = nullptr;
};

// --- The checks after a restart ----------------------------------------------------------

bool isDayFile(const std::string& file) {
    return file.size() == 19 && file.starts_with("data/") && file[7] == '-' && file[10] == '-' &&
           file.ends_with(".txt");
}
bool isSaleFile(const std::string& file) {
    return file == journalName || isDayFile(file);
}
bool isSlotFile(const std::string& file) {
    return file.starts_with("data/opentablefile");
}

std::vector<std::string> records(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : pos::splitReaderLines(text))
        if (!day_close::isEmptyLine(line)) lines.push_back(line);
    return lines;
}

// What the program has shown as done, and every text a whole file may hold.
struct Expected {
    Snapshot start;
    std::vector<Done> done;
    std::map<std::string, std::set<std::string>> versions; // whole files
    int interrupted = 0;     // actions cut short so far: each may leave its record
    bool lastRunCut = false; // the latest start of the program was ended

    void learn(const std::vector<Done>& all) {
        done = all;
        for (const Done& d : all)
            for (const Change& c : d.changes)
                if (c.kind == 'W') versions[c.file].insert(c.text);
    }
};

// Checks the folder against what the program showed as done; `where` names
// the stop in every failure.
void checkFolder(const fs::path& folder, const Expected& e, const std::string& where) {
    const Snapshot now = snapshot(folder);

    // Lines reported appended, by the file they went to (the sale files
    // count as one: a close moves records from the journal to day files);
    // `required` are those that must be there now.
    const auto keyOf = [](const std::string& file) { return isSaleFile(file) ? "sales" : file; };
    std::map<std::string, std::set<std::string>> reported, required;
    std::map<std::string, std::string> lastWhole;
    const int lastRun = e.done.empty() ? 0 : e.done.back().run;
    for (const Done& d : e.done)
        for (const Change& c : d.changes) {
            if (c.file == countersName || c.file == openScreensName) continue; // checked below
            const std::string key = keyOf(c.file);
            if (c.kind == 'A') {
                reported[key].insert(c.text);
                // The records of tables parked before a restart stay in the
                // table's file until its recall or a close empties it; the
                // close after the last restart is not among the actions
                // logged, so only the last run's must be there.
                if (!isSlotFile(c.file) || d.run == lastRun) required[key].insert(c.text);
            }
            if (c.kind == 'W') {
                lastWhole[c.file] = c.text;
                // A table recalled: its records left the file.
                if (isSlotFile(c.file)) required[key].clear();
            }
        }

    std::map<std::string, std::multiset<std::string>> present;
    for (const auto& [file, text] : now) {
        if (wholeFiles.count(file)) {
            const bool known =
                text == e.start.at(file) || (e.versions.count(file) && e.versions.at(file).count(text));
            EXPECT_TRUE(known) << file << " is not whole " << where << ":\n" << text;
            // Shown saved: the new text or a later one.
            if (lastWhole.count(file)) {
                EXPECT_NE(text, e.start.at(file)) << file << " lost its save " << where;
            }
            continue;
        }
        if (file == "data/data_dates.txt" || file == openScreensName) continue;
        // Every save of the day counters is one line written at once. A kill
        // in that write may cut the line short (the system writes a page at
        // a time); such a line fails its check, so the screen's line before
        // it holds the counters.
        if (file == countersName) {
            int cut = 0;
            for (const std::string& line : records(text))
                cut += screen::readDayCountersText(line).empty();
            EXPECT_LE(cut, e.interrupted) << file << " holds lines nobody wrote " << where;
            continue;
        }
        for (const std::string& line : records(text))
            present[keyOf(file)].insert(line);
        // A recall cut short has moved the order from the table's file to
        // the screen, as an order being rung up.
        if (isSlotFile(file) && e.lastRunCut && records(text).empty()) required[file].clear();
        if (auto start = e.start.find(file);
            start != e.start.end() && !isSlotFile(file) && file != journalName) {
            EXPECT_TRUE(text.starts_with(start->second)) << file << " lost earlier records " << where;
        }
    }

    // A record there at the start stays as often as it was there: records
    // the same to the byte are sales of their own.
    std::map<std::string, std::multiset<std::string>> startLines;
    for (const auto& [file, text] : e.start)
        for (const std::string& line : records(text))
            startLines[keyOf(file)].insert(line);
    for (const std::string& line : startLines["sales"])
        EXPECT_EQ(present["sales"].count(line), startLines["sales"].count(line))
            << "a record of the start lost or doubled " << where << ": " << line;
    for (const auto& [key, lines] : present) {
        int strays = 0;
        for (const std::string& line : std::set<std::string>(lines.begin(), lines.end())) {
            const size_t once = std::max<size_t>(1, startLines[key].count(line));
            EXPECT_EQ(lines.count(line), once) << "twice in " << key << " " << where << ": " << line;
            if (!reported[key].count(line) && !startLines[key].count(line)) ++strays;
        }
        // What an action cut short wrote may be there, once.
        EXPECT_LE(strays, e.interrupted) << "records nobody wrote in " << key << " " << where;
    }
    for (const auto& [key, lines] : required)
        for (const std::string& line : lines)
            EXPECT_EQ(present[key].count(line), 1u)
                << "shown done but not there once in " << key << " " << where << ": " << line;

    // The report reader takes every record of the sale files whole. What it
    // passes over is a record a kill cut short as it was written: an action
    // never shown as done wrote it.
    int cutRecords = 0;
    for (const auto& [file, text] : now) {
        if (!isSaleFile(file)) continue;
        order::SaleLine sale;
        for (const std::string& line : records(text)) {
            if (order::readSaleLine(line, sale) == order::RecordKind::Record) continue;
            ++cutRecords;
            EXPECT_FALSE(reported["sales"].count(line) || startLines["sales"].count(line))
                << "a record shown as done is not read in " << file << " " << where << ": " << line;
        }
    }
    EXPECT_LE(cutRecords, e.interrupted) << "records the reader passes over " << where;
}

// The restart: the screens load on the folder as left, one more sale goes
// through, and the day close archives exactly the journal's records.
void restartAndSell(const fs::path& folder, const fs::path& log, long round, Expected& e,
                    const std::string& where) {
    const int ended = fakes::inChild(folder, [&] {
        Till till(folder, log);
        till.oneSale(round);
        day_close::RunOptions o;
        o.today = "1/15/2026";
        o.honourClosingTime = true;
        o.closetime = "manual";
        const day_close::RunResult closed = day_close::runDailyClose(o);
        if (!closed.close || closed.close->status != day_close::CloseResult::Closed) ::_exit(refusedCode);
    });
    ASSERT_EQ(ended, 0) << "the program does not go on " << where;
    const std::vector<Done> all = readLog(log);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().action, "sale after the restart") << where;
    e.learn(all);
    e.lastRunCut = false;
    checkFolder(folder, e, where + ", restarted, sold and closed");
    EXPECT_TRUE(records(pos::readAllOrEmpty(folder / journalName)).empty()) << where;
    // The start took away the temporary file of a whole-file write cut short.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with("."))
            << fs::relative(entry.path(), folder) << " left " << where;
}

struct Reference {
    long operations = 0; // file operations of one day
    long micros = 0;     // the time the program took to start and run two days
    std::map<std::string, std::set<std::string>> versions;
    Snapshot start;
};

// One day run to its end, counting file operations, and a second (the odd
// settings) for the texts the whole files may take.
Reference reference() {
    Reference ref;
    const fs::path folder = fakes::freshFolder();
    const fs::path log = folder.string() + ".log";
    const fs::path count = folder.string() + ".count";
    setUpFolder(folder);
    ref.start = snapshot(folder);
    const auto started = std::chrono::steady_clock::now();
    const int ended = fakes::inChild(folder, [&] {
        Till till(folder, log);
        pos::setFileOperationHook([](long, pos::FileOperation, const fs::path&) {});
        till.day(0);
        const std::string n = std::to_string(pos::fileOperationCount());
        std::ofstream(count) << n;
        till.day(1);
    });
    ref.micros =
        long(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
                 .count());
    EXPECT_EQ(ended, 0) << "the day does not run to its end";
    std::ifstream(count) >> ref.operations;
    Expected e;
    e.learn(readLog(log));
    ref.versions = e.versions;
    EXPECT_EQ(e.done.size(), 28u);
    fs::remove_all(folder);
    fs::remove(log);
    fs::remove(count);
    return ref;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

// Every k-th cut of a torn record: every one in the plain build, every
// third under the sanitizers (each cut starts the program twice, and a
// sanitized start is slow); POS_CRASH_STRIDE sets k for both the cuts and
// the crash points.
long stride(long plain, long underSanitizers) {
    const char* s = std::getenv("POS_CRASH_STRIDE");
    if (s && std::atol(s) > 0) return std::atol(s);
    return sanitized ? underSanitizers : plain;
}

} // namespace

TEST(CrashPoints, EveryFileOperationOfADay) {
    const auto started = std::chrono::steady_clock::now();
    const Reference ref = reference();
    ASSERT_GT(ref.operations, 20);

    long tried = 0;
    for (long n = 1; n <= ref.operations + 1; n += (n == ref.operations ? 1 : stride(1, 1))) {
        const fs::path folder = fakes::freshFolder();
        const fs::path log = folder.string() + ".log";
        setUpFolder(folder);
        const int ended = fakes::inChild(folder, [&] {
            Till till(folder, log);
            pos::crashAfterFileOperation(n, crashedCode);
            till.day(0);
        });
        const std::string where = "(stopped after file operation " + std::to_string(n) + ")";
        Expected e;
        e.start = ref.start;
        e.versions = ref.versions;
        e.learn(readLog(log));
        if (n > ref.operations) {
            EXPECT_EQ(ended, 0) << where;
            EXPECT_EQ(e.done.size(), 14u);
        } else {
            EXPECT_EQ(ended, crashedCode) << where;
            e.interrupted = 1;
            e.lastRunCut = true;
            ++tried;
        }
        checkFolder(folder, e, where);
        restartAndSell(folder, log, 5, e, where);
        fs::remove_all(folder);
        fs::remove(log);
        if (HasFailure()) break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "[ crash points ] " << tried << " of " << ref.operations
              << " file operations of a day, each restarted, sold once more and closed (" << seconds
              << " s)\n";
    RecordProperty("crash_points", int(tried));
}

// Real kills at random moments (seeded: the seed is printed) of a till that
// runs the same day over and over; each kill is followed by the checks, and
// the next start of the program goes on selling.
TEST(CrashPoints, KilledAtRandomWhileRunningDays) {
    const auto started = std::chrono::steady_clock::now();
    const Reference ref = reference();
    // POS_CRASH_SEED replays a run.
    const char* given = std::getenv("POS_CRASH_SEED");
    const unsigned seed = given ? unsigned(std::strtoul(given, nullptr, 10)) : 20260115u;
    std::cout << "[ seed ] " << seed << "\n";
    std::mt19937 random(seed);
    // Up to one and a half times the start and two days of the reference
    // run: most kills land inside a day, some before the screens are up.
    std::uniform_int_distribution<long> delayMicros(0, ref.micros * 3 / 2);

    const fs::path folder = fakes::freshFolder();
    const fs::path log = folder.string() + ".log";
    setUpFolder(folder);
    Expected e;
    e.start = ref.start;
    e.versions = ref.versions;

    constexpr int kills = 40;
    constexpr long roundsPerStart = 50;
    for (int k = 0; k < kills && !HasFailure(); ++k) {
        const long first = 10 + k * roundsPerStart;
        const pid_t pid = fakes::startChild(folder, [&] {
            Till till(folder, log);
            for (long r = first; r < first + roundsPerStart; ++r)
                till.day(r);
        });
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(pid, SIGKILL);
        const int ended = fakes::childEnd(pid);
        const std::string where = "(kill " + std::to_string(k + 1) + ", seed " + std::to_string(seed) + ")";
        // On a loaded machine the sleep may outlast the till's rounds: the
        // kill then finds it ended, and nothing was cut short.
        ASSERT_TRUE(ended == -SIGKILL || ended == 0) << "the till ended " << ended << " " << where;
        e.learn(readLog(log));
        e.lastRunCut = ended == -SIGKILL;
        e.interrupted += e.lastRunCut;
        checkFolder(folder, e, where);
    }
    restartAndSell(folder, log, 10 + kills * roundsPerStart, e,
                   "(after the kills, seed " + std::to_string(seed) + ")");

    long actions = 0;
    for (const Done& d : e.done)
        actions += d.action != "sale after the restart";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "[ kills ] " << kills << " kills (at up to " << ref.micros * 3 / 2000
              << " ms) of a till that completed " << actions << " actions (" << seconds << " s)\n";
    RecordProperty("kills", kills);
    fs::remove_all(folder);
    fs::remove(log);
}

// Killed after a sale's record is flushed and before its counters line is
// written (the first, second or third sale of the day), the program starts
// with the ring counter and the ticket number covering that sale, and the
// next sale takes the next ticket number: none repeats.
TEST(CrashPoints, KilledBetweenASaleAndItsCountersLine) {
    for (int sales = 1; sales <= 3; ++sales) {
        const std::string where = "(killed in sale " + std::to_string(sales) + ")";
        const fs::path folder = fakes::freshFolder();
        const fs::path log = folder.string() + ".log";
        const fs::path shown = folder.string() + ".shown";
        setUpFolder(folder);
        const int ended = fakes::inChild(folder, [&] {
            Till till(folder, log);
            for (int r = 1; r < sales; ++r)
                till.day(r, "cash sale on the main screen");
            pos::setFileOperationHook([](long, pos::FileOperation op, const fs::path& file) {
                if (op == pos::FileOperation::Flush && file.filename() == "mytodaydata.txt")
                    ::_exit(crashedCode);
            });
            till.day(sales, "cash sale on the main screen");
        });
        ASSERT_EQ(ended, crashedCode) << where;
        ASSERT_EQ(fakes::inChild(folder,
                                 [&] {
                                     Till till(folder, log);
                                     show("mainform");
                                     std::ofstream out(shown);
                                     out << form("mainform").ctl("Label33").Caption() << " "
                                         << form("mainform").ctl("lblticketnumber2").Caption();
                                     till.oneSale(sales + 1);
                                     out << " " << form("mainform").ctl("Label33").Caption() << " "
                                         << form("mainform").ctl("lblticketnumber2").Caption();
                                 }),
                  0)
            << where;
        std::string got;
        std::getline(std::ifstream(shown), got);
        const std::string n = std::to_string(sales), next = std::to_string(sales + 1);
        EXPECT_EQ(got, n + " " + n + " " + next + " " + next) << where;
        fs::remove_all(folder);
        fs::remove(log);
        fs::remove(shown);
    }
}

namespace {

// What the readers make of a sale file: the report tally's figures and item
// table, and the records it reads.
std::string salesRead(const std::string& text) {
    reports::SalesTally tally;
    order::SaleLine sale;
    int read = 0;
    for (const std::string& line : pos::splitReaderLines(text))
        if (order::readSaleLine(line, sale) == order::RecordKind::Record) {
            tally.add(sale);
            ++read;
        }
    std::ostringstream out;
    out << read << " records, sales " << order::plainForm(tally.totalsale) << " tax "
        << order::plainForm(tally.totaltax) << " refunds " << order::plainForm(tally.totalrefunds) << " cash "
        << order::plainForm(tally.cashsale) << " card " << order::plainForm(tally.cardsale);
    for (const reports::ItemTotals& item : tally.items())
        out << "; " << item.name << " x" << item.count << " " << item.costText();
    return out.str();
}

// What the expense book's reports make of the expense file.
std::string expensesRead(const std::string& text) {
    const expenses::DateLists lists = expenses::dateLists(text);
    std::string out = expenses::vendorReport(text, "Produce", {}, "").sum;
    for (const std::string& day : lists.days)
        out += " " + day;
    return out;
}

// What the day close makes of the journal of the folder: the day's sums as
// the daily report shows them, and the records archived as the reports read
// them.
struct Closed {
    double total = 0, tax = 0, refunds = 0;
    std::string archived;
};

Closed closedRead(const fs::path& folder) {
    const fs::path out = folder.string() + ".sums";
    EXPECT_EQ(fakes::inChild(folder,
                             [&] {
                                 day_close::RunOptions o;
                                 o.today = "1/15/2026";
                                 o.honourClosingTime = true;
                                 o.closetime = "manual";
                                 const day_close::RunResult r = day_close::runDailyClose(o);
                                 std::ofstream(out) << order::plainForm(r.sums.totalsale) << " "
                                                    << order::plainForm(r.sums.totaltax) << " "
                                                    << order::plainForm(r.sums.totalrefunds);
                             }),
              0);
    Closed c;
    std::ifstream(out) >> c.total >> c.tax >> c.refunds;
    fs::remove(out);
    c.archived = salesRead(pos::readAllOrEmpty(folder / "data" / "01-15-2026.txt"));
    return c;
}

// Each figure of the cut record counts not at all or whole: what it adds to
// the sums of the records around it is 0 or what the whole record adds.
void expectNoPartOf(const Closed& got, const Closed& dropped, const Closed& whole, const std::string& where) {
    const auto part = [](double got, double without, double with) {
        const double added = pos::roundCents(got - without);
        return added == 0 || added == pos::roundCents(with - without);
    };
    EXPECT_TRUE(part(got.total, dropped.total, whole.total)) << where << ": total " << got.total;
    EXPECT_TRUE(part(got.tax, dropped.tax, whole.tax)) << where << ": tax " << got.tax;
    EXPECT_TRUE(part(got.refunds, dropped.refunds, whole.refunds)) << where << ": refunds " << got.refunds;
    EXPECT_TRUE(got.archived == dropped.archived || got.archived == whole.archived)
        << where << "\n  archived: " << got.archived << "\n  without the cut record: " << dropped.archived;
}

struct Torn {
    const char* file;
    const char* action; // what the restarted program does to the same file
    bool sales;         // a file of sale records
};

} // namespace

// A power cut in the middle of writing a record: the last record of the
// journal, of a closed day's file and of the expense file cut at every byte
// inside it. After the restart one more record goes to the same file; the
// readers count the complete records and the new one, and the cut record
// either counts nowhere or, when every figure the reports read reached the
// disk whole, once and whole as the sale it is.
TEST(CrashPoints, TornLastRecordIsNeverMiscounted) {
    const fs::path day = fakes::freshFolder();
    setUpFolder(day);
    ASSERT_EQ(fakes::inChild(day, [&] { Till(day, day.string() + ".log").day(0); }), 0);
    fs::remove(day.string() + ".log");

    long offsets = 0, expenseCuts = 0, expensesReadWhenCut = 0;
    for (const Torn& t : {Torn{journalName, "cash sale on the main screen", true},
                          Torn{closedDayName, "refund to a closed day", true},
                          Torn{"data/expense.txt", "new expense", false}}) {
        const std::string whole = pos::readAll(day / t.file);
        ASSERT_TRUE(whole.ends_with("\r\n"));
        // The file may end with an empty line, as a closed day's does.
        size_t end = whole.size() - 2;
        while (end >= 2 && whole.compare(end - 2, 2, "\r\n") == 0)
            end -= 2;
        const size_t last =
            whole.rfind("\r\n", end - 1) == std::string::npos ? 0 : whole.rfind("\r\n", end - 1) + 2;
        const std::string record = whole.substr(last, end - last);
        ASSERT_EQ(whole.substr(end), "\r\n") << t.file;

        std::optional<Closed> dropped, wholeClosed;
        for (size_t cut = last + 1; cut < end + 2; cut += size_t(stride(1, 3))) {
            const std::string where = std::string(t.file) + " cut after byte " + std::to_string(cut) +
                                      " (\"" + whole.substr(last, cut - last) + "\")";
            const fs::path folder = fakes::freshFolder();
            fs::copy(day, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            fs::resize_file(folder / t.file, cut);
            const fs::path log = folder.string() + ".log";
            ASSERT_EQ(fakes::inChild(folder, [&] { Till(folder, log).day(9, t.action); }), 0) << where;
            fs::remove(log);
            ++offsets;
            expenseCuts += !t.sales;

            // The new record on a line of its own after the cut one.
            const std::string now = pos::readAll(folder / t.file);
            const std::string kept = whole.substr(0, cut);
            ASSERT_TRUE(now.starts_with(kept)) << where;
            const std::vector<std::string> lines = pos::splitLines(now);
            ASSERT_GE(lines.size(), 2u) << where;
            const std::string added = lines[lines.size() - 2];
            const std::string tail = now.substr(kept.size());
            EXPECT_TRUE(tail == "\r\n" + added + "\r\n" || tail == "\n" + added + "\r\n")
                << where << ": " << hex(tail);

            const std::string without = whole.substr(0, last) + added + "\r\n";
            const std::string withWhole = whole.substr(0, last) + record + "\r\n" + added + "\r\n";
            if (t.sales) {
                const std::string got = salesRead(now);
                EXPECT_TRUE(got == salesRead(without) || got == salesRead(withWhole))
                    << where << "\n  read:               " << got
                    << "\n  cut record dropped: " << salesRead(without)
                    << "\n  whole record:       " << salesRead(withWhole);
            } else {
                // An expense record ends with its amount: a record cut
                // inside it cannot be told from a whole one, and is read.
                const std::string got = expensesRead(now);
                if (got != expensesRead(without)) ++expensesReadWhenCut;
                for (const std::string& date : expenses::dateLists(without).days)
                    EXPECT_NE(got.find(date), std::string::npos) << where;
            }

            if (t.file == std::string(journalName)) {
                const auto variant = [&](const std::string& journal) {
                    const fs::path copy = fakes::freshFolder();
                    fs::copy(folder, copy,
                             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
                    pos::writeWhole(copy / t.file, journal);
                    Closed c = closedRead(copy);
                    fs::remove_all(copy);
                    return c;
                };
                // The restarted program's sale is the same at every cut.
                if (!dropped) dropped = variant(without);
                if (!wholeClosed) wholeClosed = variant(withWhole);
                expectNoPartOf(closedRead(folder), *dropped, *wholeClosed, where);
            }
            fs::remove_all(folder);
        }
    }
    fs::remove_all(day);
    std::cout << "[ torn offsets ] " << offsets
              << " cuts inside the last record of the journal, a closed day's "
              << "file and the expense file, each followed by one more record; " << expensesReadWhenCut
              << " of " << expenseCuts << " cut expense records are read as records\n";
    RecordProperty("torn_offsets", int(offsets));
}
