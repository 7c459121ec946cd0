// Payment on the order screens: Cash and Credit, "Online Paid", "No sale"
// and the tender box. One press of Cash or Credit asks for the order type
// where the prompt is in use, adds the separator, cashier, gratuity or
// order-type lines the settings call for, tenders the typed amount (exact,
// part or with change) and, once the sale is recorded, shows it paid and
// runs the kitchen ticket and the receipt or the cash drawer. The retail
// screen only tenders and prints a blank page. Every step goes on when one
// before it failed.
#include "common/money.h"
#include "common/numbers.h"
#include "common/shared_state.h"
#include "order_screen/order_screen_form.h"
#include "order_screen/screen_rules.h"
#include "printing/cash_drawer.h"
#include "printing/receipts.h"
#include "ui/form_names.h"
#include "ui/runtime.h"
#include "ui/steps.h"

using ui::step;

namespace {

// The separator line; the order lines show it cut to 20 characters.
const std::string separatorName(28, '-');

constexpr int enterKey = 13;
constexpr int escapeKey = 27;
constexpr int showChangeKey = 139;
constexpr int letterP = 112;

// "0" or empty: the dine-in / carry-out / delivery prompt is in use.
bool orderTypeInUse() {
    const std::string& skip = pos::shared().skipordertype;
    return skip.empty() || skip == "0";
}

} // namespace

void OrderScreenForm::bindPayment(const std::string* phoneline) {
    payment_ = profile_.payment;
    phoneline_ = phoneline;
    handle("cmdcash", ui::Event::Click, [this] { cmdcash_Click(); });
    handle("cmdcredit", ui::Event::Click, [this] { cmdcredit_Click(); });
    if (hasControl("Command115")) handle("Command115", ui::Event::Click, [this] { Command115_Click(); });
    handle("Command36", ui::Event::Click, [this] { Command36_Click(); });
    handle("txtamounttend", ui::Event::KeyPress,
           [this](ui::EventArgs& e) { txtamounttend_KeyPress(e.keyAscii); });
    handle("txtamounttend", ui::Event::Change, [this] { txtamounttend_Change(); });
}

void OrderScreenForm::cmdcash_Click() {
    payWith(false);
}

void OrderScreenForm::cmdcredit_Click() {
    payWith(true);
}

// One press of Cash (or Credit), on the main and the compact screen.
order::Tender OrderScreenForm::payWith(bool credit) {
    // A paid sale takes no further payment until the order is cleared.
    if (orderPayment.recorded) return order::Tender::Refused;
    if (!payment_.fullPress) return payOnRetailScreen(credit);
    if (askOrderType(credit ? "Credit" : "Cash")) return order::Tender::Refused;
    step([&] { correctTicketCounter(); });
    step([&] { tenderFromPriceKeypad(); });
    const order::OrderLines::Snapshot before = lines.snapshot();
    const bool gratuityBefore = orderPayment.gratuityAdded;
    addPaymentLines(credit);
    order::Tender done = order::Tender::Refused;
    step([&] { done = tenderMarked(credit); });
    // A sale that could not be recorded is not paid: no ticket, receipt or
    // drawer. The press takes its lines back, so that paying again adds
    // them once.
    if (done == order::Tender::NotSaved) {
        step([&] { lines.restore(before); });
        orderPayment.gratuityAdded = gratuityBefore;
    }
    if (done != order::Tender::Completed) return done;
    showPaidSale();
    afterSale();
    return done;
}

// The retail screen's "Total/Tend" and "Credit": no order type, cashier or
// gratuity lines, no drawer; its receipts come from its print buttons.
order::Tender OrderScreenForm::payOnRetailScreen(bool credit) {
    step([&] { tenderFromPriceKeypad(); });
    order::Tender done = order::Tender::Refused;
    step([&] { done = tenderMarked(credit); });
    if (done != order::Tender::Completed) return done;
    showPaidSale();
    ui::Printer& printer = ui::rt().printer();
    step([&] { printer.font.size = 8; });
    step([&] { printer.font.name = "Consolas"; });
    printing::printBlankPage();
    return done;
}

// An order without a type (or a recalled call-in) gets one first: the
// prompt takes the tender word and presses this button again once the
// cashier picks the type. True when the press ends here.
bool OrderScreenForm::askOrderType(const char* word) {
    if (!orderTypeInUse()) return false;
    std::string type;
    step([&] { type = ctl("lblordertype").Caption(); });
    if (!type.empty() && type != "Call-in") return false;
    ui::Form* prompt = ui::rt().formIfBuilt(forms::orderTypePrompt);
    if (!prompt) return false;
    step([&] { pos::shared().callingform = payment_.callingName; });
    step([&] { prompt->Show(this); });
    step([&] { prompt->ctl("Label1").setCaption(word); });
    return true;
}

// A recalled order carries its own, lower ticket number: the counter gives
// one back here, so that the sale raises it to where it was.
void OrderScreenForm::correctTicketCounter() {
    ui::Control& counter = ctl("Label33");
    const double ring = pos::toNumber(counter.Caption());
    if (ring > pos::toNumber(ctl("lblticketnumber2").Caption()))
        counter.setCaption(pos::plainNumber(ring - 1));
}

// An amount typed on the price keypad is the tender when none is in the
// tender display.
void OrderScreenForm::tenderFromPriceKeypad() {
    ui::Control& display = ctl("Text4");
    if (!display.Text().empty()) return;
    display.setText(ctl("Text1").Text());
    ctl("Text1").setText("");
}

// The lines of this press: the separator, cashier, separator and the order
// type; with a gratuity percentage, the gratuity line after the cashier once
// per order, when the tender covers an amount due over the threshold.
void OrderScreenForm::addPaymentLines(bool credit) {
    const pos::SharedState& g = pos::shared();
    order::PressInputs in;
    step([&] {
        in = {g.gratuitypercent,
              g.gratuityover,
              order::tenderCoversDue(ctl("txtamounttend").Text(), ctl("lbltotamountleft").Caption()),
              ctl("lbltotamountleft").Caption(),
              ctl("lbltotholder").Caption(),
              orderPayment.gratuityAdded};
    });
    if (in.tenderCovers) {
        // The entry boxes hold no price, so the Add press inside each added
        // line adds nothing of its own, and the lines get no line discount.
        const char* noPrice = credit ? "" : " ";
        step([&] { ctl("txtitemname").setText(ctl("lblcurcashier").Caption()); });
        step([&] { ctl("txtprice").setText(noPrice); });
        step([&] { ctl("Text1").setText(noPrice); });
        step([&] { ctl("txtdiscount").setText("0"); });
    }

    const order::PressLines plan = order::pressLines(in);
    if (plan.kind == order::PressLines::Nothing) return;
    std::string cashier;
    step([&] { cashier = ctl("lblcurcashier").Caption(); });
    auto addLine = [&](const std::string& name, order::LineKind kind = order::LineKind::Item) {
        step([&] { AddOrderLine(0, name, kind); });
    };
    addLine(separatorName);
    addLine(cashier, order::LineKind::Cashier);
    if (plan.kind == order::PressLines::Gratuity) {
        step([&] { ctl("txtitemname").setText(plan.gratuityName); });
        // The gratuity is an amount already: it is not read as cents.
        step([&] { addOrderLineAt(plan.gratuity, plan.gratuityName, order::LineKind::Item); });
        orderPayment.gratuityAdded = true;
    }
    addLine(separatorName);
    std::string type;
    step([&] { type = ctl("lblordertype").Caption(); });
    if (orderTypeInUse() && !type.empty()) addLine(type);
}

// Marks the button's caption with the kind of tender and runs the tender
// step; the tender display is empty afterwards.
order::Tender OrderScreenForm::tenderMarked(bool credit) {
    const std::string word = credit ? "Credit" : "Cash";
    ui::Control& button = ctl(credit ? "cmdcredit" : "cmdcash");
    switch (order::tenderKind(credit, ctl("Text4").Text(), ctl("lbltotamountleft").Caption())) {
    case order::TenderKind::Exact:
        button.setCaption(word + "+");
        break;
    case order::TenderKind::Partial:
        button.setCaption(word + "-");
        break;
    case order::TenderKind::AsTendered:
        break;
    }
    order::Tender done = order::Tender::Refused;
    step([&] { done = tenderStep_.enter(receiptTexts()); });
    step([&] { ctl("Text4").setText(""); });
    // A sale that could not be recorded is tried again from empty entry
    // boxes: the press filled them for its own lines.
    if (done == order::Tender::NotSaved)
        for (const char* box : {"txtprice", "Text1", "txtitemname"})
            step([&] { ctl(box).setText(""); });
    return done;
}

// The screen after a recorded sale: the print and clear buttons, Delete,
// Void and the menus shut, one more ticket on the ring counter.
void OrderScreenForm::showPaidSale() {
    for (const char* print : {"Command7", "Command14", "Command15", "Command10", "Command109"})
        if (hasControl(print)) step([&] { ctl(print).setVisible(true); });
    step([&] { ctl("Command39").setEnabled(false); });
    step([&] { ctl("Frame2").setEnabled(false); });
    step([&] { ctl("Command6").setVisible(true); });
    step([&] { ctl("Command98").setEnabled(false); });
    step([&] { ctl("Command97").setVisible(true); });
    step([&] { ctl("Command99").setVisible(true); });
    step([&] { screen::raiseCounter(ctl("Label33")); });
}

// After a sale on the main and the compact screen: back to the screen's
// rate, no order type; then, unless the order was only parked, the kitchen
// ticket where it is automatic, and the receipt when "Auto print Receipt" is
// ticked or else the cash drawer, never both.
void OrderScreenForm::afterSale() {
    step([&] { rateStep(); });
    step([&] { ctl("lblordertype").setCaption(""); });
    step([&] { ctl("Command103").setEnabled(true); });
    pos::SharedState& g = pos::shared();
    if (g.addedtotable == -1) {
        g.addedtotable = 0;
        return;
    }
    if (pos::leadingNumber(g.autokitchenticket) == 1) step([&] { ctl("Command7").setValue(1); });
    bool receipt = false;
    step([&] { receipt = ctl("Check1").Value() == 1; });
    if (!receipt) {
        step([] { printing::openCashDrawer(); });
        return;
    }
    printing::printSaleReceipt(*this);
}

// "Online Paid": the order is marked paid online and settled as a card sale.
// A sale that could not be saved takes the mark back with the press's lines.
void OrderScreenForm::Command115_Click() {
    const order::OrderLines::Snapshot before = lines.snapshot();
    AddOrderLine(0, "Online-pay");
    if (payWith(true) == order::Tender::NotSaved) step([&] { lines.restore(before); });
}

// "No sale": the order in progress goes, the opening is counted, and the
// drawer opens (the retail screen prints a blank page instead).
void OrderScreenForm::Command36_Click() {
    step([&] { Command3_Click(); });
    step([&] { screen::raiseCounter(ctl("Label41")); });
    if (payment_.fullPress)
        step([] { printing::openCashDrawer(); });
    else
        printing::printBlankPage();
}

// Enter takes the tender; Escape and "p" clear the order; 139 shows the
// change for the amount in the box.
void OrderScreenForm::txtamounttend_KeyPress(int key) {
    if (key == enterKey) step([&] { tenderStep_.enter(receiptTexts()); });
    if (key == escapeKey) step([&] { Command3_Click(); });
    if (key == showChangeKey) step([&] { tenderStep_.showChange(); });
    if (key == letterP) step([&] { Command3_Click(); });
}

// The tender display shows the typed digits as money; a lone "0" is no
// tender.
void OrderScreenForm::txtamounttend_Change() {
    ui::Control& box = ctl("txtamounttend");
    if (box.Text() == "0") box.setText("");
    ctl("Text4").setText(pos::centsRuleText(box.Text()));
}

order::ReceiptTexts OrderScreenForm::receiptTexts() const {
    return {bussname, bussaddress, citystatezipcode, phoneline_ ? *phoneline_ : std::string(), thankyoumsg};
}
