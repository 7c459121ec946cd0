#pragma once
// What the three order screens (main, compact and retail) hold and do alike:
// the rate for the next item, the business date, the order in progress, the
// menu tables and receipt texts their loads fill, the clearing of an order,
// and the buttons that open the shared screens (editor, time clock, password
// prompt, about box, daily report).
#include "order_screen/day_counters.h"
#include "order_screen/order_entry.h"
#include "order_screen/order_screen_settings.h"
#include "order_screen/screen_profiles.h"
#include "sale/keypad.h"
#include "sale/order_lines.h"
#include "sale/order_screen.h"
#include "sale/payment.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class OrderScreenForm : public OrderScreen {
  public:
    // Binds the openers; exposes the shared variables, the top-menu prices
    // from firstLabelPrice to lastLabelPrice.
    OrderScreenForm(std::string name, const ui::FormDesign& design, const ScreenProfile& profile);

    // Empties the order in progress and returns the screen to ringing: the
    // order lines, totals, entry boxes and receipt go, the clear and print
    // buttons hide, the pay and add buttons wait for an item. The order
    // number, order type, counters and cashier stay.
    void clearmeall() override;
    // One more void on the counter, then the order is cleared.
    void voidOrder() override;
    // What the item pickers use.
    void setCurrentRate(double rate) override { currenttax = rate; }
    MenuItem menuItem(PickerMenu menu, int k) const override;
    bool addPickedLine(const std::string& name, const std::string& price, double rate) override;
    // Parking and recall of the open orders (src/order/order_entry.cpp).
    std::vector<pos::ParkedLine> parkableLines() override;
    bool addParkedLines(const std::vector<pos::ParkedLine>& lines, const std::string& tax) override;
    void takeBackParkedLines() override;

    // The rate for the next item.
    double currenttax = 0;
    // Today's short date at the load; the clock timer closes the day by it.
    std::string businessdate;
    // The order in progress: tax so far and the sale-record text.
    double taxholder = 0;
    std::string stufftowritetofile;

    // Menu tables, indexed from 1 (element 0 is unused).
    std::array<double, 20> labelprice{};
    std::array<std::string, 41> sideorder;
    std::array<double, 41> sideorderprice{};
    std::array<std::string, 41> drinkname;
    std::array<std::string, 41> drinkprice;
    std::array<std::string, 41> special;
    std::array<std::string, 41> specialprice;

    // Receipt header and footer (the phone line is each screen's own);
    // thankyoumsg[1] is `thankyoumsg`, [2] to [8] are `thankyoumsg2` to
    // `thankyoumsg8`.
    std::string bussname;
    std::string bussaddress;
    std::string citystatezipcode;
    std::array<std::string, 9> thankyoumsg;

  protected:
    // The openers (bound to their buttons by the constructor).
    void Command1_Click();   // "Report"
    void Command8_Click();   // "Edit menu"
    void Command94_Click();  // "About"
    void Command98_Click();  // "Void"
    void Command101_Click(); // "Log-in Cashier" / "Log-in"
    void Command37_Click();  // "Refund"

    // A first-run save reloads the screen from inside its own load; the
    // nested load shares this bookkeeping.
    screen::FirstRun firstRun_;

  private:
    // Shows the manager password prompt for this screen with the request.
    void askManagerPassword(const char* request);

    const ScreenProfile& profile_;
    const OpenerRules& rules_ = profile_.openers;

    // Order entry: typed items, the keypad, menu pads and presets
    // (order_entry.cpp, order_entry_menus.cpp; Command3_Click in
    // order_screen_clearing.cpp).
  public:
    // Adds the item standing in the entry boxes, if a price is typed.
    void btnadd_Click() override;
    // A discount line at the screen's rate; the rate stays.
    Discount addDiscountLine(const std::string& amount, const std::string& reason) override;
    double rateInForce() const override { return currenttax; }
    HeaderLines headerLines() const override { return {bussname, bussaddress, citystatezipcode}; }
    // The number of the last "Misc" line of the order.
    int misccounter = 0;
    // The menu prices as the settings record writes them, beside the numbers
    // read from them: a price written with a point rings up as written.
    std::array<std::string, 20> labelpricetext;
    std::array<std::string, 41> sideorderpricetext;

  protected:
    // Binds the item entry, menu pads and presets by the screen's rules;
    // `savedRate` is the rate every add puts back (the main screen's).
    void bindOrderEntry(double* savedRate = nullptr);
    // A screen that loads starts with no keypad target and Misc numbering
    // from 1.
    void startOrderEntry();
    // One line of `name` at `price` (read by the cents rule), after any item
    // still typed in the entry boxes.
    void AddOrderLine(double price, const std::string& name, order::LineKind kind = order::LineKind::Item);
    // "Clear/  Start Over": clearing, and the order number and the receipt
    // print button go too.
    void Command3_Click();

    order::OrderLines lines{*this, taxholder, stufftowritetofile, misccounter};
    order::Keypad keypad{*this};
    // The order as it stood before the last recall added its lines.
    std::optional<order::OrderLines::Snapshot> beforeRecall_;
    // The amount of the last AddOrderLine by the cents rule.
    std::string pricetext;

  private:
    void txtprice_KeyPress(int key);
    void btnadd2_Click();
    void cmdnotax_Click();
    void Command12_Click();
    void Command39_Click();
    void txtdiscount_LostFocus();
    void priceBoxChanged();
    void priceDisplayChanged();
    void lbltotholder_Change();
    // The main screen puts the saved rate back after every add and key.
    void rateStep();
    void SetItemTax(int index);
    void addOrderLineAt(std::optional<double> amount, const std::string& name, order::LineKind kind);
    void focus(const char* control);
    void runClick(const char* button);

    // Menu pads (order_entry_menus.cpp): item k of each table, the top-menu
    // label at position j.
    void specialButton_Click(int k);
    void drinkButton_Click(int k);
    void sideOrderButton_Click(int k);
    void topLabel_MouseDown(int j);
    void topLabel_Click(int j);
    void priceLabel_Click(int j);
    // The specials and drinks openers: label j shows its picker.
    void pickerOpener_Click(int j, const order::Picker& picker);
    void sideMore_Click();
    void preset_Click(const order::Preset& preset);
    void bindMenuPads();

    order::EntryRules entry_;
    double* savedRate_ = nullptr;

    // Screen control: receipts, kitchen ticket, clearing, void, counters,
    // clock, screen switching and exit (order_screen_*.cpp;
    // Command3_Click, declared above, in order_screen_clearing.cpp).
  protected:
    // Closes the windows that belong with the order screens, and keeps the
    // screen's counters.
    void Form_Unload(int& cancel) override;

  public:
    // The day close's reset: every day counter "0", saved once.
    void resetDayCounters();
    void startNewBusinessDay() override;

  protected:
    // The day counters and the ticket number live on the screen's labels,
    // which a closing screen loses. Those kept when it closed (a settings
    // save reloads the screens), or else those in the day counters file (a
    // restart of the program), come back when it loads again on the same
    // business day (whateverTheirDate: of the day a close is about to end),
    // so that only the day close sets them back to "0"; those of a day
    // closed since show "0", as the close left them. Part of finishLoad.
    void restoreCounters(bool whateverTheirDate);
    // The last steps of every load: whether a close fell due while the
    // program was stopped (at the first load since the start, by the rule
    // of every screen open then) or while this screen was closed (its own
    // closing time) is read from the files as the stop left them; the
    // counters come back (restoreCounters), the screen is noted open, and
    // that close is made now, before the screen takes a sale, so that a sale
    // rung before the first clock tick counts in the new business day.
    void finishLoad();

  private:
    // Binds the handlers of screen control by the screen's own rules.
    void bindScreenControl();
    // The clearing; `startOver` also empties the order number and hides
    // "Print Receipt" (Command3).
    void clearOrder(bool startOver);
    // A day close that failed is tried again at the next clock tick.
    bool dayClosePending_ = false;

    // The day counters and the ticket number, as the labels show them now,
    // dated today (the journal's size is left to the save).
    screen::DayCounters counters();
    // Any change of a counter label: the ring counter's mirror, then the
    // counters saved.
    void counter_Change(const char* label);
    // Writes the counters to their file when they differ from those last
    // written. A failed write is told once, until a write goes through
    // again; the sale or void that raised the counter stands.
    void saveCounters();
    std::optional<screen::DayCounters> keptCounters_;
    std::optional<screen::DayCounters> savedCounters_;
    bool countersQuiet_ = false;
    bool toldCountersUnsaved_ = false;

    // Payment: Cash, Credit, "Online Paid", "No sale" and the tender box
    // (payment_buttons.cpp; the tender step in src/sale/payment.cpp).
  public:
    // What the payment keeps of the order in progress; clearing the order
    // forgets it.
    order::OrderPayment orderPayment;

  protected:
    // Binds the payment by the screen's rules; `phoneline` is line 4 of its
    // receipt header (the main screen's phone number), none when nullptr.
    void bindPayment(const std::string* phoneline = nullptr);

  private:
    void cmdcash_Click();
    void cmdcredit_Click();
    void Command115_Click();
    void Command36_Click();
    void txtamounttend_KeyPress(int key);
    void txtamounttend_Change();
    order::Tender payWith(bool credit);
    order::Tender payOnRetailScreen(bool credit);
    bool askOrderType(const char* word);
    void correctTicketCounter();
    void tenderFromPriceKeypad();
    void addPaymentLines(bool credit);
    order::Tender tenderMarked(bool credit);
    void showPaidSale();
    void afterSale();
    order::ReceiptTexts receiptTexts() const;

    order::PaymentRules payment_;
    const std::string* phoneline_ = nullptr;
    order::TenderStep tenderStep_{*this, taxholder, stufftowritetofile, orderPayment, payment_};
};
