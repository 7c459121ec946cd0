// The order in progress as every order screen keeps it, on a small screen of
// the test's own that has the order controls and the change handlers the
// order screens bind: typed items, lines added by code, insertion after the
// selected line, deletion with the rebuilt texts, the keypad and
// the amount-due display.
#include "sale/keypad.h"
#include "sale/order_lines.h"
#include "sale/order_text.h"

#include "common/strings.h"
#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::Event;
using Rows = std::vector<std::string>;

const ui::FormDesign fixtureDesign{
    ui::window("Order").size(12000, 9000),
    {
        ui::listbox("List1", {120, 120, 3000, 3000}),
        ui::listbox("List3", {3200, 120, 1200, 3000}),
        ui::listbox("lsttaxholder", {4500, 120, 600, 3000}).hidden(),
        ui::listbox("lstdiscount", {5200, 120, 600, 3000}).hidden(),
        ui::textbox("txtreceipt", "", {6000, 120, 3000, 3000}).multi().hidden(),
        ui::label("lbltotamountleft", "0.00", {120, 3300, 1500, 400}),
        ui::label("lbltotholder", "", {1700, 3300, 1500, 400}).hidden(),
        ui::label("Label4", "Total:", {3300, 3300, 1000, 400}),
        ui::label("lblordernumber", "", {4400, 3300, 1500, 400}),
        ui::textbox("txtdicountholder", "0", {6000, 3300, 1000, 400}),
        ui::textbox("txtdiscount", "0", {7100, 3300, 1000, 400}),
        ui::textbox("Text1", "", {120, 3800, 2000, 500}),
        ui::textbox("txtprice", "", {220, 3850, 1800, 400}),
        ui::textbox("txtitemname", "", {2200, 3800, 2000, 500}).maxLen(20),
        ui::textbox("Text4", "", {4300, 3800, 1500, 500}),
        ui::textbox("txtamounttend", "", {4400, 3850, 1300, 400}),
        ui::textbox("txtqnt", "0", {5900, 3800, 600, 500}).hidden(),
        ui::button("btnadd", "Add", {120, 4400, 900, 500}).disabled(),
        ui::button("btnadd2", "Add", {1100, 4400, 900, 500}).disabled(),
        ui::button("cmdnotax", "Add/ NoTax", {2100, 4400, 900, 500}).disabled(),
        ui::button("cmdcash", "Cash", {3100, 4400, 900, 500}).disabled(),
        ui::button("cmdcredit", "Credit", {4100, 4400, 900, 500}).disabled(),
        ui::button("Command115", "Online Paid", {5100, 4400, 900, 500}).disabled(),
        ui::button("Command36", "No sale", {6100, 4400, 900, 500}),
        ui::button("Command39", "Delete Item", {7100, 4400, 900, 500}),
        ui::button("Command109", "Print Receipt", {8100, 4400, 900, 500}).hidden(),
        ui::button("Command46", "1", {120, 5000, 600, 500}),
        ui::button("Command45", "2", {720, 5000, 600, 500}),
        ui::button("Command23", "3", {1320, 5000, 600, 500}),
        ui::button("Command24", "4", {120, 5500, 600, 500}),
        ui::button("Command17", "5", {720, 5500, 600, 500}),
        ui::button("Command18", "6", {1320, 5500, 600, 500}),
        ui::button("Command19", "7", {120, 6000, 600, 500}),
        ui::button("Command20", "8", {720, 6000, 600, 500}),
        ui::button("Command57", "9", {1320, 6000, 600, 500}),
        ui::button("Command21", "0", {120, 6500, 600, 500}),
        ui::button("Command22", "00", {720, 6500, 600, 500}),
        ui::button("Command2", "0.00", {1320, 6500, 600, 500}),
    }};

// An order screen reduced to the order: the handlers are bound as the three
// order screens bind them.
class OrderFixture : public ui::Form {
  public:
    // The bindings make the fixture act as an order screen. Every test below drives the order code
    // through these handlers or through OrderLines and Keypad directly, and the expected texts
    // depend on the handlers firing as the controls change.
    OrderFixture() : ui::Form("orderfixture", fixtureDesign) {
        // Each change to the price box, whether typed or set by code, runs priceRule. The tests
        // show it mirroring the price into Text1 as cents and opening or shutting the three Add
        // buttons.
        handle("txtprice", Event::Change, [this] { order::priceRule(*this); });
        handle("Text1", Event::Change, [this] { order::normaliseDisplay(ctl("Text1")); });
        // A click on the display empties both the price box and the display, and the emptied price
        // then shuts the Add buttons.
        handle("Text1", Event::Click, [this] { order::clearDisplay(ctl("txtprice"), ctl("Text1")); });
        // Any caption written to the amount due is shown again with two decimals and switches
        // Cash, Credit, Online Paid and No sale. So code that sets the due by hand gets the
        // buttons switched too.
        handle("lbltotamountleft", Event::Change, [this] { order::showAmountDue(*this); });
        handle("Label4", Event::Change, [this] { order::showTotalLabel(*this); });
        handle("txtdicountholder", Event::Change,
               [this] { order::showTwoDecimals(ctl("txtdicountholder")); });
        // A click on either shown list copies its row to the other three lists, keeping the four
        // parallel selections on one line.
        handle("List1", Event::Click, [this] { lines.list1Clicked(); });
        handle("List3", Event::Click, [this] { lines.list3Clicked(); });
        // Only these four boxes become the keypad's target when they get the focus. The lists are
        // left out, so focusing a list keeps the last box as the target.
        for (const char* box : {"txtprice", "txtitemname", "txtdiscount", "txtamounttend"})
            handle(box, Event::GotFocus, [this, box] { keypad.setTarget(ctl(box)); });
        // The lambda captures key by reference, so it refers to the entry inside order::keypadKeys
        // rather than to a copy.
        for (const order::KeypadKey& key : order::keypadKeys)
            handle(key.button, Event::Click, [this, &key] { keypad.press(key); });
    }

    // taxholder is the running tax of the order: it rises as lines are added and falls by the tax
    // booked for a deleted line. These three fields are declared before lines so they are
    // constructed before lines is given them.
    double taxholder = 0;
    // The sale record holds one "name:amount#" entry per line, in the order of adding, with
    // tenders such as "Cash:5~" appended after the lines.
    std::string stufftowritetofile;
    // Counts the lines renamed to "Misc n" in this order. newOrder clears it, and restoring a
    // snapshot puts back the snapshot's value.
    int misccounter = 0;
    // OrderLines changes the form's controls and these three fields in place, which is why the
    // tests read tax, record and counter back from the fixture itself.
    order::OrderLines lines{*this, taxholder, stufftowritetofile, misccounter};
    order::Keypad keypad{*this};
};
// POS_FORM provides the orderfixture() accessor that the test class uses to reach the form.
POS_FORM(OrderFixture, orderfixture)

class OrderLinesTest : public ::testing::Test {
  protected:
    // Declared first so the headless environment exists before orderfixture() is called for f. Its
    // message log lets tests check the prompts the order code shows.
    fakes::Headless env;
    OrderFixture& f = orderfixture();

    // Every test starts with the form shown, so handlers and controls are live before any line is
    // added.
    void SetUp() override { f.Show(); }

    ui::Control& ctl(const char* name) { return f.ctl(name); }
    std::string text(const char* name) { return f.ctl(name).Text(); }
    Rows rows(const char* list) { return f.ctl(list).items(); }

    // The cashier types a price on the keyboard and a name, then adds.
    bool typed(const std::string& name, const std::string& keys, double rate) {
        // The price is typed key by key through the user, so the price box's Change handler fires
        // for each key as it would for a cashier. The name box is set by code and has no handler
        // bound.
        ui::user::type(ctl("txtprice"), keys);
        ctl("txtitemname").setText(name);
        // The result tells whether a line went in. In every test that checks a false result,
        // nothing in the order has changed.
        return f.lines.addTypedItem(rate);
    }
    void select(int row) { ui::user::select(ctl("List1"), row); }
    // A new order on a freshly loaded screen.
    void newOrder() {
        // Unloading and showing again gives empty controls, but the three fields live on the
        // object, so they are cleared here by hand. Without this, the tax, record and Misc count
        // of the previous case would carry over.
        f.Unload();
        f.taxholder = 0;
        f.stufftowritetofile.clear();
        f.misccounter = 0;
        f.Show();
    }
};

// Builds one receipt row: the name, then enough spaces that name and amount fill 27 characters.
// For example, "Soda" and "4.50" get 19 spaces. Callers pass only pairs shorter than 27
// characters.
std::string padded(const std::string& name, const std::string& amount) {
    return "\r\n" + name + std::string(27 - name.size() - amount.size(), ' ') + amount;
}

// The typed 999 reads as 9.99. Its tax, 9.99 × 0.07 = 0.6993, is booked as 0.70, so the due is
// 9.99 + 0.70 = 10.69. The receipt row is "Fries", 18 spaces and "9.99", 27 characters in all.
TEST_F(OrderLinesTest, TypedItemFillsTheListsTextsAndTotals) {
    ASSERT_TRUE(typed("Fries", "999", 0.07));

    EXPECT_EQ(rows("List1"), Rows{"Fries"});
    EXPECT_EQ(rows("List3"), Rows{"9.99"});
    EXPECT_EQ(rows("lsttaxholder"), Rows{"0.07"});
    EXPECT_EQ(rows("lstdiscount"), Rows{"0.00"});
    EXPECT_EQ(text("txtreceipt"), "\r\nFries" + std::string(18, ' ') + "9.99");
    EXPECT_EQ(f.stufftowritetofile, "Fries:9.99#");
    EXPECT_DOUBLE_EQ(f.taxholder, 0.70);
    EXPECT_EQ(text("lbltotamountleft"), "10.69");
    EXPECT_EQ(text("lbltotholder"), "10.69");
    EXPECT_EQ(text("Label4"), "Total:");
    for (const char* box : {"txtitemname", "txtprice", "Text1", "txtamounttend"})
        EXPECT_EQ(text(box), "") << box;
    // The amount due opens the payment buttons and shuts "No sale"; the
    // emptied price box shuts the Add buttons.
    EXPECT_TRUE(ctl("cmdcash").Enabled());
    EXPECT_TRUE(ctl("Command115").Enabled());
    EXPECT_FALSE(ctl("Command36").Enabled());
    EXPECT_FALSE(ctl("btnadd").Enabled());
}

TEST_F(OrderLinesTest, DiscountBoxTakesItsWholePercentageOff) {
    struct Case {
        const char* box;
        const char* price; // List3, ItemPart and receipt
        const char* discount;
        const char* holder;
        double tax;
        const char* due;
    };
    // A 10 per cent discount on 9.99 is 0.999, booked as 1.00, so the line costs 8.99, its tax
    // 0.6293 becomes 0.63 and the due is 9.62. A 7.5 per cent discount, taken as 8, is 0.7992,
    // booked as 0.80, leaving 9.19 with tax 0.64. With no discount the holder keeps its "0";
    // otherwise it shows two decimals.
    const Case cases[] = {
        {"0", "9.99", "0.00", "0", 0.70, "10.69"},     {"10", "8.99", "1.00", "1.00", 0.63, "9.62"},
        {"7.5", "9.19", "0.80", "0.80", 0.64, "9.83"}, // 8 per cent
        {"100", "0.00", "9.99", "9.99", 0, "0.00"},    // the whole price
        {"abc", "9.99", "0.00", "0", 0.70, "10.69"},   // no number reads as 0
        {"", "9.99", "0.00", "0", 0.70, "10.69"},
    };
    // Each case starts a new order, so holder, tax and record begin empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        newOrder();
        ctl("txtdiscount").setText(c.box);
        ASSERT_TRUE(typed("Fries", "999", 0.07));
        EXPECT_EQ(rows("List3"), Rows{c.price});
        EXPECT_EQ(rows("lstdiscount"), Rows{c.discount});
        EXPECT_EQ(text("txtdicountholder"), c.holder);
        EXPECT_EQ(f.stufftowritetofile, std::string("Fries:") + c.price + "#");
        EXPECT_NEAR(f.taxholder, c.tax, 1e-9);
        EXPECT_EQ(text("lbltotamountleft"), c.due);
        EXPECT_EQ(text("txtdiscount"), c.box) << "the percentage stays for the next line";
    }

    // Above 100 or below 0 per cent the line would cost less than nothing or
    // more than its price: nothing is added and nothing changes.
    for (const char* box : {"150", "100.4", "-10"}) {
        // The bound is checked on the value as entered, so 100.4 is refused even though 100 is
        // accepted.
        SCOPED_TRACE(box);
        newOrder();
        ctl("txtdiscount").setText(box);
        // The due is read before the refused add so the test can show that it did not move.
        const std::string dueBefore = text("lbltotamountleft");
        EXPECT_FALSE(typed("Fries", "999", 0.07));
        EXPECT_EQ(rows("List1"), Rows{});
        EXPECT_EQ(text("txtdicountholder"), "0");
        EXPECT_EQ(f.stufftowritetofile, "");
        EXPECT_EQ(text("lbltotamountleft"), dueBefore);
    }
}

// Empty names and names beginning with "Misc", in that exact case, become "Misc n" in turn, while
// "misc" and "MISC" stand as typed. Four lines are renamed, so the counter ends at 4.
TEST_F(OrderLinesTest, UnnamedAndMiscLinesAreNumberedWithinOneOrder) {
    for (const char* name : {"", "Misc", "Misc Item...", "misc", "MISC", "Miscellany"})
        ASSERT_TRUE(typed(name, "100", 0));
    EXPECT_EQ(rows("List1"), (Rows{"Misc 1", "Misc 2", "Misc 3", "misc", "MISC", "Misc 4"}));
    EXPECT_EQ(f.misccounter, 4);
}

TEST_F(OrderLinesTest, APriceThatIsNoNumberAddsNothing) {
    // Once Fries is in, each refused price must leave every list, text and total where Fries left
    // them.
    ASSERT_TRUE(typed("Fries", "999", 0.07));
    const std::string receipt = text("txtreceipt");

    // "9." has no digit after its point, "." has no digit at all, "1.234" has three decimals and
    // "-" is a sign alone. None of them is taken as a price.
    for (const char* keys : {"ab", "9.", ".", "1.234", "-"}) {
        SCOPED_TRACE(keys);
        EXPECT_FALSE(typed("", keys, 0.07));
        EXPECT_EQ(f.misccounter, 0) << "no Misc number taken";
        EXPECT_EQ(rows("List1"), Rows{"Fries"});
        EXPECT_EQ(rows("lsttaxholder"), Rows{"0.07"});
        EXPECT_EQ(text("txtreceipt"), receipt);
        EXPECT_EQ(f.stufftowritetofile, "Fries:9.99#");
        EXPECT_EQ(text("lbltotamountleft"), "10.69");
        EXPECT_DOUBLE_EQ(f.taxholder, 0.70);
        // The price box is emptied by code between cases so the next keys are not appended to the
        // refused ones.
        ctl("txtprice").setText("");
    }
    // An empty display adds nothing either.
    EXPECT_FALSE(f.lines.addTypedItem(0.07));
    EXPECT_EQ(rows("List1").size(), 1u);
}

TEST_F(OrderLinesTest, ALineGoesAfterTheSelectedLineAndTheTextsKeepTheOrderOfAdding) {
    // A 10 per cent discount on A's 1.00 leaves 0.90 with 0.10 off. Later, 50 per cent on D's 4.00
    // leaves 2.00 with 2.00 off.
    ctl("txtdiscount").setText("10");
    ASSERT_TRUE(typed("A", "100", 0.1));
    ctl("txtdiscount").setText("0");
    ASSERT_TRUE(typed("B", "200", 0));
    ASSERT_TRUE(typed("C", "300", 0));

    // With row 0 selected, D goes in at row 1 in all four lists. The selection in all four is then
    // cleared, so the later E goes at the end.
    select(0);
    ctl("txtdiscount").setText("50");
    ASSERT_TRUE(typed("D", "400", 0.05));
    EXPECT_EQ(rows("List1"), (Rows{"A", "D", "B", "C"}));
    EXPECT_EQ(rows("List3"), (Rows{"0.90", "2.00", "2.00", "3.00"}));
    // The tax list keeps each rate as it was passed, "0.1" rather than "0.10", unlike the
    // two-decimal price and discount rows.
    EXPECT_EQ(rows("lsttaxholder"), (Rows{"0.1", "0.05", "0", "0"}));
    EXPECT_EQ(rows("lstdiscount"), (Rows{"0.10", "2.00", "0.00", "0.00"}));
    for (const char* list : {"List1", "List3", "lsttaxholder", "lstdiscount"})
        EXPECT_EQ(ctl(list).ListIndex(), -1) << list;
    // The record and the receipt follow the order of adding, not the list order, so D comes last
    // in both.
    EXPECT_EQ(f.stufftowritetofile, "A:0.90#B:2.00#C:3.00#D:2.00#");
    EXPECT_TRUE(text("txtreceipt").ends_with(padded("D", "2.00")));

    ctl("txtdiscount").setText("0");
    ASSERT_TRUE(typed("E", "500", 0));
    EXPECT_EQ(rows("List1"), (Rows{"A", "D", "B", "C", "E"}));
}

// A payment press whose sale could not be saved puts the order back as it
// was, also when its lines went in after a selected line.
TEST_F(OrderLinesTest, RestoringASnapshotPutsTheOrderBackAsItWas) {
    // "!Ann" is a cashier line with no amount.
    ASSERT_TRUE(typed("A", "100", 0.1));
    ASSERT_TRUE(f.lines.addLine(0, "!Ann", 0, order::LineKind::Cashier));
    ASSERT_TRUE(typed("B", "200", 0));
    // Row 0 is selected before the snapshot, so the selection is part of what restore brings back.
    select(0);
    const order::OrderLines::Snapshot before = f.lines.snapshot();
    const std::string receipt = text("txtreceipt");
    const std::string stuff = f.stufftowritetofile;

    // Inserted after the selected A, the tip clears the selection, so the unnamed line that
    // follows goes last as Misc 1.
    ASSERT_TRUE(f.lines.addLine(5, "Tip", 0.1));
    ASSERT_TRUE(typed("", "300", 0));
    ASSERT_EQ(rows("List1"), (Rows{"A", "Tip", "!Ann", "B", "Misc 1"}));

    // restore puts the lists, selection, receipt, record, due and tax back as they were at the
    // snapshot. The due of 3.10 is 1.00 + 0.10 tax + 2.00.
    f.lines.restore(before);
    EXPECT_EQ(rows("List1"), (Rows{"A", "!Ann", "B"}));
    EXPECT_EQ(rows("List3"), (Rows{"1.00", "0.00", "2.00"}));
    EXPECT_EQ(rows("lsttaxholder"), (Rows{"0.1", "0", "0"}));
    for (const char* list : {"List1", "List3", "lsttaxholder", "lstdiscount"})
        EXPECT_EQ(ctl(list).ListIndex(), 0) << list;
    EXPECT_EQ(text("txtreceipt"), receipt);
    EXPECT_EQ(f.stufftowritetofile, stuff);
    EXPECT_EQ(ctl("lbltotamountleft").Caption(), "3.10");
    EXPECT_DOUBLE_EQ(f.taxholder, 0.1);

    // The cashier line keeps its mark, and the Misc number starts again.
    select(2);
    // Deleting B rebuilds the record from the remaining rows with two-decimal amounts. restore had
    // put the counter back to its snapshot value of 0.
    ASSERT_TRUE(f.lines.deleteSelectedLine());
    EXPECT_EQ(f.stufftowritetofile, "A:1.00#!Ann:0.00#");
    ASSERT_TRUE(typed("", "100", 0));
    EXPECT_EQ(rows("List1").back(), "Misc 1");
}

TEST_F(OrderLinesTest, AClickInEitherShownListSelectsThatRowInAllFour) {
    for (const char* name : {"A", "B", "C"})
        ASSERT_TRUE(typed(name, "100", 0));
    // A click on List3, not only on List1, moves the selection in all four lists.
    ui::user::select(ctl("List3"), 2);
    for (const char* list : {"List1", "List3", "lsttaxholder", "lstdiscount"})
        EXPECT_EQ(ctl(list).ListIndex(), 2) << list;
    select(1);
    for (const char* list : {"List1", "List3", "lsttaxholder", "lstdiscount"})
        EXPECT_EQ(ctl(list).ListIndex(), 1) << list;
}

TEST_F(OrderLinesTest, AddedLineTakesTheAmountAsGivenAndCutsTheNameForTheTexts) {
    // An amount passed to addLine is taken as given, not as cents. 9.99 at 0.08 gives tax 0.7992,
    // booked as 0.80, and a due of 10.79. "Chicken Wrap" fits, so its row is padded to 27
    // characters.
    ASSERT_TRUE(f.lines.addLine(9.99, "Chicken Wrap", 0.08));
    EXPECT_EQ(rows("List3"), Rows{"9.99"});
    EXPECT_EQ(rows("lsttaxholder"), Rows{"0.08"});
    EXPECT_EQ(rows("lstdiscount"), Rows{"0.00"});
    EXPECT_EQ(text("txtreceipt"), padded("Chicken Wrap", "9.99"));
    EXPECT_DOUBLE_EQ(f.taxholder, 0.80);
    EXPECT_EQ(text("lbltotamountleft"), "10.79");
    EXPECT_EQ(text("lbltotholder"), "10.79");

    // A whole price is written plain in the sale record; a zero line shows
    // no amount and leaves the totals.
    ASSERT_TRUE(f.lines.addLine(5, "Soda", 0));
    // The 28-dash name stays whole in List1 but is cut to 20 in the receipt and the record. With
    // no amount, the receipt row is 20 dashes and 7 spaces. A zero line adds no tax even at 0.08,
    // so the due is 10.79 + 5 = 15.79.
    ASSERT_TRUE(f.lines.addLine(0, std::string(28, '-'), 0.08));
    EXPECT_EQ(rows("List1").back(), std::string(28, '-'));
    EXPECT_TRUE(text("txtreceipt").ends_with("\r\n" + std::string(20, '-') + std::string(7, ' ')));
    EXPECT_EQ(f.stufftowritetofile, "Chicken Wrap:9.99#Soda:5#" + std::string(20, '-') + ":0#");
    EXPECT_DOUBLE_EQ(f.taxholder, 0.80);
    EXPECT_EQ(text("lbltotamountleft"), "15.79");
}

TEST_F(OrderLinesTest, AddedLineGetsTheDiscountItBooks) {
    ctl("txtdiscount").setText("10");
    // 10 per cent of 5 is 0.50 off, so List3 shows 4.50 while the record writes 4.5 plain. The
    // tax, 4.50 × 0.1 = 0.45, makes the due 4.95.
    ASSERT_TRUE(f.lines.addLine(5, "Soda", 0.1));
    EXPECT_EQ(rows("List3"), Rows{"4.50"});
    EXPECT_EQ(rows("lstdiscount"), Rows{"0.50"});
    EXPECT_EQ(text("txtdicountholder"), "0.50");
    EXPECT_EQ(f.stufftowritetofile, "Soda:4.5#");
    EXPECT_EQ(text("txtreceipt"), padded("Soda", "4.50"));
    EXPECT_EQ(text("lbltotamountleft"), "4.95");

    // Inserted after a line with a discount, a line without one keeps its own.
    ctl("txtdiscount").setText("0");
    select(0);
    // Cup goes in at row 1 with its own 0.00 discount row, not a copy of Soda's row above it.
    ASSERT_TRUE(f.lines.addLine(2, "Cup", 0));
    EXPECT_EQ(rows("lstdiscount"), (Rows{"0.50", "0.00"}));
}

// A discount's reason is cut to the receipt's name column, as an item's name
// is, and stands apart from its amount; the list and the sale record keep it
// whole.
TEST_F(OrderLinesTest, DiscountReasonIsCutOnTheReceiptAndKeptWholeInTheRecord) {
    struct Case {
        const char* reason;
        double price;
        const char* receipt;
        const char* record;
    };
    // "Birthday promo voucher", cut to 20 characters, leaves 2 spaces before -5.00, filling 27.
    // "Manager Appreciation" is exactly 20 characters, and with -100.00 the row takes 28, keeping
    // one space between name and amount.
    const Case cases[] = {
        {"Birthday promo voucher", -5, "\r\nBirthday promo vouch  -5.00", "Birthday promo voucher:-5#"},
        {"Manager Appreciation", -100, "\r\nManager Appreciation -100.00", "Manager Appreciation:-100#"},
        {"Coupon", -1.5, "\r\nCoupon                -1.50", "Coupon:-1.5#"},
    };
    for (const Case& c : cases) {
        newOrder();
        ASSERT_TRUE(f.lines.addLine(200, "Platter", 0));
        ASSERT_TRUE(f.lines.addDiscountLine(c.price, c.reason, 0));
        EXPECT_EQ(text("txtreceipt"), padded("Platter", "200.00") + c.receipt) << c.reason;
        EXPECT_EQ(f.stufftowritetofile, std::string("Platter:200#") + c.record) << c.reason;
        EXPECT_EQ(rows("List1"), (Rows{"Platter", c.reason}));
    }
}

// "Delete Item" rebuilds the receipt from the list, where a discount's
// reason stands whole: it is cut there as its first build cut it, between
// letters, and so is a line brought back from a parking (a parking does not
// tell a discount from an item, and the recall cut its name). The list and
// the sale record keep the reason whole.
TEST_F(OrderLinesTest, DeleteKeepsADiscountReasonCutOnTheRebuiltReceipt) {
    const std::string reason = "Crème brûlée für Jürgen façade"; // 30 letters in 36 bytes
    // The cut keeps 20 characters, not 20 bytes, followed by two spaces before a five-character
    // amount, so the row is 27 characters.
    const std::string cut = "\r\nCrème brûlée für Jür  ";
    ASSERT_TRUE(f.lines.addLine(12, "Chicken Wrap", 0));
    ASSERT_TRUE(f.lines.addLine(3, "Soda", 0));
    ASSERT_TRUE(f.lines.addDiscountLine(-5, reason, 0));
    // The parked line carries the same reason with a -2 amount, and its receipt row is cut the
    // same way.
    ASSERT_TRUE(f.lines.addParkedLine(-2, reason, 0, 0));
    const std::string discounts = cut + "-5.00" + cut + "-2.00";
    ASSERT_EQ(text("txtreceipt"), padded("Chicken Wrap", "12.00") + padded("Soda", "3.00") + discounts);

    select(1);
    // Deleting Soda rebuilds the receipt from List1, where both reasons stand whole, yet both
    // discount rows come out cut as they were first built.
    ASSERT_TRUE(f.lines.deleteSelectedLine());
    EXPECT_EQ(text("txtreceipt"), padded("Chicken Wrap", "12.00") + discounts);
    // Lengths are counted in characters, so a letter of several bytes counts once against
    // receiptWidth.
    for (const std::string& line : pos::split(text("txtreceipt"), "\r\n"))
        EXPECT_LE(pos::characterCount(line), size_t(order::receiptWidth)) << line;
    EXPECT_EQ(rows("List1"), (Rows{"Chicken Wrap", reason, reason}));
    // The rebuilt record keeps the whole reason and writes the amounts with two decimals.
    EXPECT_EQ(f.stufftowritetofile, "Chicken Wrap:12.00#" + reason + ":-5.00#" + reason + ":-2.00#");
}

TEST_F(OrderLinesTest, SaleRecordNamesCannotBreakTheRecord) {
    ASSERT_TRUE(typed("Soda, large #2", "150", 0));
    ASSERT_TRUE(f.lines.addLine(0, "!default", 0, order::LineKind::Cashier));
    ASSERT_TRUE(f.lines.addLine(1, "!Tip: ~thanks", 0));
    // In the record, a comma, colon, hash or tilde each becomes a space, so "Soda, large #2"
    // becomes "Soda  large  2". A leading "!" stays on a cashier line but is dropped from an
    // ordinary one, so "!Tip: ~thanks" becomes "Tip   thanks".
    EXPECT_EQ(f.stufftowritetofile, "Soda  large  2:1.50#!default:0#Tip   thanks:1#");
    // The screen and the receipt keep the names as entered.
    EXPECT_EQ(rows("List1"), (Rows{"Soda, large #2", "!default", "!Tip: ~thanks"}));
    EXPECT_TRUE(text("txtreceipt").starts_with(padded("Soda, large #2", "1.50")));
}

TEST_F(OrderLinesTest, DeleteWithoutASelectionOnlyAsksForOne) {
    ASSERT_TRUE(typed("Fries", "999", 0.07));
    EXPECT_FALSE(f.lines.deleteSelectedLine());
    // The prompt is a single OK-only message box, captured by the headless environment. The Fries
    // line and its due stay as they were.
    ASSERT_EQ(env.messages.shown().size(), 1u);
    EXPECT_EQ(env.messages.shown()[0].text, "Select item from list to delete");
    EXPECT_EQ(env.messages.shown()[0].style, ui::vbOKOnly);
    EXPECT_EQ(rows("List1"), Rows{"Fries"});
    EXPECT_EQ(text("lbltotamountleft"), "10.69");
}

TEST_F(OrderLinesTest, DeletingTheOnlyLineLeavesAnEmptyOrderInCents) {
    ctl("txtdiscount").setText("10");
    ASSERT_TRUE(f.lines.addLine(9.99, "Wrap", 0.08));
    // 10 per cent of 9.99 books 1.00 in the holder. Deleting the only line then sets the holder to
    // "0.00", not back to "0".
    ASSERT_EQ(text("txtdicountholder"), "1.00");
    select(0);
    ASSERT_TRUE(f.lines.deleteSelectedLine());
    for (const char* list : {"List1", "List3", "lsttaxholder", "lstdiscount"})
        EXPECT_TRUE(rows(list).empty()) << list;
    EXPECT_EQ(text("txtreceipt"), "");
    EXPECT_EQ(f.stufftowritetofile, "");
    EXPECT_EQ(f.taxholder, 0);
    EXPECT_EQ(text("lbltotamountleft"), "0.00");
    EXPECT_EQ(text("lbltotholder"), "0.00");
    EXPECT_EQ(text("txtdicountholder"), "0.00");
    EXPECT_FALSE(ctl("cmdcash").Enabled());
    EXPECT_TRUE(ctl("Command36").Enabled());
    EXPECT_EQ(f.ActiveControl(), &ctl("txtprice"));
}

TEST_F(OrderLinesTest, DeleteTakesOutTheTaxThatWasAddedInCents) {
    // 1 × 0.075 = 0.075 is booked as 0.08, so the due is 1 + 0.08 + 1 = 2.08. The delete takes
    // back the booked 0.08, leaving taxholder exactly 0 and the due 1.00.
    ASSERT_TRUE(f.lines.addLine(1, "Half cent", 0.075)); // tax 0.075 booked as 0.08
    ASSERT_TRUE(f.lines.addLine(1, "Untaxed", 0));
    ASSERT_EQ(text("lbltotamountleft"), "2.08");
    select(0);
    ASSERT_TRUE(f.lines.deleteSelectedLine());
    EXPECT_EQ(text("lbltotamountleft"), "1.00");
    EXPECT_EQ(text("lbltotholder"), "1.00");
    EXPECT_EQ(f.taxholder, 0);
}

TEST_F(OrderLinesTest, DeleteRebuildsTheTextsInListOrderWithTheTendersAfter) {
    // The wrap's 8.99 with tax 0.72 (from 0.7192), the cashier line and the 5.00 line make a due
    // of 14.71. The partial tender of 5 below brings it to 9.71, set by hand.
    ASSERT_TRUE(f.lines.addLine(8.99, "Chicken Wrap", 0.08));
    ASSERT_TRUE(f.lines.addLine(0, "!default", 0, order::LineKind::Cashier));
    ASSERT_TRUE(f.lines.addLine(5, "A name longer than twenty", 0));
    // A partial tender of 5 as the tender step takes it.
    f.stufftowritetofile += "Cash:5~";
    ctl("txtreceipt").setText(text("txtreceipt") + "\r\nCash\t\t\t5");
    ctl("lbltotamountleft").setCaption("9.71");
    select(0);
    // Soda goes after the wrap, and its 1.50 plus tax 0.12 raise the due to 11.33.
    ASSERT_TRUE(f.lines.addLine(1.5, "Soda", 0.08));
    EXPECT_EQ(rows("List1"), (Rows{"Chicken Wrap", "Soda", "!default", "A name longer than twenty"}));

    select(0);
    ASSERT_TRUE(f.lines.deleteSelectedLine());
    // The record is rebuilt in list order with two-decimal amounts, and the tender entry is kept
    // after the lines.
    EXPECT_EQ(f.stufftowritetofile, "Soda:1.50#!default:0.00#A name longer than twenty:5.00#Cash:5~");
    // In the rebuilt receipt the cashier line shows no amount, and the 25-character name stands
    // whole with one space before its amount. The tender text follows.
    EXPECT_EQ(text("txtreceipt"), padded("Soda", "1.50") + padded("!default", "") +
                                      "\r\nA name longer than twenty 5.00" + "\r\nCash\t\t\t5");
    EXPECT_EQ(text("lbltotamountleft"), "1.62"); // 11.33 still due, less the wrap and its tax
    // Tax: 0.72 + 0.12 − 0.72 for the deleted wrap leaves 0.12.
    EXPECT_NEAR(f.taxholder, 0.12, 1e-9);
}

TEST_F(OrderLinesTest, PriceBoxShowsItsCharactersAsCents) {
    struct Case {
        const char* keys;
        const char* price;
        const char* display;
    };
    // Digits alone are cents, so "1234" shows 12.34. A lone "0" is dropped from both boxes, and
    // "-5" keeps its sign as -0.05. Entries with a point, and entries that are no price, are shown
    // as the table records.
    const Case cases[] = {
        {"5", "5", "0.05"},    {"50", "50", "0.50"},     {"500", "500", "5.00"}, {"1234", "1234", "12.34"},
        {"0", "", ""},         {"9.25", "9.25", "9.25"}, {"1.5", "1.5", "1.5"},  {".", ".", "0.0."},
        {".5", ".5", "0.5"},   {"..", "..", "0."},       {"9.", "9.", "0.9."},   {"ab", "ab", "0.ab"},
        {"-5", "-5", "-0.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ctl("txtprice").setText("");
        ui::user::type(ctl("txtprice"), c.keys);
        EXPECT_EQ(text("txtprice"), c.price);
        EXPECT_EQ(text("Text1"), c.display);
    }
}

TEST_F(OrderLinesTest, AddButtonsOpenAtTheFirstCharacterAndShutWhenThePriceGoes) {
    // A typed "0" leaves the box empty, so the Add buttons stay shut until a first character that
    // is kept.
    ui::user::type(ctl("txtprice"), "0");
    EXPECT_FALSE(ctl("btnadd").Enabled());
    ui::user::type(ctl("txtprice"), "5");
    for (const char* button : {"btnadd", "btnadd2", "cmdnotax"})
        EXPECT_TRUE(ctl(button).Enabled()) << button;
    ui::user::click(ctl("Text1"));
    EXPECT_EQ(text("txtprice"), "");
    EXPECT_EQ(text("Text1"), "");
    for (const char* button : {"btnadd", "btnadd2", "cmdnotax"})
        EXPECT_FALSE(ctl(button).Enabled()) << button;

    // A price of several characters written by code leaves them as they are.
    ctl("txtprice").setText("1200");
    EXPECT_EQ(text("Text1"), "12.00");
    EXPECT_FALSE(ctl("btnadd").Enabled());
}

TEST_F(OrderLinesTest, KeypadTypesIntoTheBoxThatLastHadTheFocus) {
    auto press = [&](const char* button) { ui::user::click(ctl(button)); };
    press("Command17"); // "5" before any box had the focus
    // With no target yet, the key goes nowhere and the price stays empty.
    EXPECT_EQ(text("txtprice"), "");

    ui::user::focus(ctl("txtprice"));
    press("Command22"); // "00" on an empty box
    press("Command2");  // "0.00" on an empty box
    // Neither "00" nor "0.00" puts zeros into an empty box.
    EXPECT_EQ(text("txtprice"), "");
    press("Command46");
    // The first keypad digit opens Add just as a typed first character does.
    EXPECT_TRUE(ctl("btnadd").Enabled());
    press("Command45");
    press("Command23");
    EXPECT_EQ(text("Text1"), "1.23");
    // After each press the focus goes back to the target, with the caret at its end, here after
    // three characters.
    EXPECT_EQ(f.ActiveControl(), &ctl("txtprice"));
    EXPECT_EQ(ctl("txtprice").SelStart(), 3);

    ctl("txtprice").setText("5");
    press("Command2");
    // On a box holding "5", the "0.00" key appends three zeros, so the price reads 5000 and the
    // display 50.00.
    EXPECT_EQ(text("txtprice"), "5000");
    EXPECT_EQ(text("Text1"), "50.00");

    // A click on a list does not change the target.
    ui::user::focus(ctl("txtitemname"));
    ctl("txtitemname").setText("Wings");
    ui::user::focus(ctl("List1"));
    press("Command19");
    // The item name takes the 7 after its text, and the focus returns to it from the list.
    EXPECT_EQ(text("txtitemname"), "Wings7");
    EXPECT_EQ(f.ActiveControl(), &ctl("txtitemname"));
}

TEST_F(OrderLinesTest, AmountDueSwitchesThePaymentButtonsAndNoSale) {
    struct Case {
        const char* word;
        const char* amount;
        const char* shown;
        bool pay;
        bool noSale;
    };
    // A positive due under "Total:" opens payment and shuts No sale. A zero due opens No sale.
    // Under "Change", payment stays shut whatever the amount. A negative due shuts both.
    const Case cases[] = {
        {"Total:", "7.5", "7.50", true, false},  {"Total:", "0", "0.00", false, true},
        {"Change", "3", "3.00", false, false},   {"Change", "0.00", "0.00", false, true},
        {"Total:", "-2", "-2.00", false, false}, // leaves the payment buttons shut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.amount);
        // Writing 0.00 first puts the buttons into their empty-order state, so each case starts
        // there whatever the previous case left.
        ctl("lbltotamountleft").setCaption("0.00");
        ctl("Label4").setCaption(c.word);
        ctl("lbltotamountleft").setCaption(c.amount);
        EXPECT_EQ(text("lbltotamountleft"), c.shown);
        for (const char* button : {"cmdcash", "cmdcredit", "Command115"})
            EXPECT_EQ(ctl(button).Enabled(), c.pay) << button;
        EXPECT_EQ(ctl("Command36").Enabled(), c.noSale);
    }
    // The word alone also switches Add: "Total:" opens btnadd, and "Change" shuts both Add
    // buttons.
    ctl("Label4").setCaption("Total:");
    EXPECT_TRUE(ctl("btnadd").Enabled());
    ctl("Label4").setCaption("Change");
    EXPECT_FALSE(ctl("btnadd").Enabled());
    EXPECT_FALSE(ctl("btnadd2").Enabled());
}

} // namespace

namespace {

// A picked line keeps the whole name and, in the sale record, the price as
// its label shows it; a full discount leaves the receipt without an amount.
TEST_F(OrderLinesTest, PickedLineKeepsTheLabelsPriceInTheRecord) {
    // The label's "2" is shown as 2.00 but written as "2" in the record. The 27-character name
    // stays whole on the receipt with one space before 2.00. Its tax, 2 × 0.07 = 0.14, is the
    // order's only tax.
    ASSERT_TRUE(f.lines.addPickedLine("A side order of twenty-four", "2", 0.07));
    // The 100 per cent set after the first line applies only to Fries.
    ctl("txtdiscount").setText("100");
    ASSERT_TRUE(f.lines.addPickedLine("Fries", "9.99", 0.07));
    EXPECT_EQ(rows("List1"), (Rows{"A side order of twenty-four", "Fries"}));
    EXPECT_EQ(rows("List3"), (Rows{"2.00", "0.00"}));
    EXPECT_EQ(rows("lstdiscount"), (Rows{"0.00", "9.99"}));
    // Fries is written at its label price of 9.99 though the line costs 0.00, and its receipt row
    // has no amount. The due is 2.00 + 0.14 = 2.14.
    EXPECT_EQ(f.stufftowritetofile, "A side order of twenty-four:2#Fries:9.99#");
    EXPECT_EQ(text("txtreceipt"), "\r\nA side order of twenty-four 2.00" + padded("Fries", ""));
    EXPECT_NEAR(f.taxholder, 0.14, 1e-9);
    EXPECT_EQ(text("lbltotamountleft"), "2.14");
}

// What cannot be rung changes nothing: a price or amount due that is no
// number, a discount outside 0 to 100 per cent.
TEST_F(OrderLinesTest, PickedLineThatCannotBeRungChangesNothing) {
    struct Case {
        const char* price;
        const char* discount;
        const char* due;
    };
    // Each case has one bad input with the others valid: no price, a price that is no number, a
    // discount past either bound, or a due that is no number.
    const Case cases[] = {{"", "0", "0.00"},       {"abc", "0", "0.00"},   {"1.2.34", "0", "0.00"},
                          {"9.99", "150", "0.00"}, {"9.99", "-5", "0.00"}, {"9.99", "0", "abc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " " + c.discount + " " + c.due);
        newOrder();
        ctl("txtdiscount").setText(c.discount);
        // The due is set before the add, and the add reads it: "abc" there refuses even a good
        // line.
        ctl("lbltotamountleft").setCaption(c.due);
        EXPECT_FALSE(f.lines.addPickedLine("Fries", c.price, 0.07));
        EXPECT_EQ(rows("List1"), Rows{});
        EXPECT_EQ(text("txtreceipt"), "");
        EXPECT_EQ(f.stufftowritetofile, "");
        EXPECT_EQ(text("txtdicountholder"), "0");
        EXPECT_DOUBLE_EQ(f.taxholder, 0);
        // Caption is read as it stands, so the unparsed "abc" is shown to stay as written.
        EXPECT_EQ(f.ctl("lbltotamountleft").Caption(), c.due);
    }
}

} // namespace
