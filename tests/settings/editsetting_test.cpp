// The settings editor's save: the canonical record of a first run, where the
// manager password goes (only ever as a hash), the saves it refuses, and the
// save from an editor that the main screen owns.
#include "order_screen/mainform.h"
#include "settings/editsetting.h"

#include "common/default_texts.h"
#include "common/files.h"
#include "common/password.h"
#include "common/settings_record.h"
#include "common/shared_state.h"
#include "common/strings.h"
#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class EditSettingSave : public ::testing::Test {
  protected:
    fakes::Headless env;

    // A record of 500 fields, each followed by ":", then CR LF; the menu
    // prices are "0" unless given.
    static std::string record(std::vector<std::pair<int, std::string>> values) {
        std::vector<std::string> fields(500);
        for (int k = 0; k <= 138; ++k)
            fields[size_t(2 * k + 3)] = '0';
        for (auto& [i, v] : values)
            fields[size_t(i)] = v;
        return pos::join(fields, ":") + ":\r\n";
    }
    static std::vector<std::string> savedFields() {
        std::vector<std::string> fields = pos::readSettingsForOrderScreen(pos::readAll("allsetting.txt"));
        pos::unescapeFields(fields, 0, 500);
        return fields;
    }
    void open(const std::string& settings) {
        pos::writeWhole("tax.txt", "tax:0.05:\r\n\r\n");
        pos::writeWhole("allsetting.txt", settings);
        editsetting().Show();
    }
    void save() { ui::user::click(editsetting().ctl("Command1reload")); }
};

TEST_F(EditSettingSave, FirstSaveWritesTheBuiltInRecordOwnerOnly) {
    editsetting().Show();
    save();
    ASSERT_FALSE(editsetting().loaded());

    // The built-in text read back and written again: the commas of the
    // address and city line escaped, colour 389 without its line break,
    // specials 39 and 40 coloured as their boxes.
    std::string expected = pos::defaultSettingsText();
    expected = pos::replaceAll(expected, "123 Main Street,", "123 Main Street!.!");
    expected = pos::replaceAll(expected, " Anytown, ST", " Anytown!.! ST");
    expected = pos::replaceAll(expected, "-21474836\r\n43", "-2147483643");
    std::vector<std::string> fields = pos::split(expected, ":");
    fields[434] = fields[435] = "-2147483633";
    expected = pos::join(fields, ":");
    EXPECT_EQ(pos::readAll("allsetting.txt"), expected);

    namespace fs = std::filesystem;
    fs::perms mode = fs::status(pos::programPath("allsetting.txt")).permissions();
    EXPECT_EQ(mode & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(pos::splitLines(pos::readAll("tax.txt")).size(), 149u); // 148 lines and the end
}

TEST_F(EditSettingSave, PasswordIsStoredOnlyAsItsHash) {
    const std::string hash = pos::hashPassword("till 7777");
    struct Case {
        const char* what;
        std::string stored; // field 294 in the file
        std::string typed;  // into the password box
        std::string means;  // what the saved hash must accept; "" for no password
    };
    const Case cases[] = {
        {"typed", "", "drawer 1234", "drawer 1234"},
        {"kept when the box is left empty", hash, "", "till 7777"},
        {"replaced by a typed one", hash, "back office", "back office"},
        {"older plain password hashed", "old secret", "", "old secret"},
        {"none stays none", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(record({{294, c.stored}, {299, "8421376"}}));
        ui::Control& box = editsetting().ctl("Text5", 294);
        EXPECT_EQ(box.Text(), "");
        EXPECT_EQ(box.PasswordChar(), "*");
        editsetting().showPage(settings::ReceiptOptionsPage);
        ui::user::type(box, c.typed);
        save();
        ASSERT_FALSE(editsetting().loaded());
        const std::string saved = savedFields()[294];
        if (c.means.empty()) {
            EXPECT_EQ(saved, "");
            continue;
        }
        EXPECT_TRUE(pos::isPasswordHash(saved)) << saved;
        EXPECT_TRUE(pos::passwordMatches(saved, c.means));
        if (c.stored == hash && c.typed.empty()) {
            EXPECT_EQ(saved, hash);
        }
        EXPECT_EQ(pos::readAll("allsetting.txt").find(c.means), std::string::npos);
        EXPECT_EQ(pos::shared().adminpassword, saved);
    }
}

TEST_F(EditSettingSave, TheOlderShortRecordGivesNoPasswordAndNoOptions) {
    open(pos::olderDefaultSettingsText());
    save();
    ASSERT_FALSE(editsetting().loaded());
    const std::vector<std::string> fields = savedFields();
    EXPECT_EQ(fields[1], "0.0835");
    EXPECT_EQ(fields[291], "8th message");
    EXPECT_EQ(fields[292], "");
    EXPECT_EQ(fields[293], "0");
    EXPECT_EQ(fields[294], "");
    EXPECT_EQ(fields[295], "0");
}

TEST_F(EditSettingSave, AskingForAnEmptyPasswordIsRefusedButTheFileStillOpens) {
    const std::string file = record({{295, "1"}});
    open(file);
    EXPECT_EQ(editsetting().ctl("Check6").Value(), 1);
    save();
    ASSERT_EQ(env.messages.shown().size(), 1u);
    EXPECT_NE(env.messages.shown()[0].text.find("admin password"), std::string::npos);
    EXPECT_TRUE(editsetting().loaded());
    EXPECT_EQ(pos::readAll("allsetting.txt"), file);
    EXPECT_EQ(pos::readAll("tax.txt"), "tax:0.05:\r\n\r\n");
}

TEST_F(EditSettingSave, SideOrderCaptionIsEscapedLikeEveryValue) {
    open(record({{451, "Sides"}, {452, "1"}, {453, "kept"}}));
    editsetting().ctl("Text6").setText("More: sides, #2");
    save();
    const std::vector<std::string> fields = savedFields();
    EXPECT_EQ(fields[451], "More: sides, #2");
    EXPECT_EQ(fields[452], "1");
    EXPECT_EQ(fields[453], "kept");
    EXPECT_NE(pos::readAll("allsetting.txt").find(":More!;! sides!.! !*!2:1:kept:"), std::string::npos);
}

TEST_F(EditSettingSave, OverlappingEscapesSurviveSaveAndReload) {
    open(record({}));
    editsetting().ctl("Text5", 280).setText("a,*,b");
    editsetting().ctl("Text5", 281).setText("#;#:.:");
    save();
    EXPECT_EQ(savedFields()[280], "a,*,b");
    editsetting().Show();
    EXPECT_EQ(editsetting().ctl("Text5", 280).Text(), "a,*,b");
    EXPECT_EQ(editsetting().ctl("Text5", 281).Text(), "#;#:.:");
}

TEST_F(EditSettingSave, AutoKitchenTicketBoxWritesItsField) {
    open(record({}));
    editsetting().showPage(settings::ReceiptOptionsPage);
    ui::user::click(editsetting().ctl("Check11"));
    save();
    EXPECT_EQ(savedFields()[452], "1");
    EXPECT_EQ(pos::shared().autokitchenticket, "1");
    editsetting().Show();
    EXPECT_EQ(editsetting().ctl("Check11").Value(), 1);
}

// A settings file that is there but cannot be read: the editor says so, and
// its save refuses rather than overwrite the file with the first texts.
TEST_F(EditSettingSave, UnreadableSettingsAreNeverOverwritten) {
    pos::writeWhole("tax.txt", "tax:0.05:\r\n\r\n");
    // Reading the process's own memory file from its start fails (EIO).
    std::filesystem::create_symlink("/proc/self/mem", pos::programPath("allsetting.txt"));
    editsetting().Show();
    save();
    ASSERT_EQ(env.messages.shown().size(), 2u);
    EXPECT_EQ(env.messages.shown()[0].text, "The file allsetting.txt could not be read.");
    EXPECT_TRUE(editsetting().loaded());
    EXPECT_TRUE(std::filesystem::is_symlink(pos::programPath("allsetting.txt")));
    EXPECT_EQ(pos::readAll("tax.txt"), "tax:0.05:\r\n\r\n");
}

// The main screen's "Edit menu" opens the editor owned by the main screen.
// The save closes and reloads that screen, and the editor closes only after
// it: the compact screen, loaded again by the editor's closing, loads last,
// so that its option values are the ones in force.
TEST_F(EditSettingSave, SaveFromTheEditorOwnedByTheMainScreen) {
    open(record({{2, "Specials"}}));
    mainform().Show();
    editsetting().Unload();
    editsetting().Show(&mainform());
    editsetting().ctl("Text5", 2).setText("Chef's table");
    save();
    EXPECT_FALSE(editsetting().loaded());
    ASSERT_TRUE(mainform().loaded());
    EXPECT_TRUE(mainform().Visible());
    EXPECT_EQ(mainform().ctl("Label2").Caption(), "Chef's table");
    std::vector<std::string> order;
    for (const ui::Form* f : ui::rt().Forms())
        order.push_back(f->name());
    EXPECT_EQ(order, (std::vector<std::string>{"mainform", "main2"}));
}

} // namespace
