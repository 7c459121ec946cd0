// Clearing the order in progress and voiding it, alike on the three order
// screens (the retail screen has no "Online Paid" button, order number,
// order type or "Print Receipt").
#include "order_screen/order_screen_form.h"
#include "order_screen/screen_rules.h"
#include "ui/steps.h"

void OrderScreenForm::clearmeall() {
    clearOrder(false);
}

// "Clear/  Start Over": every way out of a sale or an abandoned order
// presses it; the next sale takes a fresh order number.
void OrderScreenForm::Command3_Click() {
    clearOrder(true);
}

void OrderScreenForm::clearOrder(bool startOver) {
    stufftowritetofile.clear();
    orderPayment = {};
    if (startOver && hasControl("lblordernumber")) ctl("lblordernumber").setCaption("");
    ctl("txtdicountholder").setText("0");
    ctl("Frame2").setEnabled(true);
    ctl("Command6").setVisible(false);
    ctl("Command98").setEnabled(true);
    ctl("Command97").setVisible(false);
    ctl("Command99").setVisible(false);
    for (const char* print : {"Command7", "Command14", "Command15", "Command10"})
        ctl(print).setVisible(false);
    if (startOver && hasControl("Command109")) ctl("Command109").setVisible(false);
    ctl("Command39").setEnabled(true);
    ctl("txtreceipt").setVisible(false);
    ctl("Text5").setVisible(false);
    ctl("txtreporttop").setVisible(false);
    ctl("txtreceipt").setText("");
    ctl("cmdcash").setEnabled(false);
    if (hasControl("Command115")) ctl("Command115").setEnabled(false);
    ctl("cmdcredit").setEnabled(false);
    ctl("btnadd").setEnabled(false);
    ctl("btnadd2").setEnabled(false);
    ctl("cmdnotax").setEnabled(false);
    ctl("txtitemname").setText("");
    ctl("Text1").setText("");
    ctl("txtdiscount").setText("0");
    ctl("txtqnt").setText("0");
    // All four line lists, so that they stay in step for the next order.
    for (const char* list : {"List1", "List3", "lsttaxholder", "lstdiscount"})
        ctl(list).Clear();
    taxholder = 0;
    ctl("lbltotamountleft").setCaption("0.00");
    for (const char* box : {"txtprice", "txtamounttend", "Text1", "Text4"})
        ctl(box).setText("");
    ctl("Label4").setCaption("Total:");
    // The focus goes to the price box only when the screen can take it.
    ui::step([&] {
        ui::Control& price = ctl("txtprice");
        price.SetFocus();
        price.setSelStart(0);
        price.setSelLength(int(price.Text().size()));
    });
    misccounter = 0;
}

// The screen's own "Void", and the void that the password prompt performs
// once the manager's password is accepted: the order type is forgotten,
// the void counted, and the order cleared as "Clear/  Start Over" does, so
// that "Print Receipt" never prints the last sale over the next order.
void OrderScreenForm::voidOrder() {
    if (hasControl("lblordertype")) ctl("lblordertype").setCaption("");
    if (hasControl("Command103")) ctl("Command103").setEnabled(true);
    screen::raiseCounter(ctl("Label42"));
    ctl("Command3").setValue(1);
}
