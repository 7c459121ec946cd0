// A table recalled for payment: every parked line comes back to the order
// screen, and the receipt box is written once for the whole table, not once
// a line (a copy of the receipt a line made a large table's recall slow).
#include "common/files.h"
#include "common/parked_orders.h"
#include "open_orders/open_orders_screen.h"
#include "order_screen/mainform.h"
#include "sale/order_text.h"
#include "support/headless.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts the writes of the order screen's receipt box.
class ReceiptWrites : public ui::View {
  public:
    int writes = 0;
    void controlChanged(ui::Control& c, ui::Prop p) override {
        if (p == ui::Prop::Text && c.Name() == "txtreceipt" && c.form().name() == "mainform") ++writes;
    }
};

class Recall : public ::testing::Test {
  protected:
    fakes::Headless env;
    ReceiptWrites view;

    void SetUp() override {
        pos::writeWhole("tax.txt", "tax:0.08:\r\n");
        pos::writeWhole("allsetting.txt", "taxrate:0.08:\r\n");
        pos::parkedOrders().forget();
    }
    // The open-orders screen opened from the main screen, the table chosen.
    static ui::Form& tableChosen(MainForm& screen, int slot) {
        screen.Show();
        ui::user::click(screen.ctl("Command103"));
        ui::Form& tables = ui::rt().form("frmaddopenbig");
        ui::user::click(tables.ctl("Command8"));
        ui::user::click(tables.ctl("Command1", slot));
        return tables;
    }
    void TearDown() override {
        ui::rt().ports().view = nullptr;
        pos::parkedOrders().forget();
    }
};

TEST_F(Recall, ATableOfManyLinesWritesTheReceiptOnce) {
    constexpr int count = 3000;
    pos::ParkedSlot& slot = pos::parkedOrders().slot(5);
    std::string expected;
    for (int k = 0; k < count; ++k) {
        const std::string name = "Item " + std::to_string(k);
        slot.lines.push_back({name, "1.00", "0.00", "0.08"});
        expected += order::receiptLine(name, "1.00");
    }
    slot.total = "3240.00";
    slot.tax = "240.00";

    MainForm& screen = mainform();
    ui::Form& tables = tableChosen(screen, 5);
    ui::rt().ports().view = &view;
    ui::user::click(tables.ctl("Command6"));
    ui::rt().ports().view = nullptr;

    EXPECT_EQ(view.writes, 1);
    EXPECT_EQ(screen.ctl("List1").ListCount(), count);
    EXPECT_EQ(screen.ctl("txtreceipt").Text(), expected);
    EXPECT_EQ(screen.ctl("lbltotamountleft").Caption(), "3240.00");
    EXPECT_FALSE(pos::parkedOrders().slot(5).holdsLines());
}

// The recall reads the table's file before anything changes, to keep in it
// the parkings that do not read: a file it cannot read is not recalled, and
// the table and the order screen stay as they were.
TEST_F(Recall, ATableWhoseFileCannotBeReadIsNotRecalled) {
    pos::ParkedSlot& slot = pos::parkedOrders().slot(5);
    slot.lines = {{"Wrap", "8.99", "0.00", "0.08"}};
    slot.total = "9.71";
    slot.tax = "0.72";
    pos::createFolder("data");
    pos::writeWhole(pos::openOrderFile(5), "\r\n");
    pos::failReads(pos::openOrderFile(5), true);

    MainForm& screen = mainform();
    ui::Form& tables = tableChosen(screen, 5);
    ui::user::click(tables.ctl("Command6"));
    pos::failReads(pos::openOrderFile(5), false);

    EXPECT_EQ(env.messages.take().at(0).text, OpenOrdersScreen::notRecalledMessage);
    EXPECT_EQ(screen.ctl("List1").ListCount(), 0);
    EXPECT_TRUE(pos::parkedOrders().slot(5).holdsLines());
    EXPECT_TRUE(tables.ctl("Command6").Enabled());
}

} // namespace
