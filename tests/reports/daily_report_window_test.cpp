#include "common/files.h"
#include "common/shared_state.h"
#include "reports/daily_report_window.h"
#include "reports/report_files.h"
#include "support/headless.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A message box during which the order screens' clock ticks and asks the
// small window to close the day again, as it can while a real box waits.
class TickingMessageBoxes : public ui::MessageBoxes {
  public:
    int show(const std::string& text, int, const std::string&) override {
        shown.push_back(text);
        if (shown.size() == 1) ui::rt().formIfBuilt("onedayreport")->call("dodailyreport_t");
        return 1;
    }
    std::vector<std::string> shown;
};

std::vector<std::string> boxesShown(fakes::Headless& env) {
    std::vector<std::string> shown;
    for (const auto& box : env.messages.take())
        shown.push_back(box.text);
    return shown;
}

} // namespace

TEST(DailyReportWindow, ATickDuringItsMessageBoxRunsNoSecondClose) {
    fakes::Headless env;
    TickingMessageBoxes boxes;
    ui::rt().ports().messages = &boxes;
    env.clock.set({2015, 11, 15, 0, 0, 0});
    pos::createFolder("data");
    pos::writeWhole("data/mytodaydata.txt",
                    "11/14/2015,11142015090000,Gyro:6.55#Cash:7.07,7.07,0.52,0.00\r\n");
    pos::failWrites("data/11-14-2015.txt", true);

    ui::Form* report = ui::rt().formIfBuilt("onedayreport");
    report->Load();
    EXPECT_EQ(boxes.shown,
              std::vector<std::string>{"Day close failed: could not write data\\11-14-2015.txt (Disk full)"});
    // The close is still outstanding for the clock, and a later call does
    // not show the same failure again.
    EXPECT_EQ(report->variable("dayclosefailed"), pos::Value(true));
    report->call("dodailyreport_t");
    EXPECT_EQ(boxes.shown.size(), 1u);
    pos::failWrites("data/11-14-2015.txt", false);
    report->call("dodailyreport_t");
    EXPECT_EQ(report->variable("dayclosefailed"), pos::Value(false));
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt"), "\r\n");
}

// A close that cannot read the journal is told in the message box once, as
// any close that fails, and the clock tries it again until it closes.
TEST(DailyReportWindow, AJournalThatCannotBeReadIsToldOnceAndRetried) {
    fakes::Headless env;
    env.clock.set({2015, 11, 15, 0, 0, 0});
    pos::createFolder("data");
    pos::writeWhole("data/mytodaydata.txt",
                    "11/14/2015,11142015090000,Gyro:6.55#Cash:7.07,7.07,0.52,0.00\r\n");
    pos::failReads("data/mytodaydata.txt", true);

    ui::Form* report = ui::rt().formIfBuilt("onedayreport");
    report->Load();
    report->call("dodailyreport_t");
    EXPECT_EQ(boxesShown(env),
              std::vector<std::string>{
                  "Day close failed: could not read data\\mytodaydata.txt (Permission denied)"});
    EXPECT_EQ(report->variable("dayclosefailed"), pos::Value(true));
    pos::failReads("data/mytodaydata.txt", false);
    report->call("dodailyreport_t");
    EXPECT_EQ(report->variable("dayclosefailed"), pos::Value(false));
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt"), "\r\n");
}

namespace {

// A folder in the journal's place, holding a file.
void journalFolder() {
    pos::createFolder("data");
    pos::writeWhole("tax.txt", "tax:0.08:\r\n");
    pos::writeWhole("allsetting.txt", "taxrate:0.08:\r\n");
    pos::createFolder("data/mytodaydata.txt");
    pos::writeWhole("data/mytodaydata.txt/kept.txt", "kept\r\n");
}

const char* const folderAlert =
    "Day close failed: could not read data\\mytodaydata.txt (Path/File access error)";

// The folder goes, and a journal file with one record of 11/14/2015 takes
// its place.
void journalFileAgain() {
    std::filesystem::remove_all(pos::programPath("data/mytodaydata.txt"));
    pos::writeWhole("data/mytodaydata.txt",
                    "11/14/2015,11142015090000,Gyro:6.55#Cash:7.07,7.07,0.52,0.00\r\n");
}

} // namespace

// A folder in the journal's place at the closing time is a journal that
// cannot be read: the close is told once in a message box, not recorded as
// made, and the clock tries it again at each tick without a second box;
// nothing in the folder is touched. Once a journal file is back, the next
// tick closes it.
TEST(DailyReportWindow, AFolderInPlaceOfTheJournalIsAFailedCloseAtTheClosingTime) {
    fakes::Headless env;
    journalFolder();
    const std::string lastClose = "2015-11-13T22:00:06.000\r\n";
    pos::writeWhole("data/lastclose.txt", lastClose);
    pos::shared().closetime = "10 00 PM";
    env.clock.set({2015, 11, 14, 21, 59, 58});
    ui::Form& main = ui::rt().form("mainform");
    ui::rt().dispatch([&] { main.Show(); });
    EXPECT_TRUE(boxesShown(env).empty());

    env.wait(6000); // 10:00:04 PM
    EXPECT_EQ(boxesShown(env), std::vector<std::string>{folderAlert});
    EXPECT_EQ(pos::readAll("data/lastclose.txt"), lastClose);
    EXPECT_EQ(ui::rt().form("onedayreport").variable("dayclosefailed"), pos::Value(true));
    for (int k = 0; k < 3; ++k)
        env.wait(6000);
    EXPECT_TRUE(boxesShown(env).empty());
    EXPECT_EQ(pos::readAll("data/lastclose.txt"), lastClose);
    EXPECT_EQ(pos::listFolder("data/mytodaydata.txt"), std::vector<std::string>{"kept.txt"});
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt/kept.txt"), "kept\r\n");
    EXPECT_FALSE(pos::fileExists("data/11-14-2015.txt"));
    EXPECT_TRUE(main.ctl("Timer4").Enabled());

    journalFileAgain();
    env.wait(6000);
    EXPECT_TRUE(boxesShown(env).empty());
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt"), "\r\n");
    EXPECT_EQ(pos::readAll("data/11-14-2015.txt"),
              "11/14/2015,11142015090000,Gyro:6.55#Cash:7.07,7.07,0.52,0.00\r\n\r\n");
    EXPECT_NE(pos::readAll("data/lastclose.txt"), lastClose);
    EXPECT_EQ(ui::rt().form("onedayreport").variable("dayclosefailed"), pos::Value(false));
}

// The same at the change of date, where no closing time is set: the
// compact screen keeps its business date until the close is made.
TEST(DailyReportWindow, AFolderInPlaceOfTheJournalIsAFailedCloseAtTheChangeOfDate) {
    fakes::Headless env;
    journalFolder();
    env.clock.set({2015, 11, 14, 23, 59, 58});
    ui::Form& compact = ui::rt().form("main2");
    auto businessdate = [&] { return compact.variable("businessdate"); };
    ui::rt().dispatch([&] { compact.Show(); });

    env.wait(6000); // 12:00:04 AM
    EXPECT_EQ(boxesShown(env), std::vector<std::string>{folderAlert});
    EXPECT_EQ(businessdate(), pos::Value(std::string("11/14/2015")));
    EXPECT_FALSE(pos::fileExists("data/lastclose.txt"));
    for (int k = 0; k < 3; ++k)
        env.wait(6000);
    EXPECT_TRUE(boxesShown(env).empty());
    EXPECT_EQ(businessdate(), pos::Value(std::string("11/14/2015")));
    EXPECT_FALSE(pos::fileExists("data/lastclose.txt"));
    EXPECT_EQ(pos::listFolder("data/mytodaydata.txt"), std::vector<std::string>{"kept.txt"});
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt/kept.txt"), "kept\r\n");

    journalFileAgain();
    env.wait(6000);
    EXPECT_TRUE(boxesShown(env).empty());
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt"), "\r\n");
    EXPECT_TRUE(pos::fileExists("data/11-14-2015.txt"));
    EXPECT_EQ(businessdate(), pos::Value(std::string("11/15/2015")));
}

namespace {

// The till at noon of 11/14/2015, its data folder made.
struct Noon : fakes::Headless {
    Noon() {
        clock.set({2015, 11, 14, 12, 0, 0});
        pos::createFolder("data");
    }
};

} // namespace

// The day summary and the report views read today's records alike: a record
// the views leave out is left out of the summary whole, and both say so.
TEST(DailyReportWindow, TheSummaryLeavesOutWhatTheViewsLeaveOut) {
    const std::string sale = "11/14/2015,11142015090000,Gyro:10.00#Cash:10.80,10.80,0.80,0.00\r\n";
    const char* unreadable[] = {
        "11/14/2015,11142015100000,Gyro:11.50#Cash:12.5,12.5.5,1.00,0.00", // a total that is no number
        "11/14/2015,11142015100000,Gyro:7.02#Cash:7.02x,7.02,0.52,0.00",   // a tender that is no number
        "11/14/2015,11142015100000,Gyro:1#Cash:99999999999999999,99999999999999999,0,0.00", // beyond held
        "11/14/2015,11142015100000,Gyro:99999999999999999#Cash:1,1,0,0.00",                 // a price too
    };
    for (const char* record : unreadable) {
        Noon env;
        pos::writeWhole("data/mytodaydata.txt", sale + record + "\r\n");
        ui::Form* report = ui::rt().formIfBuilt("onedayreportbig");
        report->Load();
        const std::string summary = report->ctl("Label1").Caption();
        EXPECT_NE(summary.find("Gross Sale: \t10.00\r\nTotal Tax: \t0.80\r\nTotal W/Tax: \t10.80\r\n"),
                  std::string::npos)
            << record << "\n"
            << summary;
        EXPECT_NE(report->ctl("Label8").Caption().find("Gross Sale: \t10\r\n"), std::string::npos) << record;
        EXPECT_NE(report->ctl("Text1").Text().find("Total Tax:  \t0.80\r\nTotal W/Tax\t10.80\r\n"),
                  std::string::npos)
            << record;
        EXPECT_EQ(report->ctl("Label3").Caption(), "1 record could not be read and was left out") << record;
        report->Unload();
    }
}

// Records the readers cannot take apart are counted, never passed over: a
// journal or day file written with LF line ends, and a folder in place of
// the journal.
TEST(ReportFiles, WhatCannotBeReadIsCountedOrNamed) {
    Noon env;
    const std::string lfDay = "11/13/2015,1,Tea:2#Cash:2,2,0,0.00\n11/13/2015,2,Tea:2#Cash:2,2,0,0.00\n";
    pos::writeWhole("data/11-13-2015.txt", "\r\n" + lfDay + "\r\n");
    pos::writeWhole(reports::closedDaysFile, "11-13-2015\r\n");
    reports::SalesTally day;
    reports::RunStatus dayStatus;
    reports::gatherDay({2015, 11, 13}, day, dayStatus);
    EXPECT_EQ(dayStatus.text(), "2 records could not be read and were left out");
    EXPECT_EQ(day.totalsale.micros, 0);

    pos::createFolder("data/mytodaydata.txt");
    reports::SalesTally month;
    reports::RunStatus monthStatus;
    reports::gatherPeriod(reports::Period::Month, "11/2015", {2015, 11, 14}, month, monthStatus);
    EXPECT_EQ(monthStatus.text(),
              "2 records could not be read and were left out; could not read data/mytodaydata.txt");
}

TEST(DailyReportWindow, AJournalWithLfLineEndsIsCounted) {
    Noon env;
    pos::writeWhole("data/mytodaydata.txt", "11/14/2015,1,Tea:2#Cash:2,2,0,0.00\n"
                                            "11/14/2015,2,Tea:2#Cash:2,2,0,0.00\n"
                                            "11/14/2015,3,Tea:2#Cash:2,2,0,0.00\n");
    ui::Form* report = ui::rt().formIfBuilt("onedayreportbig");
    report->Load();
    EXPECT_EQ(report->ctl("Label3").Caption(), "3 records could not be read and were left out");
    EXPECT_NE(report->ctl("Label1").Caption().find("Total W/Tax: \t0.00\r\n"), std::string::npos);
    report->Unload();
}

TEST(DailyReportWindow, AFolderInPlaceOfTheJournalIsNamed) {
    Noon env;
    pos::createFolder("data/mytodaydata.txt");
    for (const char* name : {"onedayreport", "onedayreportbig"}) {
        ui::Form* report = ui::rt().formIfBuilt(name);
        report->Load();
        EXPECT_EQ(report->ctl("Label3").Caption(), "Could not read data/mytodaydata.txt") << name;
        report->Unload();
    }
}

// The order screens' clock calls the small window's close procedure while
// the window is not loaded: the call loads it, and the load builds the
// report views as any load does.
TEST(DailyReportWindow, ACallOnTheUnloadedWindowBuildsItsViews) {
    Noon env;
    pos::writeWhole("data/mytodaydata.txt",
                    "11/14/2015,11142015090000,Gyro:10.00#Cash:10.80,10.80,0.80,0.00\r\n");
    ui::Form* report = ui::rt().formIfBuilt("onedayreport");
    ASSERT_FALSE(report->loaded());
    report->call("dodailyreport_t");
    ASSERT_TRUE(report->loaded());
    EXPECT_NE(report->ctl("Text1").Text().find("Gyro\t1[10.00]"), std::string::npos)
        << report->ctl("Text1").Text();
    EXPECT_NE(report->ctl("Text15").Text().find("Gyro\t1[10.00]"), std::string::npos);
    EXPECT_NE(report->ctl("Label1").Caption().find("Total W/Tax: \t10.80"), std::string::npos);
    EXPECT_NE(report->ctl("Text3").Text().find("Gyro"), std::string::npos);
    report->Unload();
}

// Either window, loaded hidden earlier and shown now, shows the journal as
// it stands: the summary with the time of the showing, the receipt boxes
// and the report views of one read, which closes nothing. Brought to the
// front while on view it stays as it is; hidden and shown again it reads
// anew.
TEST(DailyReportWindow, ShownAfterItsLoadItShowsTheJournalAsItStands) {
    const std::string gyro = "11/14/2015,11142015090000,Gyro:10.00#Cash:10.80,10.80,0.80,0.00\r\n";
    const std::string tea = "11/14/2015,11142015123000,Tea:2.00#Cash:2.16,2.16,0.16,0.00\r\n";
    const std::string soda = "11/14/2015,11142015124500,Soda:1.50#Cash:1.62,1.62,0.12,0.00\r\n";
    for (const char* name : {"onedayreport", "onedayreportbig"}) {
        Noon env;
        pos::writeWhole("data/mytodaydata.txt", gyro);
        ui::Form* report = ui::rt().formIfBuilt(name);
        report->Load();
        ASSERT_FALSE(report->Visible()) << name;
        EXPECT_NE(report->ctl("Label1").Caption().find("Total W/Tax: \t10.80"), std::string::npos) << name;

        pos::writeWhole("data/mytodaydata.txt", gyro + tea);
        env.clock.set({2015, 11, 14, 12, 40, 0});
        report->Show();
        const std::string summary = report->ctl("Label1").Caption();
        EXPECT_NE(summary.find("Time:         \t12:40 PM"), std::string::npos) << name << "\n" << summary;
        EXPECT_NE(summary.find("Total W/Tax: \t12.96"), std::string::npos) << name << "\n" << summary;
        EXPECT_NE(report->ctl("Label8").Caption().find("Total W/Tax: \t12.96"), std::string::npos) << name;
        EXPECT_NE(report->ctl("Text3").Text().find("Tea"), std::string::npos) << name;
        EXPECT_NE(report->ctl("Text4").Text().find("Gyro"), std::string::npos) << name;
        EXPECT_NE(report->ctl("Text1").Text().find("Tea\t1[2.00]"), std::string::npos)
            << name << "\n"
            << report->ctl("Text1").Text();
        EXPECT_EQ(report->variable("daytext"), pos::Value(gyro + tea)) << name;
        EXPECT_EQ(pos::readAll("data/mytodaydata.txt"), gyro + tea) << name;
        EXPECT_TRUE(env.messages.take().empty()) << name;

        pos::writeWhole("data/mytodaydata.txt", gyro + tea + soda);
        report->Show();
        EXPECT_NE(report->ctl("Text3").Text().find("Tea"), std::string::npos) << name;
        report->Hide();
        report->Show();
        EXPECT_NE(report->ctl("Text3").Text().find("Soda"), std::string::npos) << name;
        EXPECT_NE(report->ctl("Text5").Text().find("Gyro"), std::string::npos) << name;
        EXPECT_NE(report->ctl("Label1").Caption().find("Total W/Tax: \t14.58"), std::string::npos) << name;
        report->Unload();
    }
}

// A close made hidden (here the clock's: the load closes the day, the
// clock's own call finds the journal emptied) leaves no trace of the closed
// day once the window is shown: no copy and no report line of it beside
// the new day's summary.
TEST(DailyReportWindow, ShownAfterAHiddenCloseItShowsTheNewDayAlone) {
    Noon env;
    pos::shared().closetime = "manual";
    pos::writeWhole("data/mytodaydata.txt",
                    "11/14/2015,11142015090000,Gyro:10.00#Cash:10.80,10.80,0.80,0.00\r\n"
                    "11/14/2015,11142015100000,Tea:2.00#Cash:2.16,2.16,0.16,0.00\r\n");
    ui::Form* report = ui::rt().formIfBuilt("onedayreport");
    report->Load();
    report->call("dodailyreport_t");
    ASSERT_EQ(pos::readAll("data/mytodaydata.txt"), "\r\n");
    ASSERT_NE(report->ctl("Text4").Text().find("Gyro"), std::string::npos);

    report->Show();
    EXPECT_EQ(pos::readAll("data/mytodaydata.txt"), "\r\n");
    EXPECT_NE(report->ctl("Label1").Caption().find("Total W/Tax: \t0.00"), std::string::npos);
    for (const char* box : reports::DailyReportWindow::receiptBoxes)
        EXPECT_EQ(report->ctl(box).Text(), "") << box;
    EXPECT_EQ(report->ctl("Text1").Text().find("Gyro"), std::string::npos) << report->ctl("Text1").Text();
    EXPECT_EQ(report->ctl("Text15").Text().find("Tea"), std::string::npos);
    report->Unload();
}
