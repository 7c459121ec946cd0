#pragma once
// The order in progress on an order screen, as every order screen keeps it:
// four parallel lists (List1 name, List3 price, lsttaxholder rate,
// lstdiscount discount amount), the receipt body txtreceipt, the sale-record
// text, and the totals taxholder, lbltotamountleft (amount due), lbltotholder
// (order total) and txtdicountholder (discount so far). The tax is the sum
// of the lines' taxes, each rounded to the cent (pos::lineTax), and the
// amount due the sum of their prices and taxes less the part payments: so
// adding, inserting and deleting lines in any order give the same figures,
// the figures a parking of the lines is read back against.
//
// The three order screens hold one OrderLines each over their own controls
// (found by name, so it serves every load of the screen) and their own
// variables, and call it with their own rules: which rate is in force, what
// to put back afterwards, and which buttons to press around it.
#include "ui/form.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace order {

// A cashier line keeps its leading "!" in the sale record; nothing else may
// carry one there. A discount's reason stands cut to the receipt's name
// column on every receipt of the order (cutReceiptLine), the one "Delete
// Item" rebuilds included, and whole in the list and the sale record. A
// line brought back from a parking may be an item or a discount (a parking
// does not tell them apart): its name stands cut on every receipt too.
enum class LineKind { Item, Cashier, Discount, Parked };

class OrderLines {
    struct Row {
        std::string name, price, rate, discount;
        LineKind kind = LineKind::Item;
    };

  public:
    OrderLines(ui::Form& screen, double& taxholder, std::string& stufftowritetofile, int& misccounter);

    // The add step of the price box (Enter or "p"): the item standing in the
    // entry boxes becomes one line taxed at `rate`. The price is the price
    // display (Text1) copied into the price box; the name that of the name
    // box, "Misc" and a running number when empty or beginning with "Misc";
    // the line discount box takes its percentage off. Afterwards the name
    // box, price box, price display and tender box are empty.
    // Nothing at all is added, and no Misc number taken, when the display
    // holds no price or no amount the till takes (pos::isAmount), the
    // amount due is no number, or the line would take the order beyond the
    // bound (beyondBoundMessage). Returns whether a line was added.
    bool addTypedItem(double rate);

    // One line of `name` at the amount `price` (already read as cents by the
    // caller) taxed at `rate`, without the entry boxes; the line discount
    // box applies as for a typed item. A line priced 0 shows no amount on the
    // receipt. The receipt and the sale record get the name cut to 20
    // characters, the list the whole name. Returns false, changing nothing,
    // when the amount due is no number or the line would take the order
    // beyond the bound.
    bool addLine(double price, const std::string& name, double rate, LineKind kind = LineKind::Item);
    // A discount line: as addLine, but the reason goes whole into the sale
    // record (it is the only account of why money came off); the receipt,
    // as for an item, gets its first 20 characters, parted from the amount.
    bool addDiscountLine(double price, const std::string& reason, double rate);
    // The amount due that addLine(price, ..., rate) would leave, as the
    // label would read it, or nothing when it could not add the line.
    std::optional<std::string> dueWithLine(double price, double rate);

    // One line picked from an item picker: `name` as its button shows it,
    // `price` the text of its price label, taxed at `rate`. The line
    // discount box applies; the lists and the receipt carry the whole name
    // and the discounted price (no amount on the receipt when that is
    // "0.00"), the sale record the name and the label's text as shown.
    // Returns false, changing nothing, when the price or the amount due is
    // no number, the discount is out of range or the line would take the
    // order beyond the bound.
    bool addPickedLine(const std::string& name, const std::string& price, double rate);

    // A line brought back from a parking slot: `price` is the price after
    // its discount and is not reduced again, `discount` is kept as the line's
    // discount amount, and the line discount box does not apply. Otherwise as
    // addLine. Returns false, changing nothing, when the amount due is no
    // number or the line would take the order beyond the bound.
    bool addParkedLine(double price, const std::string& name, double discount, double rate);
    // What a recalled table's tax differs from its lines' taxes (one parked
    // by the previous version, which rounded the order's tax as it grew): the
    // order's tax, amount due and total move by `difference`, no line added,
    // so that the order rings what the table's tile shows. Returns false,
    // changing nothing, when the amount due is no number or the order would
    // go beyond the bound.
    bool addParkedTax(double difference);

    // While one lives, the receipt lines added gather here and reach the
    // receipt box in one write when it ends: a recall of many lines copies
    // the receipt once, not once a line. Reading the order (snapshot) sees
    // them; restoring one drops them. No payment comes between the lines of
    // one hold, so the part payments taken are read from the sale-record
    // text once, at its start, not once a line.
    class ReceiptHold {
      public:
        explicit ReceiptHold(OrderLines& lines);
        ~ReceiptHold();
        ReceiptHold(const ReceiptHold&) = delete;
        ReceiptHold& operator=(const ReceiptHold&) = delete;

      private:
        OrderLines& lines_;
        bool outer_;
    };

    // "Delete Item": removes the line selected in List1 from the four lists
    // and the totals, and rebuilds the receipt and sale-record texts in list
    // order, keeping the partial tenders already taken after the lines, in
    // the order taken. The rebuilt texts take the names whole, as the list
    // holds them, but for the receipt lines of a discount and of a line
    // brought back from a parking, whose names are cut as their first build
    // cut them (LineKind). Without a selection it tells the cashier to
    // select a line; a line whose removal would take the order beyond the
    // bound (a credit) stays, and the cashier is told. Returns whether a
    // line was removed.
    bool deleteSelectedLine();

    // Clicks of the two shown lists: the same row becomes selected in all four.
    void list1Clicked();
    void list3Clicked();

    // The order as it stands: the four lists with their selected rows, the
    // receipt and sale-record texts, the totals and the Misc number. A
    // payment press whose sale could not be saved puts it back, so that the
    // retry adds its lines once.
    struct Snapshot {
        std::vector<Row> rows;
        std::array<int, 4> selected{};
        std::string receipt, stuff, due, total, discountHeld;
        double taxholder = 0;
        int misccounter = 0;
    };
    Snapshot snapshot();
    void restore(const Snapshot& saved);

    // The one bound of the order: no line is added that would take the
    // order's tax, amount due, total (the amount due and the part payments
    // taken) or discount total beyond 9,999,999.99 either way, whatever
    // rings it (keypad, menu buttons, pickers, discounts, a recall). A
    // parking of the order, its sale record and its receipt then hold only
    // figures the readers take back.
    static constexpr const char* beyondBoundMessage =
        "This line would take the order's total or tax beyond 9,999,999.99, so it was not added.";
    static constexpr const char* deleteBeyondBoundMessage =
        "Deleting this line would take the order's total or tax beyond 9,999,999.99, so it was not deleted.";

  private:
    ui::Control& c(const char* name) { return screen_.ctl(name); }
    // The order's tax and amount due once a line at `price` and `rate` is
    // added: the tax grown by the line's tax (pos::lineTax), the amount due
    // by the price and that tax. Throws when the amount due shown is not a
    // number.
    std::pair<double, std::string> totalsWith(double price, double rate);
    // The figures of a line added by addLine; throws as totalsWith.
    struct LineFigures {
        bool discounted = false; // a line discount percentage applies
        double off = 0, linePrice = 0, tax = 0;
        std::string holderText, lineText, dueText;
    };
    LineFigures lineFigures(double price, double rate);
    // Whether the order with these figures stays within the bound; when not
    // the cashier is told why (`refusal`).
    bool staysWithinBound(double tax, const std::string& dueText, const std::string& discountHeld,
                          const char* refusal = beyondBoundMessage);
    bool staysWithinBound(const LineFigures& f);
    // addLine with the name the sale record carries; the receipt shows the
    // name's first 20 characters.
    bool addShownLine(double price, const std::string& name, const std::string& recorded, double rate,
                      LineKind kind);
    // Appends the row, or inserts it after the row selected in List1; after
    // an insert no row is selected.
    void placeRow(const Row& row);
    // The rows of the four lists, in order.
    std::vector<Row> rows();
    void appendRow(const Row& row);
    void clearRows();
    void appendReceipt(const std::string& text);
    // The receipt text with the lines held back.
    std::string receiptText();
    // The held lines written to the receipt box; holding ends.
    void releaseReceipt();
    void rebuildTexts();

    ui::Form& screen_;
    double& taxholder_;
    std::string& stuff_;
    int& misccounter_;
    std::optional<std::string> heldReceipt_;
    // The part payments taken, while a ReceiptHold lives.
    std::optional<double> heldPartsTaken_;
    double partsTakenNow() const;
};

// Change handlers of the totals, the same on the three screens.
// lbltotamountleft: shows the amount with two decimals; the payment buttons
// can be pressed only while a positive amount is due under "Total:", "No
// sale" only while the amount is "0.00".
void showAmountDue(ui::Form& screen);
// Label4: "Change" shuts the payment and Add buttons, "Total:" opens the Add
// buttons.
void showTotalLabel(ui::Form& screen);
// txtdicountholder: a number is shown with two decimals; other text stays.
void showTwoDecimals(ui::Control& box);

} // namespace order
