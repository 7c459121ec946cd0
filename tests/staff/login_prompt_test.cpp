// What the password prompt acts on: the screen and request of its opening.
#include "staff/login_prompt.h"

#include "common/files.h"
#include "common/shared_state.h"
#include "sale/order_screen.h"
#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

namespace {

// The fixture shows both screens the prompt can act for and sets the admin password to "42", the
// word every test types.
class PasswordPrompt : public ::testing::Test {
  protected:
    fakes::Headless env;

    void SetUp() override {
        // These files are written before either screen is shown, so they exist when the screens
        // load.
        pos::writeWhole("tax.txt", "tax:0.08:\r\n");
        pos::writeWhole("allsetting.txt", "taxrate:0.08:\r\n");
        screen("mainform").Show();
        screen("main2").Show();
        pos::shared().adminpassword = "42";
    }

    static ui::Form& screen(const char* name) { return ui::rt().form(name); }

    // Types the word into the prompt's Text3, then clicks Command3, looking up frmLogin() again
    // for each step.
    void go(const std::string& typed) {
        ui::user::type(frmLogin().ctl("Text3"), typed);
        ui::user::click(frmLogin().ctl("Command3"));
    }
};

// The second open names main2, so only main2's Label42 becomes "1" after the right word and
// mainform's stays "0"; the prompt closes on success.
TEST_F(PasswordPrompt, ReopenedWithTheSameWordForAnotherScreenActsForThatScreen) {
    openPasswordPrompt("mainform", "void");
    openPasswordPrompt("main2", "void");
    go("42");
    EXPECT_FALSE(frmLogin().loaded());
    EXPECT_EQ(screen("main2").ctl("Label42").Caption(), "1");
    EXPECT_EQ(screen("mainform").ctl("Label42").Caption(), "0");
}

// The request comes from main2, yet the editor's owner must be mainform.
TEST_F(PasswordPrompt, EditAskedFromTheCompactScreenOpensTheEditorOwnedByTheMainScreen) {
    openPasswordPrompt("main2", "edit");
    go("42");
    ui::Form& editor = ui::rt().form("editsetting");
    ASSERT_TRUE(editor.loaded());
    EXPECT_EQ(editor.owner(), &screen("mainform"));
}

} // namespace
