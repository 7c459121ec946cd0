// The buttons of the order screens that open the shared screens: what each
// opens, with which owner, and when it goes through the manager password
// prompt instead (with the screen's name and the request word).
#include "order_screen/main2.h"
#include "order_screen/main2big.h"
#include "order_screen/mainform.h"

#include "common/files.h"
#include "common/shared_state.h"
#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* screen;
    const char* button;
    const char* askpassword;
    const char* dailyreportonly;
    // The form shown, or "" when nothing opens (the daily report screens
    // are not built yet); "frmLogin" for the password prompt.
    const char* opens;
    // Its owner: "" for none, "self" for the screen pressed.
    const char* owner;
    // The prompt's request word.
    const char* request;
    // The void counter afterwards.
    const char* voids;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.screen << "." << c.button << " ask=" << c.askpassword << " dailyonly=" << c.dailyreportonly;
}

class Openers : public ::testing::TestWithParam<Case> {
  protected:
    fakes::Headless env;

    void SetUp() override {
        pos::writeWhole("tax.txt", "tax:0.08:\r\n");
        pos::writeWhole("allsetting.txt", "taxrate:0.08:\r\n");
    }
};

TEST_P(Openers, OpenTheirScreenOrThePrompt) {
    const Case& c = GetParam();
    ui::Form& screen = ui::rt().form(c.screen);
    screen.Show();
    pos::SharedState& g = pos::shared();
    g.askpassword = c.askpassword;
    g.dailyreportonly = c.dailyreportonly;
    g.callingform = "";

    ui::user::click(screen.ctl(c.button));

    for (const char* other : {"frmLogin", "editsetting", "Form3", "frmempclockin"}) {
        ui::Form& f = ui::rt().form(other);
        if (std::string(other) != c.opens) {
            EXPECT_FALSE(f.loaded()) << other;
            continue;
        }
        ASSERT_TRUE(f.loaded()) << other;
        EXPECT_TRUE(f.Visible()) << other;
        EXPECT_EQ(f.owner(), std::string(c.owner) == "self" ? &screen : nullptr) << other;
    }
    const bool prompt = std::string(c.opens) == "frmLogin";
    const bool clock = std::string(c.opens) == "frmempclockin";
    if (prompt) {
        EXPECT_EQ(ui::rt().form("frmLogin").ctl("lbltrueorfalse").Caption(), c.request);
    }
    EXPECT_EQ(g.callingform, prompt || clock ? c.screen : "");
    EXPECT_EQ(screen.Enabled(), !clock) << "the time clock holds the screen";
    EXPECT_EQ(screen.ctl("Label42").Caption(), c.voids);
    EXPECT_TRUE(env.messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EditMenu, Openers,
    ::testing::Values(Case{"mainform", "Command8", "0", "", "editsetting", "self", "", "0"},
                      Case{"main2", "Command8", "", "", "editsetting", "self", "", "0"},
                      Case{"main2big", "Command8", "0", "", "editsetting", "self", "", "0"},
                      Case{"mainform", "Command8", "1", "", "frmLogin", "", "edit", "0"},
                      Case{"main2", "Command8", "1", "", "frmLogin", "", "edit", "0"},
                      // The retail screen asks too, as the others do.
                      Case{"main2big", "Command8", "1", "", "frmLogin", "", "edit", "0"}));

INSTANTIATE_TEST_SUITE_P(
    AboutAndLogIn, Openers,
    ::testing::Values(Case{"mainform", "Command94", "1", "", "Form3", "", "", "0"},
                      Case{"main2", "Command94", "1", "", "Form3", "", "", "0"},
                      Case{"main2big", "Command94", "1", "", "Form3", "", "", "0"},
                      Case{"mainform", "Command101", "1", "", "frmempclockin", "self", "", "0"},
                      Case{"main2", "Command101", "1", "", "frmempclockin", "self", "", "0"},
                      Case{"main2big", "Command101", "1", "", "frmempclockin", "self", "", "0"}));

INSTANTIATE_TEST_SUITE_P(
    Report, Openers,
    ::testing::Values(Case{"mainform", "Command1", "1", "", "frmLogin", "", "onereport", "0"},
                      Case{"main2", "Command1", "1", "0", "frmLogin", "", "onereport", "0"},
                      // The daily report without the password: it opens
                      // directly (nothing while it does not exist).
                      Case{"mainform", "Command1", "1", "1", "", "", "", "0"},
                      Case{"main2", "Command1", "0", "", "", "", "", "0"},
                      Case{"main2big", "Command1", "0", "", "", "", "", "0"},
                      Case{"main2big", "Command1", "1", "", "frmLogin", "", "onereport", "0"}));

INSTANTIATE_TEST_SUITE_P(
    Void, Openers,
    ::testing::Values(Case{"mainform", "Command98", "1", "", "frmLogin", "", "void", "0"},
                      Case{"main2", "Command98", "1", "", "frmLogin", "", "void", "0"},
                      Case{"mainform", "Command98", "0", "", "", "", "", "1"},
                      Case{"main2", "Command98", "", "", "", "", "", "1"},
                      // The retail screen asks as the others do.
                      Case{"main2big", "Command98", "1", "", "frmLogin", "", "void", "0"},
                      Case{"main2big", "Command98", "0", "", "", "", "", "1"}));

// A prompt already open takes the screen and request of the last button
// pressed, even when the request word stays the same; the void it accepts is
// the screen's own.
TEST(OpenersWithThePromptOpen, HandItTheLastScreenAndRequest) {
    fakes::Headless env;
    pos::writeWhole("tax.txt", "tax:0.08:\r\n");
    pos::writeWhole("allsetting.txt", "taxrate:0.08:\r\n");
    mainform().Show();
    main2().Show();
    pos::shared().askpassword = '1';
    main2().ctl("txtitemname").setText("Gyro");

    ui::user::click(mainform().ctl("Command1"));
    ui::user::click(mainform().ctl("Command98"));
    ui::user::click(main2().ctl("Command98"));
    ui::Form& prompt = ui::rt().form("frmLogin");
    EXPECT_EQ(prompt.ctl("lbltrueorfalse").Caption(), "void");
    EXPECT_EQ(pos::shared().callingform, "main2");

    // No password is stored: the empty entry is the right one.
    ui::user::click(prompt.ctl("Command3"));
    EXPECT_FALSE(prompt.loaded());
    EXPECT_EQ(main2().ctl("Label42").Caption(), "1");
    EXPECT_EQ(main2().ctl("txtitemname").Text(), "");
    EXPECT_EQ(mainform().ctl("Label42").Caption(), "0");
}

} // namespace
