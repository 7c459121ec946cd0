// The order screens' print buttons and copy timers, the kitchen ticket
// button, the void through the password prompt, the clock with its day
// close, and "Exit", driven headless.
#include "common/closing_time.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/shared_state.h"
#include "order_screen/order_screen_form.h"
#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string header = "Gyro House\r\n1 Main St\r\nTown\r\n\r\n1/15/2026 9:58:00 AM\r\nReceipt # "
                           "1152026095800\r\n\r\n";
const std::string body = "\r\nGyro                   9.00\r\n\r\nCash:                  9.72\r\n\r\n"
                         "Total:                 9.72";

std::vector<std::string> texts(const ui::PrintedDocument& doc) {
    std::vector<std::string> r;
    for (const ui::PrintedText& t : doc.lines)
        r.push_back(t.text);
    return r;
}

class ScreenControl : public ::testing::Test {
  protected:
    fakes::Headless env;

    void SetUp() override {
        pos::writeWhole("tax.txt", "tax:0.08:\r\n");
        pos::writeWhole("allsetting.txt", "taxrate:0.08:\r\n");
    }

    OrderScreenForm& screen(const char* name) { return dynamic_cast<OrderScreenForm&>(ui::rt().form(name)); }

    // A screen showing a completed sale with its receipt and print buttons,
    // as the payment leaves it.
    OrderScreenForm& afterASale(const char* name) {
        OrderScreenForm& s = screen(name);
        s.Show();
        s.ctl("txtreporttop").setText(header);
        s.ctl("txtreceipt").setText(body);
        s.ctl("Label33").setCaption("12");
        if (s.hasControl("lblordernumber")) s.ctl("lblordernumber").setCaption("1152026095800");
        for (const char* shown : {"Command7", "Command14", "Command15", "Command10", "Command109"})
            if (s.hasControl(shown)) s.ctl(shown).setVisible(true);
        return s;
    }
};

// Each print button prints the receipt once, at once, closed by its mark;
// the panel stays shown and "Delete Item" waits for the next order.
TEST_F(ScreenControl, PrintButtonsPrintTheReceiptOnceWithTheirClosingLines) {
    struct Case {
        const char* screen;
        const char* button;
        std::vector<std::string> closing;
        bool printReceiptShown; // mainform's Command109 afterwards
    } cases[] = {
        {"mainform", "Command109", {" ", " "}, true},
        {"mainform", "Command10", {"**TO HERE**"}, true},
        {"mainform", "Command15", {"**TO GO**"}, true},
        {"mainform", "Command14", {"**TO GO**"}, false},
        {"main2", "Command15", {}, false},
        {"main2", "Command10", {"**TO HERE**"}, false},
        {"main2", "Command14", {"**TO GO**"}, false},
        {"main2big", "Command15", {}, false},
        {"main2big", "Command10", {"**TO HERE**"}, false},
        {"main2big", "Command14", {"**TO GO**"}, false},
        {"main2big", "Command7", {"**TO HERE**"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + "." + c.button);
        OrderScreenForm& s = afterASale(c.screen);
        s.ctl("txtreceipt").setVisible(false);
        ui::user::click(s.ctl(c.button));
        auto docs = env.printer.take();
        ASSERT_EQ(docs.size(), 1u);
        std::vector<std::string> expected{"Gyro House",
                                          "1 Main St",
                                          "Town",
                                          "1/15/2026 9:58:00 AM",
                                          "Receipt # 1152026095800",
                                          "Gyro                   9.00",
                                          "Cash:                  9.72",
                                          "Total:                 9.72"};
        expected.insert(expected.end(), c.closing.begin(), c.closing.end());
        EXPECT_EQ(texts(docs[0]), expected);
        EXPECT_TRUE(s.ctl("txtreceipt").Visible());
        EXPECT_FALSE(s.ctl("Command39").Enabled());
        if (s.hasControl("Command109")) {
            EXPECT_EQ(s.ctl("Command109").Visible(), c.printReceiptShown);
        }
        // Nothing of the order changes.
        EXPECT_EQ(s.ctl("txtreceipt").Text(), body);
        EXPECT_EQ(s.ctl("Label33").Caption(), "12");
        env.wait(2500);
        env.printer.take();
    }
}

TEST_F(ScreenControl, TwoCopyButtonsPrintTheCopyTwoSecondsLaterOnceAsTheScreenStandsThen) {
    OrderScreenForm& s = afterASale("mainform");
    ui::user::click(s.ctl("Command14"));
    env.wait(1000);
    // Pressed again while its copy is pending: one more receipt, no more copies.
    ui::user::click(s.ctl("Command14"));
    // A sale and a clearing in between: the copy reads the screen when it prints.
    s.ctl("Label33").setCaption("13");
    s.ctl("Command3").setValue(1);
    EXPECT_EQ(env.printer.take().size(), 2u);
    env.wait(999);
    EXPECT_TRUE(env.printer.documents().empty());
    env.wait(1);
    auto copies = env.printer.take();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(texts(copies[0]),
              (std::vector<std::string>{"Gyro House", "1 Main St", "Town", "1/15/2026 9:58:00 AM",
                                        "Receipt # 1152026095800", "**TO GO**", "Order number 13"}));
    env.wait(10000);
    EXPECT_TRUE(env.printer.documents().empty());
    EXPECT_FALSE(s.ctl("Timer3").Enabled());
}

TEST_F(ScreenControl, RetailScreensTwoCopyButtonsHaveATimerEach) {
    OrderScreenForm& s = afterASale("main2big");
    ui::user::click(s.ctl("Command7"));
    ui::user::click(s.ctl("Command14"));
    env.wait(2000);
    auto docs = env.printer.take();
    ASSERT_EQ(docs.size(), 4u);
    EXPECT_EQ(texts(docs[2]).back(), "Order number 12");
    EXPECT_EQ(texts(docs[2]).end()[-2], "**TO HERE**");
    EXPECT_EQ(texts(docs[3]).end()[-2], "**TO GO**");
}

TEST_F(ScreenControl, KitchenTicketFollowsTheKitchenSettings) {
    for (const char* name : {"mainform", "main2"}) {
        SCOPED_TRACE(name);
        OrderScreenForm& s = afterASale(name);
        pos::shared().kitchenprinter = "Kitchen";
        for (const char* off : {"", "0"}) {
            pos::shared().printtokitchen = off;
            ui::user::click(s.ctl("Command7"));
            auto boxes = env.messages.take();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text,
                      "To print to kichen please go to edit menu and check print to kichen box and "
                      "select kichen printer set and save");
            EXPECT_TRUE(env.printer.documents().empty());
        }
        pos::shared().printtokitchen = "yes";
        ui::user::click(s.ctl("Command7"));
        auto docs = env.printer.take();
        ASSERT_EQ(docs.size(), 1u);
        EXPECT_EQ(docs[0].device, "Kitchen");
        EXPECT_EQ(texts(docs[0]),
                  (std::vector<std::string>{"Order # 1152026095800", "Ticket Numer # 1152026095800",
                                            "Gyro                   9.00", "Cash:                  9.72"}));
        EXPECT_EQ(env.printer.DeviceName(), "Receipt");
        EXPECT_FALSE(s.ctl("Command39").Enabled());
        EXPECT_TRUE(env.messages.shown().empty());
    }
}

// The void that the password prompt accepts is the screen's own: the order
// type goes and "Clear/  Start Over" runs, which also takes the order number
// and "Print Receipt" away.
TEST_F(ScreenControl, AVoidThroughThePromptIsTheScreensOwnVoid) {
    for (const char* ask : {"0", "1"}) {
        SCOPED_TRACE(ask);
        OrderScreenForm& s = afterASale("mainform");
        s.ctl("lblordertype").setCaption("Dine-in");
        s.ctl("Command103").setEnabled(false);
        s.ctl("Label42").setCaption("2");
        pos::shared().askpassword = ask;
        ui::user::click(s.ctl("Command98"));
        if (std::string(ask) == "1") {
            EXPECT_EQ(s.ctl("Label42").Caption(), "2") << "nothing until the password is accepted";
            ui::user::click(ui::rt().form("frmLogin").ctl("Command3"));
        }
        EXPECT_EQ(s.ctl("Label42").Caption(), "3");
        EXPECT_EQ(s.ctl("lblordertype").Caption(), "");
        EXPECT_EQ(s.ctl("lblordernumber").Caption(), "");
        EXPECT_FALSE(s.ctl("Command109").Visible());
        EXPECT_TRUE(s.ctl("Command103").Enabled());
        EXPECT_EQ(s.ctl("txtreceipt").Text(), "");
    }
}

// The retail screen honours the password setting for its Void and Report
// as the others do.
TEST_F(ScreenControl, RetailScreenAsksForThePasswordToo) {
    OrderScreenForm& s = afterASale("main2big");
    pos::shared().askpassword = "1";
    ui::user::click(s.ctl("Command98"));
    ui::Form& prompt = ui::rt().form("frmLogin");
    EXPECT_EQ(prompt.ctl("lbltrueorfalse").Caption(), "void");
    EXPECT_EQ(s.ctl("Label42").Caption(), "0");
    ui::user::click(prompt.ctl("Command3"));
    EXPECT_EQ(s.ctl("Label42").Caption(), "1");
    EXPECT_EQ(s.ctl("txtreceipt").Text(), "");
    ui::user::click(s.ctl("Command1"));
    EXPECT_EQ(prompt.ctl("lbltrueorfalse").Caption(), "onereport");
    EXPECT_EQ(pos::shared().callingform, "main2big");
}

// --- Clock and day close ------------------------------------------------------

// Stands in for the daily report window while that window is not built: it
// counts the closes asked of it and fails them on demand, stopping the main
// screen's clock first as the real close does; a close that succeeds is kept
// as the last close, as the real window keeps it.
struct DayCloseProbe {
    static inline int closes = 0;
    static inline bool fail = false;
};

const ui::FormDesign reportDesign{ui::window("Daily report"), {}};

class ProbeReport : public ui::Form {
  public:
    ProbeReport() : ui::Form("onedayreport", reportDesign) {
        procedure("dodailyreport_t", [] {
            ++DayCloseProbe::closes;
            if (!DayCloseProbe::fail) {
                try {
                    pos::recordDayClose(ui::rt().clock().now());
                } catch (const pos::RuntimeError&) {
                    // Known to the running program all the same.
                }
                return;
            }
            ui::rt().form("mainform").ctl("Timer4").setEnabled(false);
            throw pos::RuntimeError("Disk full");
        });
    }
};

class DayClose : public ScreenControl {
  protected:
    void SetUp() override {
        ScreenControl::SetUp();
        static ui::FormRegistration probe{"onedayreport", [] { return std::make_unique<ProbeReport>(); }};
        DayCloseProbe::closes = 0;
        DayCloseProbe::fail = false;
    }
    void setCounters(OrderScreenForm& s, const char* value) {
        for (const char* counter : {"Label33", "Label41", "Label42", "Label52"})
            if (s.hasControl(counter)) s.ctl(counter).setCaption(value);
    }
    std::string counters(OrderScreenForm& s) {
        std::string r;
        for (const char* counter : {"Label33", "Label41", "Label42", "Label52"})
            if (s.hasControl(counter)) r += s.ctl(counter).Caption() + " ";
        return r;
    }
};

TEST_F(DayClose, TheClockShowsTheTimeEverySixSeconds) {
    env.clock.set({2026, 1, 15, 14, 5, 0, 0});
    for (const char* name : {"mainform", "main2", "main2big"})
        screen(name).Show();
    EXPECT_EQ(screen("mainform").ctl("Label43").Caption(), "Time");
    env.wait(6000);
    EXPECT_EQ(screen("mainform").ctl("Label43").Caption(), "2 05 PM");
    EXPECT_EQ(screen("main2").ctl("Label43").Caption(), "02:05 PM");
    EXPECT_EQ(screen("main2big").ctl("Label43").Caption(), "02:05 PM");
    EXPECT_EQ(DayCloseProbe::closes, 0);
}

TEST_F(DayClose, AtTheChangeOfDateTheCountersResetAndTheDayCloses) {
    OrderScreenForm& s = screen("main2big");
    s.Show();
    setCounters(s, "5");
    env.clock.set({2026, 1, 15, 23, 59, 50, 0});
    env.wait(6000);
    EXPECT_EQ(DayCloseProbe::closes, 0);
    env.wait(6000);
    EXPECT_EQ(counters(s), "0 0 0 ");
    // Loading the window hidden runs nothing here; the close is asked once.
    EXPECT_EQ(DayCloseProbe::closes, 1);
    EXPECT_TRUE(ui::rt().form("onedayreport").loaded());
    EXPECT_FALSE(ui::rt().form("onedayreport").Visible());
    EXPECT_EQ(s.businessdate, "1/16/2026");
    env.wait(60000);
    EXPECT_EQ(DayCloseProbe::closes, 1);
}

// A failed close keeps the business date and is tried again at the next
// tick; the counters count the day the journal still holds until a close
// is made, and then go back to "0" once.
TEST_F(DayClose, AFailedCloseIsTriedAgainAtTheNextTick) {
    OrderScreenForm& s = screen("mainform");
    s.Show();
    pos::shared().closetime = "2 00 AM";
    setCounters(s, "5");
    env.clock.set({2026, 1, 16, 2, 0, 0, 0});
    DayCloseProbe::fail = true;
    env.wait(6000);
    EXPECT_EQ(DayCloseProbe::closes, 1);
    EXPECT_EQ(counters(s), "5 5 5 5 ");
    EXPECT_EQ(s.businessdate, "1/15/2026");
    s.ctl("Label33").setCaption("6"); // a sale meanwhile
    // Past the closing minute, and with the clock stopped by the failed close.
    env.clock.set({2026, 1, 16, 2, 1, 0, 0});
    env.wait(6000);
    EXPECT_EQ(DayCloseProbe::closes, 2);
    EXPECT_EQ(s.ctl("Label33").Caption(), "6");
    DayCloseProbe::fail = false;
    env.wait(6000);
    EXPECT_EQ(DayCloseProbe::closes, 3);
    EXPECT_EQ(counters(s), "0 0 0 0 ");
    EXPECT_EQ(s.businessdate, "1/16/2026");
    EXPECT_EQ(s.ctl("Label43").Caption(), "2 01 AM");
    env.wait(6000);
    EXPECT_EQ(DayCloseProbe::closes, 3);
}

// --- Exit ------------------------------------------------------------------------

const ui::FormDesign stubbornDesign{ui::window("Stubborn"), {}};

// A window that refuses to be closed by code, as the open-orders screen does.
class StubbornForm : public ui::Form {
  public:
    StubbornForm() : ui::Form("stubbornform", stubbornDesign) {}

  protected:
    void Form_QueryUnload(int& cancel, int mode) override { cancel = mode == ui::vbFormCode ? 1 : 0; }
};
POS_FORM(StubbornForm, stubbornform)

TEST_F(ScreenControl, ExitClosesEveryFormAndEndsTheProgram) {
    screen("mainform").Show();
    screen("main2").Show();
    screen("main2big").Show();
    ui::rt().form("editsetting").Show(&screen("main2"));
    ui::rt().form("Form3").Show();
    ui::user::click(screen("mainform").ctl("Command27"));
    EXPECT_TRUE(ui::rt().Forms().empty());
    EXPECT_TRUE(ui::rt().quitRequested());
}

TEST_F(ScreenControl, ExitEndsTheProgramWhenOnlyAHiddenWindowRefuses) {
    screen("mainform").Show();
    stubbornform().Load();
    screen("main2").Show();
    ui::user::click(screen("mainform").ctl("Command27"));
    ASSERT_EQ(ui::rt().Forms().size(), 1u);
    EXPECT_TRUE(stubbornform().loaded());
    EXPECT_TRUE(ui::rt().quitRequested());
}

TEST_F(ScreenControl, ExitStopsAtAWindowOnViewThatRefuses) {
    screen("mainform").Show();
    stubbornform().Show();
    screen("main2big").Show();
    ui::user::click(screen("mainform").ctl("Command27"));
    // The sweep closed the retail screen, then stopped.
    EXPECT_FALSE(screen("main2big").loaded());
    EXPECT_TRUE(stubbornform().loaded());
    EXPECT_FALSE(ui::rt().quitRequested());
}

} // namespace
