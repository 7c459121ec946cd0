// Clearing an order on each order screen: from a completed sale back to an
// empty order being rung, with the order number, order type and counters
// kept; a void counts one more and clears.
#include "order_screen/main2.h"
#include "order_screen/main2big.h"
#include "order_screen/mainform.h"

#include "common/files.h"
#include "support/headless.h"
#include "ui/runtime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Clearing : public ::testing::TestWithParam<const char*> {
  protected:
    fakes::Headless env;

    OrderScreenForm& screen() { return dynamic_cast<OrderScreenForm&>(ui::rt().form(GetParam())); }
    ui::Control& ctl(const char* name) { return screen().ctl(name); }

    void SetUp() override {
        pos::writeWhole("tax.txt", "tax:0.08:\r\n");
        pos::writeWhole("allsetting.txt", "taxrate:0.08:\r\n");
        screen().Show();
    }

    // The screen after a sale of two lines, paid with change.
    void completeASale() {
        OrderScreenForm& s = screen();
        s.stufftowritetofile = "Gyro:9.00#Fries:3.00#Cash:20.00";
        s.taxholder = 0.96;
        for (const char* list : {"List1", "List3", "lsttaxholder", "lstdiscount"}) {
            ctl(list).AddItem("a");
            ctl(list).AddItem("b");
        }
        ctl("txtdicountholder").setText("1.00");
        ctl("lbltotamountleft").setCaption("7.04");
        ctl("Label4").setCaption("Change");
        ctl("Frame2").setEnabled(false);
        for (const char* shown : {"Command6", "Command97", "Command99", "Command7", "Command14", "Command15",
                                  "Command10", "txtreceipt", "Text5", "txtreporttop"})
            ctl(shown).setVisible(true);
        for (const char* off : {"Command98", "Command39"})
            ctl(off).setEnabled(false);
        for (const char* on : {"cmdcash", "cmdcredit", "btnadd", "btnadd2", "cmdnotax"})
            ctl(on).setEnabled(true);
        ctl("txtreceipt").setText("Gyro 9.00");
        for (const char* box : {"txtitemname", "Text1", "txtprice", "txtamounttend", "Text4"})
            ctl(box).setText("12");
        ctl("txtdiscount").setText("10");
        ctl("txtqnt").setText("2");
        ctl("Label33").setCaption("5");
        if (s.hasControl("lblordernumber")) ctl("lblordernumber").setCaption("352026101500");
        if (s.hasControl("lblordertype")) ctl("lblordertype").setCaption("Dine-in");
    }
};

TEST_P(Clearing, ReturnsToAnEmptyOrderKeepingNumberTypeAndCounters) {
    completeASale();
    screen().clearmeall();

    OrderScreenForm& s = screen();
    EXPECT_EQ(s.stufftowritetofile, "");
    EXPECT_EQ(s.taxholder, 0);
    for (const char* list : {"List1", "List3", "lsttaxholder", "lstdiscount"})
        EXPECT_EQ(ctl(list).ListCount(), 0) << list;
    // "0" as written, shown with two decimals by the box's own handler.
    EXPECT_EQ(ctl("txtdicountholder").Text(), "0.00");
    EXPECT_EQ(ctl("lbltotamountleft").Caption(), "0.00");
    EXPECT_EQ(ctl("Label4").Caption(), "Total:");
    EXPECT_TRUE(ctl("Frame2").Enabled());
    for (const char* hidden : {"Command6", "Command97", "Command99", "Command7", "Command14", "Command15",
                               "Command10", "txtreceipt", "Text5", "txtreporttop"})
        EXPECT_FALSE(ctl(hidden).Visible()) << hidden;
    EXPECT_EQ(ctl("txtreceipt").Text(), "");
    for (const char* on : {"Command98", "Command39"})
        EXPECT_TRUE(ctl(on).Enabled()) << on;
    for (const char* off : {"cmdcash", "cmdcredit", "cmdnotax"})
        EXPECT_FALSE(ctl(off).Enabled()) << off;
    // "Change" back to "Total:" opens the two Add buttons again.
    for (const char* on : {"btnadd", "btnadd2"})
        EXPECT_TRUE(ctl(on).Enabled()) << on;
    for (const char* box : {"txtitemname", "Text1", "txtprice", "txtamounttend", "Text4"})
        EXPECT_EQ(ctl(box).Text(), "") << box;
    EXPECT_EQ(ctl("txtdiscount").Text(), "0");
    EXPECT_EQ(ctl("txtqnt").Text(), "0");
    EXPECT_EQ(s.ActiveControl(), &ctl("txtprice"));

    EXPECT_EQ(ctl("Label33").Caption(), "5");
    EXPECT_EQ(ctl("Label42").Caption(), "0");
    if (s.hasControl("lblordernumber")) {
        EXPECT_EQ(ctl("lblordernumber").Caption(), "352026101500");
        EXPECT_EQ(ctl("lblordertype").Caption(), "Dine-in");
    }
}

TEST_P(Clearing, AVoidCountsOneMoreThenClears) {
    completeASale();
    ctl("Label42").setCaption("3");
    screen().voidOrder();
    EXPECT_EQ(ctl("Label42").Caption(), "4");
    EXPECT_EQ(ctl("List1").ListCount(), 0);

    // A counter that does not read as a number counts from 0.
    ctl("Label42").setCaption("x");
    screen().voidOrder();
    EXPECT_EQ(ctl("Label42").Caption(), "1");
}

// On a hidden screen the focus cannot move; the rest of the clearing runs.
TEST_P(Clearing, RunsOnAHiddenScreenWithoutTheFocus) {
    completeASale();
    screen().Hide();
    screen().clearmeall();
    EXPECT_EQ(ctl("List1").ListCount(), 0);
    EXPECT_EQ(ctl("Label4").Caption(), "Total:");
}

INSTANTIATE_TEST_SUITE_P(Screens, Clearing, ::testing::Values("mainform", "main2", "main2big"));

} // namespace
