#pragma once
// What the three order screens (main, compact and retail) hold and do alike:
// the rate for the next item, the business date, the order in progress, the
// menu tables and receipt texts their loads fill, the clearing of an order,
// and the buttons that open the shared screens (editor, time clock, password
// prompt, about box, daily report).
#include "order/order_screen.h"
#include "startup/order_screen_settings.h"

#include <array>
#include <string>

// How a screen's openers differ from the others'.
struct OpenerRules {
    // The daily report window that "Report" opens.
    const char* dailyReport;
    // Whether "Report" and "Void" ask for the manager password when the
    // settings say so ("Edit menu" always does then).
    bool passwordForReportAndVoid;
};

class OrderScreenForm : public OrderScreen {
  public:
    // Binds the openers; exposes the shared variables, the top-menu prices
    // from firstLabelPrice to lastLabelPrice.
    OrderScreenForm(std::string name, const ui::FormDesign& design, OpenerRules rules, int firstLabelPrice,
                    int lastLabelPrice);

    // Empties the order in progress and returns the screen to ringing: the
    // order lines, totals, entry boxes and receipt go, the clear and print
    // buttons hide, the pay and add buttons wait for an item. The order
    // number, order type, counters and cashier stay.
    void clearmeall() override;
    // One more void on the counter, then the order is cleared.
    void voidOrder() override;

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

    // A first-run save reloads the screen from inside its own load; the
    // nested load shares this bookkeeping.
    startup::FirstRun firstRun_;

  private:
    // Shows the manager password prompt for this screen with the request.
    void askManagerPassword(const char* request);

    OpenerRules rules_;
};
