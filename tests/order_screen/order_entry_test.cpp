// The tax rate each menu button, label and "Add2"/"Add3" gives its line on
// the three order screens, read from the tax table, and what a hand-edited
// table with a rate that is no number or too few rows does.
#include "order_screen/main2.h"
#include "order_screen/main2big.h"
#include "order_screen/mainform.h"
#include "sale/order_lines.h"

#include "common/files.h"
#include "common/shared_state.h"
#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double defaultRate = 0.08;

class ItemRates : public ::testing::Test {
  protected:
    fakes::Headless env;

    void SetUp() override {
        pos::writeWhole("tax.txt", "tax:0.08:\r\n");
        pos::writeWhole("allsetting.txt", "taxrate:0.08:\r\n");
    }

    // The screen shown with one item of each kind on its menu.
    OrderScreenForm& open(const char* name) {
        auto& s = dynamic_cast<OrderScreenForm&>(ui::rt().form(name));
        s.Show();
        s.special[1] = "Gyro";
        s.specialprice[1] = "500";
        s.drinkname[1] = "Tea";
        s.drinkprice[1] = "150";
        s.sideorder[1] = "Fries";
        s.sideorderprice[1] = 250;
        s.sideorderpricetext[1] = "250";
        s.ctl("Label16").setCaption("Chicken");
        s.labelprice[2] = 900;
        s.labelpricetext[2] = "900";
        return s;
    }

    // A tax table of all 147 rows, empty but for element `index`.
    static void taxTable(int index, const std::string& rate) {
        std::vector<std::string> table(2 * 147 + 1);
        table[size_t(index)] = rate;
        pos::shared().taxvalues = table;
    }

    // Presses the control (with a price typed first for Add2 and Add3) and
    // returns the rate of the line it added.
    static std::string rateOfLine(OrderScreenForm& s, const char* control) {
        if (std::string(control) == "Command106" || std::string(control) == "Command105")
            ui::user::type(s.ctl("txtprice"), "300");
        ui::user::click(s.ctl(control));
        ui::Control& rates = s.ctl("lsttaxholder");
        return rates.ListCount() == 1 ? rates.List(0) : "no line";
    }
};

struct Case {
    const char* screen;
    const char* control;
    int taxIndex;
    bool ownRate;
};

// Special 1, drink 1, side order 1, the label of tax row 1, Add2 and Add3.
const Case cases[] = {
    {"mainform", "Command41", 199, true},  {"mainform", "Command58", 119, true},
    {"mainform", "Command78", 39, true},   {"mainform", "Label16", 3, true},
    {"mainform", "Command106", 279, true}, {"mainform", "Command105", 281, true},
    {"main2", "Command41", 199, false},    {"main2", "Command58", 119, false},
    {"main2", "Command78", 39, false},     {"main2", "Label16", 3, true},
    {"main2", "Command106", 279, true},    {"main2", "Command105", 281, true},
    {"main2big", "Command41", 199, false}, {"main2big", "Command58", 119, false},
    {"main2big", "Command78", 39, false},  {"main2big", "Label16", 3, false},
};

TEST_F(ItemRates, EachScreenTaxesItsItemsByItsOwnRules) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + "." + c.control);
        OrderScreenForm& s = open(c.screen);
        // The compact block hides its specials and drinks frame on every
        // display; shown, its buttons keep their rules.
        if (std::string(c.screen) == "main2") s.ctl("Frame1").setVisible(true);
        taxTable(c.taxIndex, "0.05");
        EXPECT_EQ(rateOfLine(s, c.control), c.ownRate ? "0.05" : "0.08");
        // The rate in force before the press is in force after it.
        EXPECT_DOUBLE_EQ(s.currenttax, defaultRate);
        s.Unload();
    }
}

TEST_F(ItemRates, ARowOfNoTaxTaxesNothing) {
    OrderScreenForm& s = open("mainform");
    taxTable(199, "0");
    EXPECT_EQ(rateOfLine(s, "Command41"), "0");
    EXPECT_DOUBLE_EQ(s.currenttax, defaultRate);
    EXPECT_EQ(s.ctl("lbltotamountleft").Caption(), "5.00");
}

// A hand-edited tax.txt: a rate that is no number or no rate from 0 to 1,
// or a table that ends before the item's row, leaves the rate in force.
TEST_F(ItemRates, ARateThatIsNoNumberOrMissingKeepsTheRateInForce) {
    for (const char* screen : {"mainform", "main2"}) {
        SCOPED_TRACE(screen);
        for (const char* rate : {"7%", "1.5", "-0.08", "1.0001"}) {
            SCOPED_TRACE(rate);
            OrderScreenForm& s = open(screen);
            taxTable(3, rate);
            EXPECT_EQ(rateOfLine(s, "Label16"), "0.08");
            EXPECT_DOUBLE_EQ(s.currenttax, defaultRate);
            s.Unload();
        }
        for (const char* rate : {"0", "1"}) {
            OrderScreenForm& s = open(screen);
            taxTable(3, rate);
            EXPECT_EQ(rateOfLine(s, "Label16"), rate);
            s.Unload();
        }

        OrderScreenForm& again = open(screen);
        pos::shared().taxvalues = {"tax", "0.05", "tax"};
        EXPECT_EQ(rateOfLine(again, "Command106"), "0.08");
        EXPECT_DOUBLE_EQ(again.currenttax, defaultRate);
        again.Unload();
    }
}

// A default rate of the settings record beyond 0 to 1 is refused as one
// that is no number: the screen keeps the rate it had (none at a start).
TEST_F(ItemRates, ADefaultRateBeyondOneIsNotTaken) {
    for (const char* screen : {"mainform", "main2big"}) {
        SCOPED_TRACE(screen);
        pos::writeWhole("allsetting.txt", "taxrate:1.5:\r\n");
        OrderScreenForm& s = open(screen);
        EXPECT_DOUBLE_EQ(s.currenttax, 0);
        s.Unload();
    }
}

// On the main screen a button whose price is empty adds nothing, and the
// item's own rate stays in force until the next add or the next key typed
// into the price box puts the saved rate back.
TEST_F(ItemRates, MainScreenKeepsAnItemsRateUntilTheNextAddOrKey) {
    MainForm& s = dynamic_cast<MainForm&>(open("mainform"));
    s.specialprice[1] = "";
    taxTable(199, "0.05");
    ui::user::click(s.ctl("Command41"));
    EXPECT_EQ(s.ctl("List1").ListCount(), 0);
    EXPECT_DOUBLE_EQ(s.currenttax, 0.05);
    EXPECT_DOUBLE_EQ(s.savedtax, defaultRate);

    ui::user::type(s.ctl("txtprice"), "1");
    EXPECT_DOUBLE_EQ(s.currenttax, defaultRate);
}

} // namespace

// A menu price of the settings record beyond 9,999,999.99 rings nothing on
// any menu button, as a price that is no number; the largest price rings
// without tax. A price whose tax would take the order's total beyond
// 9,999,999.99 is refused, and the cashier told; one whose total comes to
// exactly that rings.
TEST_F(ItemRates, AMenuPriceBeyondTheBoundRingsNothing) {
    struct Price {
        const char* stored;
        const char* rung;    // the line's price without tax, or "no line"
        bool takenAtTheRate; // rung at 8% too
    } prices[] = {{"1000000000", "no line", false},    {"10000000.00", "no line", false},
                  {"123456789012", "no line", false},  {"999999999", "9999999.99", false},
                  {"9999999.99", "9999999.99", false}, {"925925925", "9259259.25", true},
                  {"925925926", "9259259.26", false}};
    for (const char* rate : {"0", "0.08"})
        for (const char* screen : {"mainform", "main2big"})
            for (const char* control : {"Command41", "Command58", "Command78", "Label16"})
                for (const Price& p : prices) {
                    SCOPED_TRACE(std::string(screen) + "." + control + " " + p.stored + " at " + rate);
                    pos::writeWhole("allsetting.txt", std::string("taxrate:") + rate + ":\r\n");
                    OrderScreenForm& s = open(screen);
                    env.messages.take();
                    const double number = std::stod(p.stored);
                    s.specialprice[1] = p.stored;
                    s.drinkprice[1] = p.stored;
                    s.sideorderpricetext[1] = p.stored;
                    s.sideorderprice[1] = number;
                    s.labelpricetext[2] = p.stored;
                    s.labelprice[2] = number;
                    ui::user::click(s.ctl(control));
                    const bool withTax = std::string(rate) != "0";
                    const std::string rung = withTax && !p.takenAtTheRate ? "no line" : p.rung;
                    ui::Control& prices = s.ctl("List3");
                    EXPECT_EQ(prices.ListCount() == 1 ? prices.List(0) : "no line", rung);
                    if (prices.ListCount() == 0) {
                        EXPECT_EQ(s.ctl("lbltotamountleft").Caption(), "0.00");
                    } else {
                        EXPECT_EQ(s.ctl("lbltotamountleft").Caption(), withTax ? "9999999.99" : p.rung);
                    }
                    // Only a price the till takes as an amount, refused for its
                    // tax, is told of.
                    std::vector<std::string> told;
                    for (const auto& box : env.messages.take())
                        told.push_back(box.text);
                    const bool refusedForItsTax = rung == "no line" && std::string(p.rung) != "no line";
                    EXPECT_EQ(told, refusedForItsTax
                                        ? std::vector<std::string>{order::OrderLines::beyondBoundMessage}
                                        : std::vector<std::string>{});
                    s.Unload();
                }
}
