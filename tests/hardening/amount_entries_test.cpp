// Every place the user enters money takes 9,999,999.99 and refuses
// 10,000,000.00 and a 17-digit amount as it refuses any text that is no
// amount: nothing is added, paid or recorded, and the user sees what that
// screen shows for a wrong amount (on some screens nothing at all). One row
// per entry; a new entry of money is a new row.
#include "common/files.h"
#include "common/settings_fields.h"
#include "support/case_names.h"
#include "support/headless.h"
#include "support/till_actions.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using till::click;
using till::form;
using till::ringUp;
using till::show;

const char* const journal = "data/mytodaydata.txt";
// Chicken Wrap (8.99) is the item an order is rung up with. No tax: with tax
// the largest price would take the order's total beyond the largest amount,
// which the order's own bound refuses (order_entry_test.cpp).
const char* const settings = "taxrate:0:::::::::::::::::::::::::::::::::::::::Chicken Wrap:899:Soda:150:\r\n";

// The digit keys, named alike on every keypad of the till.
void keyIn(const char* formName, const std::string& amount) {
    for (char digit : amount) {
        static const char* const keys[] = {"Command21", "Command46", "Command45", "Command23", "Command24",
                                           "Command17", "Command18", "Command19", "Command20", "Command57"};
        click(formName, digit == '.' ? "Command4" : keys[digit - '0']);
    }
}

int lines(const char* screen) {
    return form(screen).ctl("List1").ListCount();
}

bool journalHolds(const char* text) {
    return pos::fileExists(journal) && pos::readAll(journal).find(text) != std::string::npos;
}

// A price keyed on a screen's keypad and added.
void keypadPrice(const char* screen, const std::string& amount) {
    click(screen, "Text1");
    keyIn(screen, amount);
    click(screen, "btnadd");
}

// An order rung up on the screen, paid with the amount keyed as the tender:
// in the tender box, or on the main screen (which shows none) in the price
// display.
void tender(const char* screen, const std::string& amount) {
    click(screen, form(screen).ctl("Text4").Visible() ? "Text4" : "Text1");
    keyIn(screen, amount);
    click(screen, "cmdcash");
}

struct Entry {
    const char* name;
    bool asCents; // the digits are read as cents ("999999999" is 9,999,999.99)
    std::function<void()> setUp;
    std::function<void(const std::string&)> enter;
    std::function<bool()> taken;
    const char* refusedWith; // the start of the message shown, or none
};

void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.name;
}

const std::vector<Entry> entries{
    {"price on the main screen", true, [] { show("mainform"); },
     [](const std::string& a) { keypadPrice("mainform", a); }, [] { return lines("mainform") == 1; },
     nullptr},
    {"price on the compact screen", true, [] { show("main2"); },
     [](const std::string& a) { keypadPrice("main2", a); }, [] { return lines("main2") == 1; }, nullptr},
    {"price on the retail screen", true, [] { show("main2big"); },
     [](const std::string& a) { keypadPrice("main2big", a); }, [] { return lines("main2big") == 1; },
     nullptr},
    {"tender on the main screen", true, [] { ringUp("mainform"); },
     [](const std::string& a) { tender("mainform", a); }, [] { return journalHolds("#Cash:"); }, nullptr},
    {"tender on the compact screen", true, [] { ringUp("main2"); },
     [](const std::string& a) { tender("main2", a); }, [] { return journalHolds("#Cash:"); }, nullptr},
    {"tender on the retail screen", true, [] { ringUp("main2big"); },
     [](const std::string& a) { tender("main2big", a); }, [] { return journalHolds("#Cash:"); }, nullptr},
    {"change shown for the tender box", true, [] { ringUp("main2"); },
     [](const std::string& a) {
         click("main2", "Text4");
         keyIn("main2", a);
         ui::user::key(form("main2").ctl("txtamounttend"), 139);
     },
     [] { return form("main2").ctl("Label4").Caption() == "Change"; }, nullptr},
    {"refund", true,
     [] {
         show("mainform");
         click("mainform", "Command37");
         click("refundfrm", "Text1");
     },
     [](const std::string& a) {
         keyIn("refundfrm", a);
         click("refundfrm", "Command37");
     },
     [] { return journalHolds("#Cash:-"); }, "Please enter refund value"},
    // An order large enough to take the largest discount.
    {"discount", false,
     [] {
         show("mainform");
         keypadPrice("mainform", "999999999");
         click("mainform", "Command117");
     },
     [](const std::string& a) {
         keyIn("discoutnfrm", a);
         click("discoutnfrm", "Command2");
     },
     [] { return lines("mainform") == 2; }, nullptr},
    {"expense", true,
     [] {
         pos::writeWhole("data/venders.txt", "Produce#\r\n");
         pos::writeWhole("data/expense.txt", "");
         till::openBook();
         ui::user::select(form("Form4big").ctl("List1"), 0);
         click("Form4big", "Text8");
     },
     [](const std::string& a) {
         keyIn("Form4big", a);
         click("Form4big", "Command6");
     },
     [] { return pos::readAll("data/expense.txt").find("#Produce#") != std::string::npos; },
     "Please add expense amount"},
    // Settings the editor saves as they are, but for the price typed.
    {"menu price in the settings", true,
     [] {
         pos::writeWhole("tax.txt", "tax:0.05:\r\n\r\n");
         pos::writeWhole("allsetting.txt", "taxrate:0.07:Soup:350:\r\n");
         show("mainform");
         show("editsetting");
     },
     [](const std::string& a) {
         till::setText("editsetting", "Text5", a, pos::settings::itemPrice(0));
         click("editsetting", "Command1reload");
     },
     [] { return pos::readAll("allsetting.txt").find("Soup:999999999:") != std::string::npos; },
     "The price \""},
};

class EveryAmountEntry : public testing::TestWithParam<Entry> {};

} // namespace

TEST_P(EveryAmountEntry, TakesTheLargestAmountAndRefusesMore) {
    const Entry& e = GetParam();
    const std::string largest = e.asCents ? "999999999" : "9999999.99";
    const std::string tooLarge = e.asCents ? "1000000000" : "10000000";
    for (const std::string& amount : {largest, tooLarge, std::string("12345678901234567")}) {
        SCOPED_TRACE(amount);
        fakes::Headless env;
        pos::createFolder("data");
        pos::writeWhole("tax.txt", "tax:0:\r\n");
        pos::writeWhole("allsetting.txt", settings);
        e.setUp();
        env.messages.take();

        e.enter(amount);
        const bool taken = e.taken();
        std::vector<std::string> shown;
        for (const auto& box : env.messages.take())
            shown.push_back(box.text);
        if (amount == largest) {
            EXPECT_TRUE(taken);
            EXPECT_EQ(shown, std::vector<std::string>{});
        } else {
            EXPECT_FALSE(taken);
            if (e.refusedWith) {
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_TRUE(shown[0].starts_with(e.refusedWith)) << shown[0];
            } else {
                EXPECT_EQ(shown, std::vector<std::string>{});
            }
        }
        EXPECT_TRUE(ui::rt().takeUnhandledErrors().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, EveryAmountEntry, testing::ValuesIn(entries), testnames::ByName());
