#include "sale/payment.h"

#include "common/dates.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/open_order_files.h"
#include "common/shared_state.h"
#include "common/strings.h"
#include "sale/order_text.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <cmath>

namespace order {

namespace {

const char* const journalPath = pos::journalFile;
const char* const notSavedMessage = "The sale could not be saved. Please try again.";

// Amounts are compared in whole cents, as the cashier reads them.
double cents(double amount) {
    return pos::roundCents(amount);
}

} // namespace

double tenderBoxAmount(std::string_view box) {
    return pos::leadingNumber(pos::centsRuleText(std::string(box)));
}

bool tenderCoversDue(std::string_view tenderBox, std::string_view due) {
    if (tenderBox.empty()) return true;
    return cents(tenderBoxAmount(tenderBox)) >= cents(pos::leadingNumber(due));
}

PressLines pressLines(const PressInputs& in) {
    const double percent = pos::leadingNumber(in.gratuitypercent);
    if (percent == 0) return {};
    if (!in.tenderCovers) return {PressLines::Nothing, 0, ""};
    // The percentage of the total is the gratuity in cents; it is rounded as
    // the figure reads (25.55 at 18 is 459.9, so 460), halves away from zero.
    double share = pos::leadingNumber(in.total) * percent;
    if (const std::string shown = pos::plainNumber(share); pos::isNumber(shown)) share = pos::toNumber(shown);
    const double gratuityCents = std::round(share);
    if (gratuityCents == 0) return {};
    // The block already carries the cashier (and the order type).
    if (in.gratuityAdded) return {PressLines::Nothing, 0, ""};
    // Under the threshold the sale still carries its cashier and order type.
    if (!(cents(pos::leadingNumber(in.due)) > cents(pos::leadingNumber(in.gratuityover)))) return {};
    return {PressLines::Gratuity, gratuityCents / 100, in.gratuitypercent + "% Gratuity"};
}

TenderKind tenderKind(bool credit, std::string_view display, std::string_view due) {
    if (display.empty()) return TenderKind::Exact;
    const double amount = cents(pos::leadingNumber(display));
    const double owed = cents(pos::leadingNumber(due));
    if (amount < owed) return TenderKind::Partial;
    if (credit || amount == owed) return TenderKind::Exact;
    return TenderKind::AsTendered;
}

std::string receiptHeader(const ReceiptTexts& texts, const pos::DateTime& now, bool slashBeforeDate) {
    std::string header = texts.bussname + "\r\n" + texts.bussaddress + "\r\n" + texts.citystatezipcode +
                         "\r\n" + texts.phoneline + "\r\n";
    if (slashBeforeDate) header += "/";
    header += pos::shortDate(now) + "/" + pos::receiptTime(now) + "\r\n";
    header += "Receipt # " + pos::orderNumber(now) + "\r\n\r\n";
    return header;
}

std::string receiptFooter(const ReceiptTexts& texts) {
    const auto& t = texts.thankyoumsg;
    return "\r\n\r\n" + t[1] + "\r\n" + t[2] + "\r\n" + t[3] + "\r\n" + t[4] + t[5] + "\r\n" + t[6] + "\r\n" +
           t[7] + "\r\n" + t[8];
}

TenderStep::TenderStep(ui::Form& screen, double& taxholder, std::string& stufftowritetofile,
                       OrderPayment& order, const PaymentRules& rules)
    : screen_(screen), taxholder_(taxholder), stuff_(stufftowritetofile), order_(order), rules_(rules) {}

Tender TenderStep::enter(const ReceiptTexts& texts) {
    ui::Control& box = c("txtamounttend");
    ui::Control& display = c("Text4");
    const std::string boxBefore = box.Text();
    const std::string displayBefore = display.Text();
    auto leaveAsItWas = [&] {
        box.setText(boxBefore);
        display.setText(displayBefore);
    };

    // An order without lines has nothing to pay, and a paid one is never
    // paid (or recorded) a second time.
    const bool nothingToPay = order_.recorded || c("List1").ListCount() == 0;
    const std::string type = takeMarkers(!nothingToPay);
    if (nothingToPay) return Tender::Refused;
    // The typed tender: one beyond the largest amount is refused as letters are.
    if (!displayBefore.empty() && !pos::isAmount(displayBefore)) {
        leaveAsItWas();
        return Tender::Refused;
    }

    double tendered = 0, due = 0;
    try {
        tendered = cents(pos::toNumber(box.Text()));
        due = cents(pos::toNumber(c("lbltotamountleft").Caption()));
    } catch (const pos::RuntimeError&) {
        leaveAsItWas();
        return Tender::Refused;
    }
    // An order whose discounts outweigh its items is not settled by paying.
    if (due < 0) {
        leaveAsItWas();
        return Tender::Refused;
    }
    if (tendered < due) {
        takePart(type, tendered, due);
        return Tender::Partial;
    }
    Tender done = complete(type, tendered, due, texts);
    if (done == Tender::NotSaved) {
        leaveAsItWas();
        // A parking tells the cashier itself that the order is not on the
        // table; one message says what failed.
        if (pos::shared().addedtotable != -1) ui::MsgBox(notSavedMessage, ui::vbOKOnly);
    }
    return done;
}

std::string TenderStep::takeMarkers(bool fillBox) {
    ui::Control& box = c("txtamounttend");
    ui::Control& cash = c("cmdcash");
    ui::Control& credit = c("cmdcredit");
    const std::string due = c("lbltotamountleft").Caption();
    std::string type = "Cash";
    if (fillBox) box.setText(c("Text4").Text());
    if (cash.Caption() == "Cash+") {
        if (fillBox) box.setText(due);
        cash.setCaption("Cash");
    }
    if (cash.Caption() == "Cash-") cash.setCaption("Cash");
    if (credit.Caption() == "Credit+") {
        if (fillBox) box.setText(due);
        type = "Credit";
        credit.setCaption("Credit");
    }
    if (credit.Caption() == "Credit-") {
        type = "Credit";
        credit.setCaption("Credit");
    }
    return type;
}

void TenderStep::takePart(const std::string& type, double tendered, double due) {
    c("lbltotamountleft").setCaption(pos::plainNumber(cents(due - tendered)));
    ui::Control& receipt = c("txtreceipt");
    receipt.setText(receipt.Text() + "\r\n" + type + "\t\t\t" + pos::plainNumber(tendered));
    stuff_ += partialTenderPart(type, tendered);
    resetEntryBoxes();
}

Tender TenderStep::complete(const std::string& type, double tendered, double due, const ReceiptTexts& texts) {
    const pos::DateTime now = ui::rt().clock().now();
    // The order total: what is due now and what the part payments took.
    // (The total label follows the amount due as lines are added, also
    // after a part payment.)
    const double total = cents(due + partsTaken(stuff_));
    const double change = cents(tendered - due);

    // The record first: the sale is shown paid only once it is on the disk.
    const pos::SharedState& g = pos::shared();
    const bool toSlot = !rules_.ownJournal && !g.todayfilepath.isJournal();
    SaleClose close{type, due, total, taxholder_, change, g.ticketnumber, toSlot ? g.parkingfield : ""};
    const std::string fields = stuff_ + saleRecordTail(close, rules_.record);
    const std::string journal = rules_.ownJournal ? journalPath : g.todayfilepath.path();
    // The order number the screen holds goes on in a journal that exists; a
    // journal this sale starts takes a fresh one.
    std::string number = pos::orderNumber(now);
    bool numberIsNew = true;
    if (!rules_.ownJournal && !c("lblordernumber").Caption().empty() && pos::fileExists(journal)) {
        number = c("lblordernumber").Caption();
        numberIsNew = false;
    }
    try {
        pos::appendLine(journal, saleRecordLine(pos::shortDate(now), number, fields));
    } catch (const pos::RuntimeError&) {
        return Tender::NotSaved;
    }
    order_.recorded = true;
    order_.gratuityAdded = false;

    ui::Control& receipt = c("txtreceipt");
    ui::Control& discount = c("txtdicountholder");
    std::string body = receipt.Text();
    body += "\r\n" + receiptLine(type, pos::moneyText(tendered));
    if (pos::leadingNumber(discount.Text()) != 0) body += "\r\n" + receiptLine("Discount:", discount.Text());
    body += receiptLine("Total:", pos::moneyText(total));
    body += receiptLine("Tax:", pos::moneyText(taxholder_));
    receipt.setText(body);
    stuff_ = fields;
    c("Label4").setCaption("Change");
    c("lbltotamountleft").setCaption(pos::moneyText(change));
    receipt.setText(receipt.Text() + receiptLine("Change:", pos::moneyText(change)));
    for (const char* list : {"List1", "List3", "lsttaxholder", "lstdiscount"})
        c(list).Clear();
    for (const char* box : {"txtreceipt", "Text5", "txtreporttop"})
        c(box).setVisible(true);
    discount.setText("0");
    receipt.setText(receipt.Text() + receiptFooter(texts));
    c("txtreporttop").setText(receiptHeader(texts, now, rules_.slashBeforeDate));
    for (const char* print : {"Command7", "Command14", "Command15", "Command10", "Command109"})
        if (screen_.hasControl(print)) c(print).setVisible(true);
    c("Command39").setEnabled(false);
    // The receipt and the kitchen ticket end with the number the record got.
    if (!rules_.ownJournal && numberIsNew) c("lblordernumber").setCaption(number);
    resetEntryBoxes();
    return Tender::Completed;
}

void TenderStep::resetEntryBoxes() {
    for (const char* box : {"txtprice", "Text1", "txtitemname", "txtamounttend"})
        c(box).setText("");
    c("txtdiscount").setText("0");
    c("txtqnt").setText("0");
}

void TenderStep::showChange() {
    ui::Control& due = c("lbltotamountleft");
    const std::string amount = pos::centsRuleText(c("txtamounttend").Text());
    if (!pos::isAmount(amount) || !pos::isNumber(due.Caption())) return;
    const double tendered = cents(pos::toNumber(amount));
    const double owed = cents(pos::toNumber(due.Caption()));
    if (tendered < owed) return;
    c("Label4").setCaption("Change");
    due.setCaption(pos::moneyText(tendered - owed));
}

} // namespace order
