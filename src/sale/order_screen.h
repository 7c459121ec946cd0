#pragma once
// What the other screens ask of an order screen (the main, compact and
// retail screens): shared dialogs such as the password prompt act on the
// screen named in `callingform` through this.
#include "common/parked_orders.h"
#include "ui/form.h"

#include <string>
#include <vector>

// The three menus of forty items that the item pickers offer.
enum class PickerMenu { SideOrders, Specials, Drinks };

// One menu item as the order screen loaded it.
struct MenuItem {
    std::string name;
    // The price as the settings record writes it.
    std::string stored;
    // The number the screen read from it (side orders only; 0 for the others).
    double number = 0;
};

class OrderScreen : public ui::Form {
  public:
    using ui::Form::Form;

    // Empties the order in progress on this screen.
    virtual void clearmeall() = 0;
    // The screen's own Void, exactly as its Void button does it when no
    // password is asked.
    virtual void voidOrder() = 0;

    // A fixed-amount discount: one order line named `reason` at minus
    // `amount` (a money amount as typed, "5" being five units), added as the
    // screen adds any line (line discount, placing, receipt, sale record and
    // totals at the screen's rate) but without the Add button's steps.
    enum class Discount {
        Added,
        NotAnAmount, // no amount the till takes, a sign, or no total to take it from
        BelowZero,   // it would take the amount due below zero
    };
    virtual Discount addDiscountLine(const std::string& amount, const std::string& reason) = 0;

    // A day close ended the business day: the screen's day counters start
    // again at "0" and its business date is today.
    virtual void startNewBusinessDay() = 0;

    // The tax rate the next item would take, as a fraction (0.0825).
    virtual double rateInForce() const = 0;
    // The receipt header's business name, address and city lines as the
    // screen's last load left them.
    struct HeaderLines {
        std::string bussname, bussaddress, citystatezipcode;
    };
    virtual HeaderLines headerLines() const = 0;

    // What the item pickers ask of the screen that opened them.
    // The Add button: adds the item standing in the entry boxes, if a price
    // is typed.
    virtual void btnadd_Click() = 0;
    // Puts a rate in force for the next item.
    virtual void setCurrentRate(double rate) = 0;
    // Item k (1 to 40) of a menu.
    virtual MenuItem menuItem(PickerMenu menu, int k) const = 0;
    // One line picked from a picker, `price` being its price label's text,
    // taxed at `rate`; false, with nothing changed, when it cannot be added.
    virtual bool addPickedLine(const std::string& name, const std::string& price, double rate) = 0;

    // Parking: the order lines on this screen, as its four lists hold them.
    virtual std::vector<pos::ParkedLine> parkableLines() = 0;
    // Recall: adds the parked lines after the lines on the screen, each with
    // its price and discount amount as parked and its own rate, and the
    // order's tax grows by `tax`, the tax they were parked with, and its
    // amount due by their prices and that tax. A table parked by the
    // previous version, which rounded the order's tax as it grew, may have
    // a tax a cent or so from its lines' own: the order rings what the
    // table's tile shows. All or none: false, changing nothing, when one
    // cannot be added.
    virtual bool addParkedLines(const std::vector<pos::ParkedLine>& lines, const std::string& tax) = 0;
    // Takes back what the last addParkedLines added (the recall could not
    // finish).
    virtual void takeBackParkedLines() = 0;
};

// The order screen of that name, or nullptr when the name is no order screen.
OrderScreen* orderScreen(const std::string& name);

// Opens the manager password prompt for `screen` with the request word
// ("onereport", "edit", "void", "allreport", ...): the prompt is shown
// (modeless, without owner), told which screen asks (`callingform`) and given
// the word, in that order. An open prompt comes forward and takes the new
// screen and request, even when the word is the same; its entry and message
// stay. Nothing happens while no prompt is built.
void openPasswordPrompt(const std::string& screen, const std::string& request);
