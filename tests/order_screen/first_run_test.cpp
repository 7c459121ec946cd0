// A first run on any order screen ends through the settings editor's save:
// both files stand in their full form, the editor has closed itself, and the
// main screen is loaded once, from the saved files.
#include "order_screen/main2.h"
#include "order_screen/main2big.h"
#include "order_screen/mainform.h"

#include "common/default_texts.h"
#include "common/files.h"
#include "common/settings_record.h"
#include "common/shared_state.h"
#include "common/strings.h"
#include "support/headless.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* screen;
    // A tax table the manager had, when only the settings are missing.
    const char* taxFile;
    // What the saved settings hold: the built-in text the screen wrote, or
    // the editor's own when the tax table was missing first.
    double rate;
    const char* firstLabel;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.screen << (c.taxFile ? " with a tax table" : "");
}

class FirstRunOnEveryScreen : public ::testing::TestWithParam<Case> {
  protected:
    fakes::Headless env;
};

// The rates the editor starts with when no tax table has been read.
std::vector<std::string> startingRates() {
    std::vector<std::string> rates(pos::taxRowCount);
    for (int k : {0, 101, 109, 117, 125, 133, 141, 142, 143, 144, 145})
        rates[size_t(k)] = "0";
    return rates;
}

TEST_P(FirstRunOnEveryScreen, EndsThroughTheEditorsSave) {
    const Case& c = GetParam();
    std::vector<std::string> rates = startingRates();
    if (c.taxFile) {
        pos::writeWhole("tax.txt", c.taxFile);
        rates[0] = "0.07";
    }
    ui::Form& screen = ui::rt().form(c.screen);
    screen.Show();

    EXPECT_EQ(pos::readAll("tax.txt"), pos::writeTaxTable(rates));
    // Values may carry the line breaks of the built-in texts.
    std::string record = pos::readAll("allsetting.txt");
    std::vector<std::string> fields = pos::split(record, ":");
    ASSERT_EQ(fields.size(), 501u) << "500 fields, each followed by \":\"";
    EXPECT_EQ(fields.back(), "\r\n");
    fields.pop_back();
    pos::unescapeFields(fields, 0, 499);
    EXPECT_EQ(record, pos::writeSettingsRecord(fields)) << "written in canonical form";

    EXPECT_FALSE(ui::rt().form("editsetting").loaded());
    const auto& loaded = ui::rt().Forms();
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), &mainform()), 1);
    EXPECT_TRUE(mainform().Visible());
    EXPECT_TRUE(screen.Visible());
    EXPECT_TRUE(env.messages.shown().empty());

    auto& s = dynamic_cast<OrderScreenForm&>(screen);
    EXPECT_EQ(s.currenttax, c.rate);
    EXPECT_EQ(s.ctl("Label2").Caption(), c.firstLabel);
    EXPECT_EQ(mainform().currenttax, c.rate) << "the main screen reloaded from the saved files";
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstRunOnEveryScreen,
                         ::testing::Values(Case{"mainform", nullptr, 0.104, "Specials /More"},
                                           Case{"mainform", "tax:0.07:\r\n", 0.104, "Specials /More"},
                                           // The compact screen's tax text comes first: the editor
                                           // then supplies the settings from its own text.
                                           Case{"main2", nullptr, 0.104, "Specials /More"},
                                           Case{"main2", "tax:0.07:\r\n", 0.0835, "Special Menu"},
                                           // The retail screen tests the settings only.
                                           Case{"main2big", nullptr, 0.0835, "Special Menu"}));

// When the editor refuses the save (here for a tax rate that is no number,
// or for "Ask for password" without a password), the file the screen wrote
// stays as written: its own default text and one line break. The settings
// file, which will hold the password's hash, is readable by its owner only.
struct Written {
    const char* screen;
    const char* file;
    std::string text;
};

void PrintTo(const Written& w, std::ostream* os) {
    *os << w.screen << " writing " << w.file;
}

class FirstRunWrites : public ::testing::TestWithParam<Written> {
  protected:
    fakes::Headless env;
};

TEST_P(FirstRunWrites, TheScreensOwnTextBeforeTheSave) {
    const Written& w = GetParam();
    if (std::string(w.file) == "allsetting.txt") {
        pos::writeWhole("tax.txt", "tax:8%:\r\n");
        pos::shared().taxvalues = {"tax", "8%", ""}; // what the editor's rate boxes take
    } else {
        std::vector<std::string> asking(500);
        asking[295] = "1";
        pos::writeWhole("allsetting.txt", pos::writeSettingsRecord(asking));
    }
    ui::rt().form(w.screen).Show();

    ASSERT_EQ(env.messages.shown().size(), 1u) << "the editor's refusal only";
    EXPECT_EQ(pos::readAll(w.file), w.text + "\r\n");
    if (std::string(w.file) == "allsetting.txt") {
        namespace fs = std::filesystem;
        EXPECT_EQ(fs::status(env.folder / w.file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstRunWrites,
    ::testing::Values(Written{"mainform", "allsetting.txt", pos::defaultSettingsText()},
                      Written{"main2", "allsetting.txt", pos::olderDefaultSettingsText()},
                      Written{"main2big", "allsetting.txt", pos::olderDefaultSettingsText()},
                      Written{"mainform", "tax.txt", pos::defaultTaxText()},
                      Written{"main2", "tax.txt", "0"}));

} // namespace
