#pragma once
// The vendors, expenses and out-of-stock screen. The manager keeps the vendor
// list, books what was paid to a vendor on a picked day, reads and prints the
// expenses of a vendor, a day, a month or a year, and keeps free-text
// out-of-stock notes. Two layouts run the same procedures on controls of the
// same names: `Form4` (small, opened by the compact and retail screens, and
// the one that hands the compact screen back when it closes) and `Form4big`
// (large, opened by the main screen).
#include "expenses/expense_book.h"
#include "ui/form.h"

#include <string>

namespace expenses {

const ui::FormDesign& smallBookDesign();
const ui::FormDesign& bigBookDesign();

class ExpenseBookScreen : public ui::Form {
  public:
    ExpenseBookScreen(const char* name, const ui::FormDesign& design);

  protected:
    void Form_Load() override;

  private:
    // The load is also the refresh after a booked expense; only opening the
    // screen forgets which box the keypad types into.
    void refresh();
    void LoadOutOfStock();
    void LoadVendors();

    // Keypad and amount entry.
    void keyPressed(const char* characters, bool onlyAfterText);
    void Command4_Click(); // "Clear"
    void txtprice_Change();
    void Text8_GotFocus();
    void Text8_Click();

    // Vendor list.
    void Command3_Click(); // "Add"
    void List1_Click();
    void ShowVendorExpenses();

    // Expense book.
    void Command6_Click(); // "Add Expense"

    // Reports by day, month and year.
    void dateReport_Click(const char* list, Period period);

    // Out-of-stock notes.
    bool Command2_Click();  // "Save"; false when the notes were not written
    void Command9_Click();  // "Empty"
    void Command11_Click(); // "Add to out of stock"
    bool notesWritable();

    void Command15_Click(); // "help"
    void printBox(const char* box);

    std::string expensetext;
    std::string vendortext;
    std::string activebox; // the name of the box the keypad types into, or ""
    // False while an existing notes file could not be read: saving the box
    // then would replace notes nobody has seen.
    bool notesRead_ = true;
};

// The small layout: its unload gives the compact order screen back.
class SmallExpenseBook : public ExpenseBookScreen {
  public:
    SmallExpenseBook();

  protected:
    void Form_Unload(int& cancel) override;
};

class BigExpenseBook : public ExpenseBookScreen {
  public:
    BigExpenseBook();
};

} // namespace expenses
