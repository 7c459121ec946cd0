// Every place the program writes a file, with that write failing as on a
// full disk: the user is told, the file keeps every earlier record (a file
// that was not there stays away), and once the disk takes writes again the
// next try goes through. One row per writer; a new writer is a new row.
#include "common/errors.h"
#include "common/files.h"
#include "common/shared_state.h"
#include "support/case_names.h"
#include "support/headless.h"
#include "support/records.h"
#include "support/till_actions.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const taxTable = "tax:0.08:\r\n";
const char* const settings =
    "taxrate:0.08:::::::::::::::::::::::::::::::::::::::Chicken Wrap:899:Soda:150:\r\n";
const char* const earlierSale =
    "11/13/2015,11132015100000,Soda:1.50#Cash:1.62,1.62,0.12,0.00,,,,,,,,,,,,,,,,,,,,,";
const char* const ann = "12#Ann#mornings\r\n";

using till::click;
using till::form;
using till::openBook;
using till::ringUp;
using till::setText;
using till::show;
using till::toTable;

// Five dollars on the refund screen, booked to the day in row `day` of its list.
void refundFive(int day) {
    till::refund(day, {"Command17", "Command21", "Command21"});
}

void parkedOnce() {
    ringUp("mainform");
    toTable("Command5");
}

// The compact screen at two seconds to midnight of 11/14/2015: its clock
// timer closes the day of the journal's records within six seconds.
const std::string daySale = "11/14/2015,11142015090000,Gyro:6.55#Cash:7.07,7.07,0.52,0.00\r\n";
const std::string parkedSale = "11/14/2015,11142015093000,Tea:2.00#Cash:2.16,2.16,0.16,0.00\r\n";
void beforeMidnight(fakes::Headless& env) {
    env.clock.set(pos::DateTime{2015, 11, 14, 23, 59, 58});
    show("main2");
}
void tick(fakes::Headless& env) {
    env.wait(6000);
}

// The next day's close, with a sale of that day in the journal.
void nextDaysClose(fakes::Headless& env) {
    pos::writeWhole("data/mytodaydata.txt",
                    "11/15/2015,11152015090000,Tea:2.00#Cash:2.16,2.16,0.16,0.00\r\n");
    env.clock.set(pos::DateTime{2015, 11, 15, 23, 59, 58});
    tick(env);
}

void clockIn(const std::string& id) {
    show("frmempclockin");
    setText("frmempclockin", "Text3", id);
    click("frmempclockin", "Command3");
}

struct Writer {
    const char* name;
    const char* file; // the write that fails
    bool appends;     // records are appended, else the file is rewritten whole
    // The files there before (name, text); the failing file among them
    // holds the earlier records.
    std::vector<std::pair<const char*, std::string>> before;
    std::function<void(fakes::Headless&)> setUp;
    std::function<void(fakes::Headless&)> act;
    const char* told; // the start of the message the user sees
    // The next try once writes work again (the same act when empty), and
    // what the file holds then besides its earlier text.
    std::function<void(fakes::Headless&)> retry;
    const char* written;
    // Where the user is told, when not in a message box: "form.control",
    // whose caption starts with `told`.
    const char* toldOn = nullptr;
};

void PrintTo(const Writer& w, std::ostream* os) {
    *os << w.name;
}

std::vector<std::pair<const char*, std::string>>
settingsFiles(std::vector<std::pair<const char*, std::string>> more = {}) {
    more.insert(more.begin(), {{"tax.txt", taxTable}, {"allsetting.txt", settings}});
    return more;
}

const std::string journal = std::string(earlierSale) + "\r\n";

// Settings the editor saves as they are (every menu price one it takes).
const std::vector<std::pair<const char*, std::string>> editorFiles{
    {"tax.txt", "tax:0.05:\r\n\r\n"}, {"allsetting.txt", "taxrate:0.07:Soup:350:\r\n"}};

const Writer writers[] = {
    {"sale on the main screen", "data/mytodaydata.txt", true,
     settingsFiles({{"data/mytodaydata.txt", journal}}), [](auto&) { ringUp("mainform"); },
     [](auto&) { click("mainform", "cmdcash"); }, "The sale could not be saved", nullptr,
     "Chicken Wrap:8.99#"},
    {"sale on the compact screen", "data/mytodaydata.txt", true,
     settingsFiles({{"data/mytodaydata.txt", journal}}), [](auto&) { ringUp("main2"); },
     [](auto&) { click("main2", "cmdcash"); }, "The sale could not be saved", nullptr, "Chicken Wrap:8.99#"},
    {"sale on the retail screen", "data/mytodaydata.txt", true,
     settingsFiles({{"data/mytodaydata.txt", journal}}), [](auto&) { ringUp("main2big"); },
     [](auto&) { click("main2big", "cmdcash"); }, "The sale could not be saved", nullptr,
     "Chicken Wrap:8.99#"},
    {"day counters after a no-sale", "data/daycounters.txt", false,
     settingsFiles({{"data/daycounters.txt", "main2.date=1/1/2015\r\nmain2.Label33=4\r\n"}}),
     [](auto&) { show("mainform"); }, [](auto&) { click("mainform", "Command36"); },
     "The day counters could not be saved", nullptr, " Label41=2 "},
    {"refund booked to today", "data/mytodaydata.txt", true,
     settingsFiles({{"data/mytodaydata.txt", journal}}), [](auto&) { refundFive(0); },
     [](auto&) { click("refundfrm", "Command37"); }, "Refund not recorded", nullptr, ":-5.00#Cash:-"},
    {"refund booked to a closed day", "data/11-12-2015.txt", true,
     settingsFiles({{"data/data_dates.txt", "11-12-2015\r\n"}, {"data/11-12-2015.txt", journal}}),
     [](auto&) { refundFive(1); }, [](auto&) { click("refundfrm", "Command2"); }, "Refund not recorded",
     nullptr, ":-5.00#Card:-"},
    {"parking on an empty table", "data/opentablefile3.txt", true,
     settingsFiles({{"data/opentablefile3.txt", "\r\n"}}), [](auto&) { ringUp("mainform"); },
     [](auto&) { toTable("Command5"); }, "The order could not be added to this table", nullptr,
     "Chicken Wrap:8.99#"},
    {"adding to a parked table", "data/opentablefile3.txt", true, settingsFiles(),
     [](auto&) {
         parkedOnce();
         click("mainform", "Command78");
     },
     [](auto&) { toTable("Command5"); }, "The order could not be added to this table", nullptr, "0/0/0000,"},
    {"recalling a parked table", "data/opentablefile3.txt", false, settingsFiles(),
     [](auto&) { parkedOnce(); }, [](auto&) { toTable("Command6"); },
     "The order could not be taken from this table", [](auto&) { click("frmaddopenbig", "Command6"); },
     "\r\n"},
    {"new vendor", "data/venders.txt", true, settingsFiles({{"data/venders.txt", "Produce#\r\n"}}),
     [](auto&) {
         openBook();
         setText("Form4big", "Text3", "Dairy");
     },
     [](auto&) { click("Form4big", "Command3"); }, "The vender could not be saved", nullptr, "Dairy#"},
    {"new expense", "data/expense.txt", true,
     settingsFiles({{"data/venders.txt", "Produce#\r\n"},
                    {"data/expense.txt", "3/5/2016#352016101502#Produce#7.85\r\n"}}),
     [](auto&) {
         openBook();
         ui::user::select(form("Form4big").ctl("List1"), 0);
         click("Form4big", "Text8");
         for (const char* digit : {"Command17", "Command21", "Command21"})
             click("Form4big", digit);
     },
     [](auto&) { click("Form4big", "Command6"); }, "The expense could not be saved", nullptr,
     "#Produce#5.00"},
    {"out-of-stock notes", "data/outofstock.txt", false, settingsFiles({{"data/outofstock.txt", "Milk\r\n"}}),
     [](auto&) {
         openBook();
         setText("Form4big", "Text2", "Milk\r\nEggs");
     },
     [](auto&) { click("Form4big", "Command2"); }, "The notes could not be saved", nullptr, "Eggs"},
    {"day close: the day file", "data/11-14-2015.txt", true,
     settingsFiles(
         {{"data/mytodaydata.txt", daySale}, {"data/11-14-2015.txt", "11/14/2015,earlier\r\n\r\n"}}),
     beforeMidnight, tick, "Day close failed: could not write data\\11-14-2015.txt", nullptr, "Gyro:6.55#"},
    {"day close: the list of closed days", "data/data_dates.txt", true,
     settingsFiles({{"data/mytodaydata.txt", daySale}, {"data/data_dates.txt", "11-13-2015\r\n"}}),
     beforeMidnight, tick, "Day close failed: could not list the date",
     // The close is not complete until its date is listed: the clock tries
     // again and lists it.
     nullptr, "11-13-2015\r\n11-14-2015\r\n"},
    {"day close: the journal emptied", "data/mytodaydata.txt", false,
     settingsFiles({{"data/mytodaydata.txt", daySale}}), beforeMidnight, tick,
     "Day close failed: could not empty data\\mytodaydata.txt", nullptr, "\r\n"},
    {"day close: a parked table emptied", "data/opentablefile3.txt", false,
     settingsFiles({{"data/mytodaydata.txt", daySale}, {"data/opentablefile3.txt", parkedSale}}),
     beforeMidnight, tick, "Day close: could not empty data\\opentablefile3.txt", nextDaysClose, "\r\n",
     "onedayreport.Label3"},
    {"the daily report's notes", "data/outofstock.txt", false,
     settingsFiles({{"data/mytodaydata.txt", daySale}, {"data/outofstock.txt", "Milk\r\n"}}),
     [](auto&) {
         show("mainform");
         click("mainform", "Command1");
         setText("onedayreportbig", "Text16", "Milk\r\nEggs");
     },
     [](auto&) { click("onedayreportbig", "Command2"); }, "The notes were not saved", nullptr, "Eggs"},
    {"settings save", "allsetting.txt", false, editorFiles,
     [](auto&) {
         show("mainform");
         show("editsetting");
         setText("editsetting", "Text5", "Specials", 2);
     },
     [](auto&) { click("editsetting", "Command1reload"); }, "The file allsetting.txt could not be written",
     nullptr, "Specials"},
    {"tax table save", "tax.txt", false, editorFiles,
     [](auto&) {
         show("mainform");
         show("editsetting");
         setText("editsetting", "Text7", "0.09", 0);
     },
     [](auto&) { click("editsetting", "Command1reload"); }, "The file tax.txt could not be written", nullptr,
     "tax:0.09:"},
    {"first-run settings",
     "allsetting.txt",
     false,
     {{"tax.txt", taxTable}},
     [](auto&) {},
     [](auto&) { show("mainform"); },
     "The file allsetting.txt could not be written",
     [](auto&) {
         ui::rt().dispatch([] {
             for (const char* f : {"editsetting", "main2", "mainform"})
                 if (ui::Form* open = ui::rt().formIfBuilt(f)) open->Unload();
         });
         show("mainform");
     },
     "taxrate:"},
    {"clock-in: the cashier on duty", "data/curcashier.txt", false,
     settingsFiles(
         {{"data/employee.txt", ann}, {"data/curcashier.txt", "0000#default#11/13/2015 9:00:00 AM\r\n"}}),
     [](auto&) {}, [](auto&) { clockIn("12"); }, "The file data/curcashier.txt could not be written",
     [](auto&) { click("frmempclockin", "Command3"); }, "12#Ann#"},
    {"clock-in: the employee's time log", "data/Ann.txt", true,
     settingsFiles(
         {{"data/employee.txt", ann}, {"data/Ann.txt", "12#Ann#loggout#11/13/2015 5:00:00 PM\r\n"}}),
     [](auto&) {}, [](auto&) { clockIn("12"); }, "The file data/Ann.txt could not be written",
     [](auto& env) {
         env.wait(1500);
         clockIn("12");
     },
     "12#Ann#loggout#"},
    {"clock-out: the employee's time log", "data/Ann.txt", true,
     settingsFiles({{"data/employee.txt", ann},
                    {"data/curcashier.txt", "12#Ann#11/14/2015 9:00:00 AM\r\n"},
                    {"data/Ann.txt", "12#Ann#loggin#11/14/2015 9:00:00 AM\r\n"}}),
     [](auto&) {}, [](auto&) { clockIn("12"); }, "The file data/Ann.txt could not be written",
     // Clocked in and out again.
     [](auto& env) {
         env.wait(1500);
         clockIn("12");
         env.wait(1500);
         clockIn("12");
     },
     "12#Ann#loggout#"},
    {"clock-in: the list of those logged in", "data/loggedperson.txt", true,
     settingsFiles({{"data/employee.txt", std::string(ann) + "34#Bob#\r\n"},
                    {"data/curcashier.txt", "12#Ann#11/14/2015 9:00:00 AM\r\n"},
                    {"data/loggedperson.txt", "Ann#11/14/2015 9:00:00 AM\r\n"}}),
     [](auto&) {}, [](auto&) { clockIn("34"); }, "The file data/loggedperson.txt could not be written",
     [](auto& env) {
         env.wait(1500);
         clockIn("12");
     },
     "Ann#"},
    {"new employee", "data/employee.txt", true, settingsFiles({{"data/employee.txt", ann}}),
     [](auto&) {
         show("frmaddemplo");
         setText("frmaddemplo", "Text3", "56");
         setText("frmaddemplo", "Text1", "Cy");
     },
     [](auto&) { click("frmaddemplo", "Command6"); }, "The file data/employee.txt could not be written",
     nullptr, "56#Cy#"},
    {"new employee's time log", "data/Cy.txt", true, settingsFiles({{"data/employee.txt", ann}}),
     [](auto&) {
         show("frmaddemplo");
         setText("frmaddemplo", "Text3", "56");
         setText("frmaddemplo", "Text1", "Cy");
     },
     [](auto&) { click("frmaddemplo", "Command6"); }, "The file data/Cy.txt could not be written",
     [](auto& env) {
         env.wait(1500);
         clockIn("56");
     },
     "56#Cy#loggin#"},
    {"kitchen folder",
     "kichen_display.txt",
     false,
     {{"kichen_display.txt", "/mnt/old/\r\n"}},
     [](auto&) {
         show("frmkichendiplay");
         click("frmkichendiplay", "Command2");
         setText("frmgetkichenfile", "Text1", "/mnt/main/data/");
     },
     [](auto&) { click("frmgetkichenfile", "Command1"); },
     "The kitchen folder could not be saved",
     nullptr,
     "/mnt/main/data/"},
};

class EveryWriter : public testing::TestWithParam<Writer> {
  protected:
    std::optional<std::string> contents(const char* file) {
        if (!pos::fileExists(file)) return std::nullopt;
        return pos::readAll(file);
    }
    void setUp(const Writer& w) {
        pos::createFolder("data");
        for (const auto& [name, text] : w.before)
            pos::writeWhole(name, text);
        w.setUp(env);
    }
    // Whether the user was told of the failed write, in a message box shown
    // since the last look or on the writer's own status line.
    bool told(const Writer& w) {
        bool told = false;
        for (const auto& box : env.messages.take())
            told = told || box.text.starts_with(w.told);
        if (w.toldOn) {
            const std::string place(w.toldOn);
            const size_t dot = place.find('.');
            told =
                form(place.substr(0, dot).c_str()).ctl(place.substr(dot + 1)).Caption().starts_with(w.told);
        }
        return told;
    }

    fakes::Headless env;
};

using EveryAppendingWriter = EveryWriter;

std::vector<Writer> appendingWriters() {
    std::vector<Writer> some;
    for (const Writer& w : writers)
        if (w.appends) some.push_back(w);
    return some;
}

} // namespace

TEST_P(EveryWriter, TellsTheUserKeepsEarlierRecordsAndWorksAgain) {
    const Writer& w = GetParam();
    setUp(w);
    const std::optional<std::string> earlier = contents(w.file);
    env.messages.take();

    pos::failWrites(w.file, true);
    w.act(env);
    EXPECT_TRUE(told(w)) << "not told \"" << w.told << "\"";
    EXPECT_EQ(contents(w.file), earlier) << "the earlier records are damaged";
    EXPECT_TRUE(ui::rt().takeUnhandledErrors().empty());

    pos::failWrites(w.file, false);
    (w.retry ? w.retry : w.act)(env);
    const std::optional<std::string> now = contents(w.file);
    ASSERT_TRUE(now.has_value()) << "not written once the disk takes writes again";
    // An appended file keeps the earlier records in front of the new one.
    if (earlier && w.appends) {
        EXPECT_TRUE(now->starts_with(*earlier)) << *now;
    }
    if (earlier) {
        EXPECT_NE(*now, *earlier);
    }
    EXPECT_NE(now->find(w.written), std::string::npos) << *now;
    EXPECT_TRUE(ui::rt().takeUnhandledErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Writers, EveryWriter, testing::ValuesIn(writers), testnames::ByName());

// A link put in place of the file (by anyone who can write to data/) must
// not carry the record to a file elsewhere: the write fails as on a full
// disk, and the file linked to stays as it was.
TEST_P(EveryAppendingWriter, TellsTheUserAndNeverFollowsALinkOutOfTheFolder) {
    namespace fs = std::filesystem;
    const Writer& w = GetParam();
    setUp(w);
    const fs::path inside = pos::programPath(w.file);
    const fs::path elsewhere = env.folder.string() + "-elsewhere.txt";
    const std::string earlier = contents(w.file).value_or("earlier\r\n");
    fs::remove(inside);
    pos::writeWhole(fs::path(elsewhere), earlier);
    fs::create_symlink(elsewhere, inside);
    env.messages.take();

    w.act(env);
    EXPECT_TRUE(told(w)) << "not told \"" << w.told << "\"";
    EXPECT_EQ(pos::readAll(fs::path(elsewhere)), earlier);
    EXPECT_TRUE(fs::is_symlink(inside));
    EXPECT_TRUE(ui::rt().takeUnhandledErrors().empty());
    fs::remove(elsewhere);
}

INSTANTIATE_TEST_SUITE_P(Writers, EveryAppendingWriter, testing::ValuesIn(appendingWriters()),
                         testnames::ByName());

namespace {

// A journal spanning two dates, closed at midnight by the compact screen's
// clock: the late sale of the 13th goes to the 13th's day file, which holds
// an earlier sale and is listed, and the first sale of the 14th to a file of
// its own. Three sales of 3.24: every month's and year's report says 9.72.
const std::string soup = ",Soup:3.00#Cash:3.24,3.24,0.24,0.00";
const std::string earlierSoup = "11/13/2015,11132015120000" + soup;
const std::string lateSoup = "11/13/2015,11132015233000" + soup;
const std::string nextDaysSoup = "11/14/2015,11142015000500" + soup;

void twoDateJournal() {
    pos::createFolder("data");
    for (const auto& [name, text] : settingsFiles())
        pos::writeWhole(name, text);
    pos::writeWhole("data/data_dates.txt", "11-13-2015\r\n");
    pos::writeWhole("data/11-13-2015.txt", "\r\n" + earlierSoup + "\r\n\r\n");
    pos::writeWhole("data/mytodaydata.txt", "\r\n" + lateSoup + "\r\n" + nextDaysSoup + "\r\n");
    // The tables are empty but one, so that the close writes one of them
    // (written here without a flush each: the sweep starts over many times).
    for (int slot = 1; slot <= 137; ++slot)
        std::ofstream(pos::programPath("data/opentablefile" + std::to_string(slot) + ".txt"),
                      std::ios::binary)
            << (slot == 3 ? "parked\r\n" : "\r\n");
}

// The total of the month's and of the year's report on each sales report
// screen, as a manager picks the period and reads it.
std::vector<std::string> periodTotals() {
    std::vector<std::string> totals;
    for (const char* screen : {"Form2", "Form2big", "Form5"}) {
        show(screen);
        for (const char* period : {"List3", "List4"}) {
            ui::user::select(form(screen).ctl(period), 0);
            const std::string text = form(screen).ctl("Text1").Text();
            const size_t at = text.find("Total Sale: \t");
            totals.push_back(at == std::string::npos ? text : text.substr(at, text.find('\r', at) - at));
        }
        ui::rt().dispatch([&] { form(screen).Unload(); });
    }
    return totals;
}

const std::vector<std::string> countedOnce(6, "Total Sale: \t9.72");

// The program starts again on the same folder, its compact screen first.
void restart() {
    ui::Runtime::reset();
    pos::resetSharedState();
    show("main2");
}

} // namespace

// A close that fails between its two day files, or at any later write (the
// list of closed days among them), leaves the first date's records both in
// their day file and in the journal until a close succeeds: the monthly and
// yearly reports of every report screen still count each of them once. The
// disk refuses the nth file operation of the tick that closes, for each n in
// turn: that one only, or that one and every one after it (a disk filling
// up there: the daily report window's load and its call each try the
// close), then still after a restart, whose start cannot complete the close
// either; and once the close meets a day file that is a link out of the
// folder. Once the disk takes writes again the next tick closes the day,
// lists both dates, and the reports still count each sale once, each in its
// day file once.
TEST(TwoDateClose, FailingAtAnyWriteCountsEverySaleOnce) {
    namespace fs = std::filesystem;
    long failures = 0, bothPlaces = 0, unlisted = 0;
    for (const bool staysFailed : {true, false})
        for (long n = 0;; ++n) {
            fakes::Headless env;
            twoDateJournal();
            const fs::path elsewhere = env.folder.string() + "-elsewhere.txt";
            env.clock.set(pos::DateTime{2015, 11, 14, 23, 59, 58});
            show("main2");
            bool failed = false;
            if (n == 0) {
                // The 14th's day file a link to a file elsewhere.
                pos::writeWhole(fs::path(elsewhere), "");
                fs::create_symlink(elsewhere, pos::programPath("data/11-14-2015.txt"));
                failed = true;
            } else {
                pos::setFileOperationHook([&](long count, pos::FileOperation, const fs::path&) {
                    if (count < n || (!staysFailed && count > n)) return;
                    failed = true;
                    throw pos::RuntimeError("Disk full");
                });
            }
            tick(env);
            if (!failed) {
                pos::setFileOperationHook({});
                break;
            }
            ++failures;
            const std::string where =
                (n == 0 ? std::string("a linked day file") : "failed at operation " + std::to_string(n)) +
                (staysFailed ? " and after" : " only");
            if (pos::readAll("data/11-13-2015.txt").find(lateSoup) != std::string::npos &&
                pos::readAll("data/mytodaydata.txt").find(lateSoup) != std::string::npos)
                ++bothPlaces;
            if (pos::fileExists("data/11-14-2015.txt") &&
                pos::readAll("data/11-14-2015.txt").find(nextDaysSoup) != std::string::npos &&
                pos::readAll("data/data_dates.txt").find("11-14-2015") == std::string::npos)
                ++unlisted;

            EXPECT_EQ(periodTotals(), countedOnce) << where;
            const bool restarted = staysFailed && n > 0;
            if (restarted) {
                restart();
                EXPECT_EQ(periodTotals(), countedOnce) << where << ", restarted";
            }
            pos::setFileOperationHook({});

            if (n == 0) {
                EXPECT_EQ(pos::readAll(fs::path(elsewhere)), "") << where;
                fs::remove(pos::programPath("data/11-14-2015.txt"));
                fs::remove(elsewhere);
            }
            if (restarted) {
                // The next start completes a close it finds recorded, and
                // the daily report closes the day before today.
                restart();
                show("onedayreport");
            } else {
                tick(env);
            }
            EXPECT_EQ(periodTotals(), countedOnce) << where << ", then closed";
            EXPECT_EQ(records::recordsOf(pos::readAll("data/11-13-2015.txt")),
                      (std::vector<std::string>{earlierSoup, lateSoup}))
                << where;
            EXPECT_EQ(records::recordsOf(pos::readAll("data/11-14-2015.txt")),
                      std::vector<std::string>{nextDaysSoup})
                << where;
            EXPECT_TRUE(records::recordsOf(pos::readAll("data/mytodaydata.txt")).empty()) << where;
            const std::string dates = pos::readAll("data/data_dates.txt");
            EXPECT_TRUE(dates.starts_with("11-13-2015\r\n") && dates.ends_with("11-14-2015\r\n"))
                << where << ": " << dates;
            EXPECT_TRUE(ui::rt().takeUnhandledErrors().empty()) << where;
        }
    // The sweep met the close between and after its day files, and with its
    // day files written but its dates not listed.
    EXPECT_GT(failures, 40);
    EXPECT_GT(bothPlaces, 8);
    EXPECT_GT(unlisted, 1);
}
