// Item entry on the three order screens: the price box and its display, the
// keypad, the Add buttons, "Add/ NoTax", the line discount box, the add-line
// procedure, "Delete Item" and the selection of the order lists. Each screen
// binds them with its own rules (screen_profiles.cpp).
#include "common/money.h"
#include "common/numbers.h"
#include "common/shared_state.h"
#include "common/strings.h"
#include "order_screen/order_screen_form.h"
#include "sale/pricing.h"
#include "ui/msgbox.h"
#include "ui/steps.h"

using ui::Event;
using ui::step;

namespace {

constexpr int enterKey = 13;
constexpr int escapeKey = 27;
constexpr int startOverKey = 112; // "p"

} // namespace

void OrderScreenForm::bindOrderEntry(double* savedRate) {
    entry_ = profile_.entry;
    savedRate_ = savedRate;
    expose("misccounter", misccounter);
    procedure("btnadd_Click", [this] { btnadd_Click(); });

    // The totals show themselves.
    handle("lbltotamountleft", Event::Change, [this] { order::showAmountDue(*this); });
    handle("Label4", Event::Change, [this] { order::showTotalLabel(*this); });
    if (entry_.tipOnTotal) handle("lbltotholder", Event::Change, [this] { lbltotholder_Change(); });
    handle("txtdicountholder", Event::Change, [this] { order::showTwoDecimals(ctl("txtdicountholder")); });
    handle("List1", Event::Click, [this] { lines.list1Clicked(); });
    handle("List3", Event::Click, [this] { lines.list3Clicked(); });

    // The price box under its display, and the tender pair alike.
    handle("txtprice", Event::Change, [this] { priceBoxChanged(); });
    handle("txtprice", Event::KeyPress, [this](ui::EventArgs& a) { txtprice_KeyPress(a.keyAscii); });
    handle("Text1", Event::Change, [this] { priceDisplayChanged(); });
    handle("Text1", Event::Click, [this] { order::clearDisplay(ctl("txtprice"), ctl("Text1")); });
    handle("Text1", Event::GotFocus, [this] { focus("txtprice"); });
    handle("Text4", Event::Change, [this] { order::normaliseDisplay(ctl("Text4")); });
    handle("Text4", Event::Click, [this] { order::clearDisplay(ctl("txtamounttend"), ctl("Text4")); });
    handle("Text4", Event::GotFocus, [this] { focus("txtamounttend"); });

    // The keypad types into the entry box that last had the focus.
    for (const char* box : {"txtprice", "txtitemname", "txtdiscount", "txtamounttend"})
        handle(box, Event::GotFocus, [this, box] { ui::step([&] { keypad.setTarget(ctl(box)); }); });
    for (const order::KeypadKey& key : order::keypadKeys)
        handle(key.button, Event::Click, [this, &key] { keypad.press(key); });

    // A fresh percentage is typed into an empty discount box.
    handle("txtdiscount", Event::Click, [this] { ctl("txtdiscount").setText(""); });
    handle("txtdiscount", Event::LostFocus, [this] { txtdiscount_LostFocus(); });

    handle("btnadd", Event::Click, [this] { btnadd_Click(); });
    handle("btnadd2", Event::Click, [this] { btnadd2_Click(); });
    handle("cmdnotax", Event::Click, [this] { cmdnotax_Click(); });
    handle("Command12", Event::Click, [this] { Command12_Click(); });
    handle("Command39", Event::Click, [this] { Command39_Click(); });

    bindMenuPads();
}

void OrderScreenForm::startOrderEntry() {
    keypad.reset();
    misccounter = 0;
}

// A focus move that cannot happen (a hidden box, a disabled screen) is
// passed over.
void OrderScreenForm::focus(const char* control) {
    ui::step([&] { ctl(control).SetFocus(); });
}

void OrderScreenForm::rateStep() {
    if (savedRate_) currenttax = *savedRate_;
}

// The rate of the next item from the tax table: "0" is no tax, a rate is that
// rate, anything else leaves the rate in force. The main screen keeps the
// rate in force to go back to.
void OrderScreenForm::SetItemTax(int index) {
    if (savedRate_) *savedRate_ = currenttax;
    currenttax = order::itemRate(pos::shared().taxvalues, index, currenttax);
}

// Every key typed into the price box: Enter adds the typed item, "p" adds it
// and starts the order over, Escape goes to the tender box.
void OrderScreenForm::txtprice_KeyPress(int key) {
    if (key == enterKey || key == startOverKey) {
        if (lines.addTypedItem(currenttax) && key == startOverKey) Command3_Click();
    }
    if (key == escapeKey) order::focusAndSelectAll(ctl("txtamounttend"));
    rateStep();
}

void OrderScreenForm::priceBoxChanged() {
    bool noPrice = order::priceRule(*this);
    if (noPrice && entry_.miscItemButton) ctl("Command100").setVisible(true);
}

void OrderScreenForm::priceDisplayChanged() {
    order::normaliseDisplay(ctl("Text1"));
    if (!entry_.miscItemButton) return;
    const std::string typed = ctl("txtprice").Text();
    if (!typed.empty() && typed != "0") ctl("Command100").setVisible(false);
}

void OrderScreenForm::btnadd_Click() {
    focus("Text1");
    if (ctl("txtprice").Text().empty()) return;
    txtprice_KeyPress(enterKey);
    ctl("lbltotholder").setCaption(ctl("lbltotamountleft").Caption());
    focus("Text4");
    // An amount due above nothing can be paid (compared as a number).
    const std::string due = ctl("lbltotamountleft").Caption();
    if (pos::isNumber(due) && pos::toNumber(due) > 0)
        for (const char* pay : {"cmdcash", "cmdcredit", "Command115"})
            if (hasControl(pay)) ctl(pay).setEnabled(true);
    focus("Text1");
    rateStep();
}

void OrderScreenForm::btnadd2_Click() {
    // The main screen: the rate in force stays in force after the add.
    if (savedRate_) *savedRate_ = currenttax;
    btnadd_Click();
    if (entry_.miscItemButton) {
        ctl("Command100").setVisible(true);
        focus("txtprice");
    }
    focus("Text1");
}

void OrderScreenForm::cmdnotax_Click() {
    if (ctl("txtprice").Text().empty()) {
        ui::MsgBox("Add some value in price box", ui::vbOKOnly);
        return;
    }
    double kept = currenttax;
    currenttax = 0;
    txtprice_KeyPress(enterKey);
    ctl("lbltotholder").setCaption(ctl("lbltotamountleft").Caption());
    currenttax = kept;
}

// "Clear": the entry boxes only; the order stays.
void OrderScreenForm::Command12_Click() {
    ctl("txtitemname").setText("");
    ctl("txtprice").setText("");
    ctl("txtamounttend").setText("");
}

// "Delete Item".
void OrderScreenForm::Command39_Click() {
    if (!lines.deleteSelectedLine() || !entry_.countDeletes) return;
    ui::Control& deleted = ctl("Label52");
    deleted.setCaption(pos::plainNumber(pos::leadingNumber(deleted.Caption()) + 1));
}

void OrderScreenForm::txtdiscount_LostFocus() {
    ui::Control& box = ctl("txtdiscount");
    if (keypad.targetText().empty() && box.Text().empty()) box.setText("0");
}

void OrderScreenForm::AddOrderLine(double price, const std::string& name, order::LineKind kind) {
    pricetext = order::formatPriceDigits(price);
    std::optional<double> amount;
    if (pos::isNumber(pricetext)) amount = pos::toNumber(pricetext);
    addOrderLineAt(amount, name, kind);
}

// The add-line steps once the amount is known; an amount that is no number
// adds nothing.
void OrderScreenForm::addOrderLineAt(std::optional<double> amount, const std::string& name,
                                     order::LineKind kind) {
    btnadd_Click();
    if (amount) lines.addLine(*amount, name, currenttax, kind);
    rateStep();
}

// A button that runs another's Click handler.
void OrderScreenForm::runClick(const char* button) {
    if (const Handler* h = handler(button, Event::Click)) {
        ui::EventArgs args;
        (*h)(args);
    }
}

// The amount is money as typed ("5" is five units), so it is not read as
// cents. A discount never takes the amount due below zero: the order could
// not be paid then.
OrderScreen::Discount OrderScreenForm::addDiscountLine(const std::string& amount, const std::string& reason) {
    const std::string typed = pos::trim(amount);
    if (!pos::isAmount(typed) || typed.find_first_of("+-") != std::string::npos) return Discount::NotAnAmount;
    const double price = -pos::roundCents(pos::toNumber(typed));
    const std::optional<std::string> due = lines.dueWithLine(price, currenttax);
    if (!due) return Discount::NotAnAmount;
    if (pos::toNumber(*due) < 0) return Discount::BelowZero;
    return lines.addDiscountLine(price, reason, currenttax) ? Discount::Added : Discount::NotAnAmount;
}

void OrderScreenForm::lbltotholder_Change() {
    const std::string total = ctl("lbltotholder").Caption();
    ctl("Label47").setCaption(pos::isNumber(total) ? pos::moneyText(pos::toNumber(total) * 1.18) : "");
}

// --- Open orders -------------------------------------------------------------

std::vector<pos::ParkedLine> OrderScreenForm::parkableLines() {
    ui::Control& names = ctl("List1");
    ui::Control& prices = ctl("List3");
    ui::Control& discounts = ctl("lstdiscount");
    ui::Control& rates = ctl("lsttaxholder");
    std::vector<pos::ParkedLine> parked;
    auto row = [](ui::Control& list, int r) { return r < list.ListCount() ? list.List(r) : std::string(); };
    // A line of no name parks too: its price is in the amount due parked.
    for (int r = 0; r < names.ListCount(); ++r)
        parked.push_back({names.List(r), row(prices, r), row(discounts, r), row(rates, r)});
    return parked;
}

// Each line is added as the recall adds one: a price still typed goes first
// as a line of its own (the Add press), then the parked line at its parked
// price, discount and rate. What the parked tax differs from the lines'
// taxes (a table parked by the previous version) goes on the order last.
bool OrderScreenForm::addParkedLines(const std::vector<pos::ParkedLine>& parked, const std::string& tax) {
    const order::OrderLines::Snapshot before = lines.snapshot();
    const order::OrderLines::ReceiptHold hold(lines);
    double linesTax = 0;
    for (const pos::ParkedLine& line : parked) {
        bool added = false;
        step([&] { btnadd_Click(); });
        const double taxBefore = taxholder;
        step([&] {
            if (!pos::isNumber(line.price)) return;
            added = lines.addParkedLine(pos::toNumber(line.price), line.name,
                                        pos::numberOrZero(line.discount), pos::numberOrZero(line.rate));
        });
        if (!added) {
            lines.restore(before);
            return false;
        }
        linesTax += taxholder - taxBefore;
    }
    const double difference = pos::roundCents(pos::numberOrZero(tax) - linesTax);
    if (difference != 0 && !lines.addParkedTax(difference)) {
        lines.restore(before);
        return false;
    }
    beforeRecall_ = before;
    return true;
}

void OrderScreenForm::takeBackParkedLines() {
    if (beforeRecall_) lines.restore(*beforeRecall_);
    beforeRecall_.reset();
}
