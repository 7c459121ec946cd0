#include "common/files.h"
#include "support/headless.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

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
