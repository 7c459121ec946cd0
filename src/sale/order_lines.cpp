/*
 * Keeps the lines of an order on a screen. Four parallel list controls hold each line's name,
 * price, rate and discount, with the line kind in the name list's ItemData. The receipt box, the
 * sale record, the running tax and the Misc counter are shared with the screen. Every add works
 * out all figures first, refuses the line if staysWithinBound fails, then writes row, record part,
 * receipt line, tax, due and total. ReceiptHold batches receipt appends in memory; snapshot and
 * restore copy the whole state, and deleting a line rebuilds receipt and record from the lists.
 */
#include "sale/order_lines.h"

#include "common/errors.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "sale/order_text.h"
#include "sale/pricing.h"
#include "ui/msgbox.h"
#include "ui/steps.h"

#include <array>
#include <climits>
#include <optional>
#include <tuple>
#include <vector>

namespace order {

namespace {

// The four parallel lists of the order.
constexpr std::array<const char*, 4> orderLists = {"List1", "List3", "lsttaxholder", "lstdiscount"};

// Runs fn on the control when the screen has it.
template <class F> void ifPresent(ui::Form& screen, const char* name, F&& fn) {
    if (screen.hasControl(name)) fn(screen.ctl(name));
}

// Names the screen lacks are skipped, so one call serves screens with different button sets.
void enable(ui::Form& screen, std::initializer_list<const char*> names, bool on) {
    for (const char* name : names)
        ifPresent(screen, name, [&](ui::Control& b) { b.setEnabled(on); });
}

// The rate of a row as its plain number, or the row as it stands when it
// holds none.
std::string plainRate(const std::string& text) {
    // Rows read back from the lists pass through this, so their rate text matches the
    // pos::plainNumber form that newly placed rows carry.
    return pos::isNumber(text) ? pos::plainNumber(pos::toNumber(text)) : text;
}

} // namespace

// Only references are kept, so the screen and the three variables must outlive this object, and
// every change made here lands in them directly.
OrderLines::OrderLines(ui::Form& screen, double& taxholder, std::string& stufftowritetofile, int& misccounter)
    : screen_(screen), taxholder_(taxholder), stuff_(stufftowritetofile), misccounter_(misccounter) {}

// The price is taken from the display Text1, not the price box. The line is refused without any
// change when the display is empty or "0" (which also blanks the price box), is not an amount,
// when the due caption holds something other than a number, or when the discount gives no
// fraction.
bool OrderLines::addTypedItem(double rate) {
    ui::Control& priceBox = c("txtprice");
    ui::Control& display = c("Text1");
    ui::Control& nameBox = c("txtitemname");
    ui::Control& due = c("lbltotamountleft");
    ui::Control& holder = c("txtdicountholder");

    const std::string shown = display.Text();
    if (shown.empty() || shown == "0") {
        priceBox.setText("");
        return false;
    }
    if (!pos::isAmount(shown)) return false;
    // An empty due caption is allowed, because totalsWith counts it as zero.
    if (!due.Caption().empty() && !pos::isNumber(due.Caption())) return false;
    const double percent = discountPercent(c("txtdiscount").Text());
    const std::optional<double> fraction = discountFraction(percent);
    if (!fraction) return false;

    // The display shows its own text again once it is the price box's.
    priceBox.setText(shown);
    std::string priceText = priceBox.Text();
    if (!pos::isNumber(priceText)) return false;

    // Every figure first, so that nothing is half added.
    double off = 0, price = 0, tax = 0;
    std::string holderText, dueText;
    try {
        double undiscounted = pos::toNumber(priceText);
        if (percent != 0) {
            // Example: a fraction of 0.1 on 20 typed gives off 2 and a line of 18.00, and a holder
            // of "3.00" becomes "5.00".
            off = *fraction * undiscounted;
            holderText = pos::moneyText(off + pos::leadingNumber(holder.Text()));
        }
        // The line's price in the lists and the sale record, two decimals
        // as the receipt shows it ("12.5" typed is 12.50).
        priceText = pos::moneyText(undiscounted - off);
        price = pos::toNumber(priceText);
        std::tie(tax, dueText) = totalsWith(price, rate);
    } catch (const pos::RuntimeError&) {
        return false;
    }
    // The holder text checked is the one this line would leave, so a discount can refuse the line
    // before anything is written.
    if (!staysWithinBound(tax, dueText, percent != 0 ? holderText : holder.Text())) return false;

    std::string name = nameBox.Text();
    if (name.empty()) name = "Misc";
    // Any name beginning with Misc is renumbered from the shared counter: with the counter at 2,
    // "Misc" becomes "Misc 3"; at INT_MAX the counter stops and the number repeats.
    if (name.starts_with("Misc")) {
        if (misccounter_ < INT_MAX) ++misccounter_;
        name = "Misc " + std::to_string(misccounter_);
    }
    nameBox.setText(name);
    // Read back, so the rest of the method uses the name as the box holds it.
    name = nameBox.Text();

    if (percent != 0) {
        holder.setText(holderText);
        priceBox.setText(priceText);
    }
    if (due.Caption().empty()) due.setCaption("0.00");
    taxholder_ = tax;
    due.setCaption(dueText);
    // "Total:" in Label4 is what showAmountDue and showTotalLabel look for before they enable the
    // pay and add buttons.
    c("Label4").setCaption("Total:");
    appendReceipt(receiptLine(name, pos::moneyText(price)));
    placeRow({name, priceText, pos::plainNumber(rate), pos::moneyText(off)});
    stuff_ += itemPart(name, priceText);
    c("lbltotholder").setCaption(due.Caption());

    // The amount tendered is cleared too, since the new line changes what is due.
    priceBox.setText("");
    display.setText("");
    nameBox.setText("");
    c("txtamounttend").setText("");
    return true;
}

// Works out the figures for a line at a price and rate with the current discount applied, changing
// nothing on the screen. An unusable discount is raised through pos::invalidProcedureCall, and the
// callers wrap the call in a catch of pos::RuntimeError.
OrderLines::LineFigures OrderLines::lineFigures(double price, double rate) {
    const double percent = discountPercent(c("txtdiscount").Text());
    const std::optional<double> fraction = discountFraction(percent);
    if (!fraction) pos::invalidProcedureCall();
    LineFigures f;
    f.linePrice = pos::roundCents(price);
    if (percent != 0) {
        f.discounted = true;
        // The discount is taken from the price rounded to cents, and the rest is rounded again:
        // 9.999 with a fraction of 0.15 gives off 1.5 and a line price of 8.50.
        f.off = *fraction * pos::roundCents(price);
        f.holderText = pos::moneyText(f.off + pos::leadingNumber(c("txtdicountholder").Text()));
        f.linePrice = pos::roundCents(price - f.off);
    }
    f.lineText = pos::moneyText(f.linePrice);
    std::tie(f.tax, f.dueText) = totalsWith(f.linePrice, rate);
    return f;
}

// Previews the due caption a line would produce, without writing anything; returns std::nullopt
// when the caption is not a number or the figures fail.
std::optional<std::string> OrderLines::dueWithLine(double price, double rate) {
    const std::string shown = c("lbltotamountleft").Caption();
    if (!shown.empty() && !pos::isNumber(shown)) return std::nullopt;
    try {
        return lineFigures(price, rate).dueText;
    } catch (const pos::RuntimeError&) {
        return std::nullopt;
    }
}

// The list and the receipt get the full name; the sale record gets only its first
// receiptNameColumns characters.
bool OrderLines::addLine(double price, const std::string& name, double rate, LineKind kind) {
    // An item's name goes into the sale record as the receipt shows it.
    return addShownLine(price, name, pos::firstCharacters(name, receiptNameColumns), rate, kind);
}

bool OrderLines::addDiscountLine(double price, const std::string& reason, double rate) {
    return addShownLine(price, reason, reason, rate, LineKind::Discount);
}

// A line of zero price goes on the receipt without an amount, and a Cashier line marks its record
// part through itemPart's third argument.
bool OrderLines::addShownLine(double price, const std::string& name, const std::string& recorded, double rate,
                              LineKind kind) {
    ui::Control& due = c("lbltotamountleft");
    if (!due.Caption().empty() && !pos::isNumber(due.Caption())) return false;

    LineFigures f;
    try {
        f = lineFigures(price, rate);
    } catch (const pos::RuntimeError&) {
        return false;
    }
    if (!staysWithinBound(f)) return false;

    if (f.discounted) c("txtdicountholder").setText(f.holderText);
    placeRow({name, f.lineText, pos::plainNumber(rate), pos::moneyText(f.off), kind});
    // The record takes pos::plainNumber of the line price, while the list shows its two-decimal
    // text.
    stuff_ += itemPart(recorded, pos::plainNumber(f.linePrice), kind == LineKind::Cashier);
    appendReceipt(cutReceiptLine(name, price == 0 ? "" : f.lineText));
    taxholder_ = f.tax;
    due.setCaption(f.dueText);
    c("lbltotholder").setCaption(due.Caption());
    return true;
}

// The record part keeps priceText as given, while the list and the receipt show the discounted
// two-decimal price; a line of "0.00" prints with no amount.
bool OrderLines::addPickedLine(const std::string& name, const std::string& priceText, double rate) {
    ui::Control& due = c("lbltotamountleft");
    if (!pos::isNumber(priceText)) return false;
    if (!due.Caption().empty() && !pos::isNumber(due.Caption())) return false;

    LineFigures f;
    try {
        f = lineFigures(pos::roundCents(pos::toNumber(priceText)), rate);
    } catch (const pos::RuntimeError&) {
        return false;
    }
    if (!staysWithinBound(f)) return false;

    if (f.discounted) c("txtdicountholder").setText(f.holderText);
    placeRow({name, f.lineText, pos::plainNumber(rate), pos::moneyText(f.off)});
    stuff_ += itemPart(name, priceText);
    appendReceipt(receiptLine(name, f.lineText == "0.00" ? "" : f.lineText));
    taxholder_ = f.tax;
    due.setCaption(f.dueText);
    c("lbltotholder").setCaption(due.Caption());
    return true;
}

// No discount is worked out here: the given discount only fills the discount column, and the bound
// is checked against the holder as it stands.
bool OrderLines::addParkedLine(double price, const std::string& name, double discount, double rate) {
    ui::Control& due = c("lbltotamountleft");
    if (!due.Caption().empty() && !pos::isNumber(due.Caption())) return false;
    const std::string priceText = pos::moneyText(price);
    const double linePrice = pos::roundCents(price);
    double tax = 0;
    std::string dueText;
    try {
        std::tie(tax, dueText) = totalsWith(linePrice, rate);
    } catch (const pos::RuntimeError&) {
        return false;
    }
    if (!staysWithinBound(tax, dueText, c("txtdicountholder").Text())) return false;
    placeRow({name, priceText, pos::plainNumber(rate), pos::moneyText(discount), LineKind::Parked});
    stuff_ += itemPart(pos::firstCharacters(name, receiptNameColumns), pos::plainNumber(linePrice));
    appendReceipt(cutReceiptLine(name, linePrice == 0 ? "" : priceText));
    taxholder_ = tax;
    due.setCaption(dueText);
    c("lbltotholder").setCaption(due.Caption());
    return true;
}

// Adds a tax difference to both the running tax and the amount due; unlike the add methods, it
// needs a due caption that is already a number.
bool OrderLines::addParkedTax(double difference) {
    ui::Control& due = c("lbltotamountleft");
    if (!pos::isNumber(due.Caption())) return false;
    double tax = 0;
    std::string dueText;
    try {
        tax = pos::roundCents(taxholder_ + difference);
        dueText = pos::moneyText(pos::toNumber(due.Caption()) + difference);
    } catch (const pos::RuntimeError&) {
        return false;
    }
    if (!staysWithinBound(tax, dueText, c("txtdicountholder").Text())) return false;
    taxholder_ = tax;
    due.setCaption(dueText);
    c("lbltotholder").setCaption(due.Caption());
    return true;
}

// An empty due caption counts as zero. Example: due 10.00, price 5 and a line tax of 0.40 give
// "15.40" and a running tax 0.40 higher.
std::pair<double, std::string> OrderLines::totalsWith(double price, double rate) {
    const std::string shown = c("lbltotamountleft").Caption();
    const double dueBefore = shown.empty() ? 0 : pos::toNumber(shown);
    const double lineTax = pos::lineTax(price, rate);
    return {pos::roundCents(taxholder_ + lineTax), pos::moneyText(dueBefore + price + lineTax)};
}

// The tax, the new due, the due plus what partsTaken finds in the record, and the leading number
// of the held discount must each pass pos::withinLargestAmount; any miss shows the refusal once
// and returns false.
bool OrderLines::staysWithinBound(double tax, const std::string& dueText, const std::string& discountHeld,
                                  const char* refusal) {
    const double due = pos::toNumber(dueText);
    const bool within = pos::withinLargestAmount(tax) && pos::withinLargestAmount(due) &&
                        pos::withinLargestAmount(due + partsTakenNow()) &&
                        pos::withinLargestAmount(pos::leadingNumber(discountHeld));
    if (!within) ui::MsgBox(refusal, ui::vbOKOnly);
    return within;
}

// Inside a ReceiptHold, the count frozen when the hold began is used, so record changes within the
// batch do not move it.
double OrderLines::partsTakenNow() const {
    return heldPartsTaken_ ? *heldPartsTaken_ : partsTaken(stuff_);
}

bool OrderLines::staysWithinBound(const LineFigures& f) {
    return staysWithinBound(f.tax, f.dueText, f.discounted ? f.holderText : c("txtdicountholder").Text());
}

// With a row selected, the new row goes right after it: all four lists are cleared and rebuilt, so
// with row 1 of four selected the new row lands at index 2. With none selected it is appended.
void OrderLines::placeRow(const Row& row) {
    const int selected = c("List1").ListIndex();
    if (selected < 0) return appendRow(row);

    const std::vector<Row> before = rows();
    clearRows();
    for (int r = 0; r < int(before.size()); ++r) {
        appendRow(before[size_t(r)]);
        if (r == selected) appendRow(row);
    }
}

// The row count follows List1; the other three lists are read at the same index.
std::vector<OrderLines::Row> OrderLines::rows() {
    ui::Control& names = c("List1");
    ui::Control& prices = c("List3");
    ui::Control& rates = c("lsttaxholder");
    ui::Control& discounts = c("lstdiscount");
    std::vector<Row> all;
    for (int r = 0; r < names.ListCount(); ++r)
        all.push_back({names.List(r), prices.List(r), plainRate(rates.List(r)), discounts.List(r),
                       LineKind(names.ItemData(r))});
    return all;
}

void OrderLines::appendRow(const Row& row) {
    ui::Control& names = c("List1");
    names.AddItem(row.name);
    // NewIndex is the index AddItem just used, so the kind lands on the new entry even where that
    // entry is not the last.
    names.setItemData(names.NewIndex(), long(row.kind));
    c("List3").AddItem(row.price);
    c("lsttaxholder").AddItem(row.rate);
    c("lstdiscount").AddItem(row.discount);
}

void OrderLines::clearRows() {
    for (const char* list : orderLists)
        c(list).Clear();
}

OrderLines::Snapshot OrderLines::snapshot() {
    Snapshot saved{rows(),
                   {},
                   receiptText(),
                   stuff_,
                   c("lbltotamountleft").Caption(),
                   c("lbltotholder").Caption(),
                   c("txtdicountholder").Text(),
                   taxholder_,
                   misccounter_};
    // The selections of all four lists are stored, so a restore brings back the highlighted line.
    for (size_t i = 0; i < orderLists.size(); ++i)
        saved.selected[i] = c(orderLists[i]).ListIndex();
    return saved;
}

void OrderLines::restore(const Snapshot& saved) {
    // Any hold is dropped first, so the saved receipt goes straight into the box and partsTaken
    // reads the restored record.
    heldReceipt_.reset();
    heldPartsTaken_.reset();
    clearRows();
    for (const Row& row : saved.rows)
        appendRow(row);
    for (size_t i = 0; i < orderLists.size(); ++i)
        if (saved.selected[i] >= 0) c(orderLists[i]).setListIndex(saved.selected[i]);
    c("txtreceipt").setText(saved.receipt);
    stuff_ = saved.stuff;
    taxholder_ = saved.taxholder;
    misccounter_ = saved.misccounter;
    c("txtdicountholder").setText(saved.discountHeld);
    c("lbltotholder").setCaption(saved.total);
    c("lbltotamountleft").setCaption(saved.due);
}

// While a hold is open, the text collects in memory and the box is written once, on release.
void OrderLines::appendReceipt(const std::string& text) {
    if (heldReceipt_) {
        *heldReceipt_ += text;
        return;
    }
    ui::Control& receipt = c("txtreceipt");
    receipt.setText(receipt.Text() + text);
}

std::string OrderLines::receiptText() {
    return heldReceipt_ ? *heldReceipt_ : c("txtreceipt").Text();
}

void OrderLines::releaseReceipt() {
    if (!heldReceipt_) return;
    // The hold is cleared before the box is set, so anything that reads or appends to the receipt
    // while the box changes works on the box itself.
    const std::string text = std::move(*heldReceipt_);
    heldReceipt_.reset();
    c("txtreceipt").setText(text);
}

// Only the outermost hold copies the receipt text and freezes partsTaken; a nested hold finds
// heldReceipt_ set and does nothing, so only the outer one releases.
OrderLines::ReceiptHold::ReceiptHold(OrderLines& lines) : lines_(lines), outer_(!lines.heldReceipt_) {
    if (!outer_) return;
    lines_.heldReceipt_ = lines_.c("txtreceipt").Text();
    lines_.heldPartsTaken_ = partsTaken(lines_.stuff_);
}

OrderLines::ReceiptHold::~ReceiptHold() {
    if (!outer_) return;
    lines_.heldPartsTaken_.reset();
    // A throw escaping a destructor would end the program, so a failure while writing the box is
    // swallowed here.
    try {
        lines_.releaseReceipt();
    } catch (const pos::RuntimeError&) {
        // A failing Change handler of the receipt box is that box's concern.
    }
}

// Reverses the selected line: its price and tax come off the due and the total, and its discount
// comes off the holder. Example: due 20.00 with a 5.00 line taxed 0.40 leaves "14.60". Refused
// with a message when nothing is selected, and silently when a figure is not a number or the
// result leaves the bound.
bool OrderLines::deleteSelectedLine() {
    ui::Control& names = c("List1");
    ui::Control& prices = c("List3");
    ui::Control& rates = c("lsttaxholder");
    ui::Control& discounts = c("lstdiscount");
    ui::Control& due = c("lbltotamountleft");
    ui::Control& total = c("lbltotholder");
    ui::Control& holder = c("txtdicountholder");

    // The four lists are parallel: the row selected in the names is the line.
    int row = names.ListIndex();
    if (row < 0) {
        ui::MsgBox("Select item from list to delete", ui::vbOKOnly);
        return false;
    }
    const std::string priceText = prices.List(row);
    const std::string rateText = rates.List(row);
    if (!pos::isNumber(priceText) || !pos::isNumber(rateText) || !pos::isNumber(due.Caption())) return false;

    std::string holderText, totalText, dueText;
    double tax = 0;
    try {
        double price = pos::toNumber(priceText);
        double lineTax = pos::lineTax(price, pos::toNumber(rateText));
        holderText =
            pos::moneyText(pos::leadingNumber(holder.Text()) - pos::leadingNumber(discounts.List(row)));
        // A screen that has not totalled an order yet has no total to reduce.
        totalText = total.Caption();
        if (pos::isNumber(totalText)) totalText = pos::moneyText(pos::toNumber(totalText) - price - lineTax);
        dueText = pos::moneyText(pos::toNumber(due.Caption()) - price - lineTax);
        tax = pos::roundCents(taxholder_ - lineTax);
    } catch (const pos::RuntimeError&) {
        return false;
    }
    // Taking a credit off can take the order beyond the bound as surely as
    // ringing a line can.
    if (!staysWithinBound(tax, dueText, holderText, deleteBeyondBoundMessage)) return false;

    holder.setText(holderText);
    total.setCaption(totalText);
    due.setCaption(dueText);
    names.RemoveItem(row);
    taxholder_ = tax;
    for (ui::Control* list : {&prices, &rates, &discounts})
        if (row < list->ListCount()) list->RemoveItem(row);
    rebuildTexts();
    // When no line stays selected, the focus goes back to the price box for the next entry.
    if (names.ListIndex() < 0) ui::step([&] { c("txtprice").SetFocus(); });
    return true;
}

// Regenerates the receipt and the sale record from the lists, so they match after a deletion. The
// held receipt is released first, so the partial tender lines are read from the full box text;
// those tender parts and lines follow the items.
void OrderLines::rebuildTexts() {
    releaseReceipt();
    ui::Control& names = c("List1");
    ui::Control& prices = c("List3");
    ui::Control& receipt = c("txtreceipt");

    std::string saleText, receiptText;
    for (int r = 0; r < names.ListCount(); ++r) {
        const std::string& name = names.List(r);
        const std::string& price = prices.List(r);
        const LineKind kind = LineKind(names.ItemData(r));
        // A zero price shows no amount on the receipt, as when the line was added.
        const std::string amount = pos::isNumber(price) && pos::toNumber(price) == 0 ? "" : price;
        saleText += itemPart(name, price, kind == LineKind::Cashier);
        receiptText += kind == LineKind::Discount || kind == LineKind::Parked ? cutReceiptLine(name, amount)
                                                                              : receiptLine(name, amount);
    }
    for (const std::string& tender : partialTenderParts(stuff_))
        saleText += tender;
    for (const std::string& line : partialTenderLines(receipt.Text()))
        receiptText += line;
    receipt.setText(receiptText);
    stuff_ = saleText;
}

void OrderLines::list1Clicked() {
    int row = c("List1").ListIndex();
    if (row < 0) return;
    // The clicked row is mirrored into the other lists, so they all point at the same line.
    for (const char* list : {"List3", "lstdiscount", "lsttaxholder"})
        ui::step([&] { c(list).setListIndex(row); });
}

void OrderLines::list3Clicked() {
    int row = c("List3").ListIndex();
    if (row < 0) return;
    // A click in the prices is mirrored into the names and the rates.
    for (const char* list : {"List1", "lsttaxholder"})
        ui::step([&] { c(list).setListIndex(row); });
}

// Rewrites a numeric due to two decimals, then sets the pay buttons: off while nothing is owed,
// and on only when something is owed and Label4 reads "Total:". Command36 is enabled exactly when
// the due reads "0.00".
void showAmountDue(ui::Form& screen) {
    ui::Control& due = screen.ctl("lbltotamountleft");
    if (pos::isNumber(due.Caption())) due.setCaption(pos::moneyText(pos::toNumber(due.Caption())));
    const std::string amount = due.Caption();
    // Nothing to pay while the amount due is not above zero (an order whose
    // discounts outweigh its items included).
    const bool owing = pos::isNumber(amount) && pos::toNumber(amount) > 0;
    if (!owing) enable(screen, {"cmdcash", "cmdcredit", "Command115"}, false);
    if (owing && screen.ctl("Label4").Caption() == "Total:")
        enable(screen, {"cmdcash", "cmdcredit", "Command115"}, true);
    enable(screen, {"Command36"}, amount == "0.00");
}

// Any other word in Label4 leaves the buttons as they are.
void showTotalLabel(ui::Form& screen) {
    const std::string word = screen.ctl("Label4").Caption();
    if (word == "Change") enable(screen, {"cmdcash", "cmdcredit", "btnadd", "Command115", "btnadd2"}, false);
    if (word == "Total:") enable(screen, {"btnadd", "btnadd2"}, true);
}

// Text that is not a number is left as typed.
void showTwoDecimals(ui::Control& box) {
    if (pos::isNumber(box.Text())) box.setText(pos::moneyText(pos::toNumber(box.Text())));
}

} // namespace order
