/*
 * A form that runs the expense book: it reads the vendor, expense and notes files, lets the keypad
 * type into the box focused last, appends new vendors and expenses as records, and fills the
 * report boxes from the functions of expense_book.h. Its state is expensetext and vendortext (the
 * file text of the last load plus vendors added since), activebox (the box the keypad types into)
 * and the hidden List2, which keeps one sum per List1 row. Form_Load clears activebox and calls
 * refresh, which re-reads everything; a stored expense calls refresh again. Two subclasses pick
 * the layout.
 */
#include "expenses/expense_book_screen.h"

#include "common/dates.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/money.h"
#include "common/strings.h"
#include "expenses/expense_book.h"
#include "ui/digit_keys.h"
#include "ui/form_layout.h"
#include "ui/form_names.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <array>
#include <variant>

using ui::Event;
using ui::step;

namespace expenses {

namespace {

// Ends each vendor line kept in vendortext, and the text written to the notes file.
constexpr const char* crlf = "\r\n";
constexpr ui::Colour yellow = ui::rgb(255, 255, 0);

constexpr const char* noAmountMessage = "Please add expense amount";
constexpr const char* noVendorMessage = "Please select vender name from the listbox.";
constexpr const char* duplicateVendorMessage = "This item already exist";
constexpr const char* hashInNameMessage = "A Vender/Item name cannot hold #";
constexpr const char* noSelectionMessage = "Select item from list to add to out of stock/Message";
constexpr const char* notesUnreadMessage =
    "The out of stock notes could not be read. Close this screen and open it again before saving them.";

// One keypad button and the characters a click on it appends to the active box.
struct Key {
    const char* button;
    const char* characters;
};
// The amount pad: the ten digit keys, then "00" and "000".
const std::array<Key, 12> keys = [] {
    // The first ten entries come from ui::digitKeys in its order; the last two follow.
    std::array<Key, 12> k{};
    for (size_t i = 0; i < ui::digitKeys.size(); ++i)
        k[i] = {ui::digitKeys[i].button, ui::digitKeys[i].digit};
    k[10] = {"Command22", "00"};
    k[11] = {"Command1", "000"};
    return k;
}();

// A receipt text of the main screen, read without loading it.
std::string mainformText(const char* name) {
    // Null when the main screen is not built, and then every text is empty; a variable that is
    // missing or holds no string gives empty text too.
    ui::Form* main = ui::rt().formIfBuilt(forms::mainform);
    if (!main) return "";
    std::optional<pos::Value> v = main->variable(name);
    const std::string* text = v ? std::get_if<std::string>(&*v) : nullptr;
    return text ? *text : "";
}

// The three business lines every report opens with, each empty when the main screen lacks it.
ReportHeader reportHeader() {
    return {mainformText("bussname"), mainformText("bussaddress"), mainformText("citystatezipcode")};
}

// Selects the first row whose text is `value`.
void selectRow(ui::Control& list, const std::string& value) {
    // When no row matches, the current selection stays as it was.
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == value) {
            list.setListIndex(i);
            return;
        }
}

// Appends only; refresh clears the lists before filling them.
void fill(ui::Control& list, const std::vector<std::string>& rows) {
    for (const std::string& row : rows)
        list.AddItem(row);
}

} // namespace

ExpenseBookScreen::ExpenseBookScreen(const char* name, const ui::FormDesign& design)
    : ui::Form(name, design) {
    expose("expensetext", expensetext);
    expose("vendortext", vendortext);
    expose("activebox", activebox);

    // key is bound by reference to an element of the static table, which lives as long as the
    // program. Only "00" (Command22) waits for text: keyPressed ignores it on an empty box, so an
    // entry cannot start with it.
    for (const Key& key : keys) {
        const bool onlyAfterText = std::string(key.button) == "Command22";
        handle(key.button, Event::Click,
               [this, &key, onlyAfterText] { keyPressed(key.characters, onlyAfterText); });
    }
    handle("Command4", Event::Click, [this] { Command4_Click(); });
    // The keypad types into whichever of these boxes had the focus last; a click on the name or
    // details box empties it first.
    for (const char* box : {"Text3", "Text4", "txtprice"})
        handle(box, Event::GotFocus, [this, box] { activebox = box; });
    for (const char* box : {"Text3", "Text4"})
        handle(box, Event::Click, [this, box] { ctl(box).setText(""); });
    handle("txtprice", Event::Change, [this] { txtprice_Change(); });
    handle("Text8", Event::GotFocus, [this] { Text8_GotFocus(); });
    handle("Text8", Event::Click, [this] { Text8_Click(); });

    handle("Command3", Event::Click, [this] { Command3_Click(); });
    handle("List1", Event::Click, [this] { List1_Click(); });
    handle("Command6", Event::Click, [this] { Command6_Click(); });
    // The large layout's keypad Add stores the expense as Add Expense does.
    handle("Command8", Event::Click, [this] { Command6_Click(); });
    handle("List5", Event::Click, [this] { dateReport_Click("List5", Period::Day); });
    handle("List6", Event::Click, [this] { dateReport_Click("List6", Period::Month); });
    handle("List7", Event::Click, [this] { dateReport_Click("List7", Period::Year); });

    handle("Command2", Event::Click, [this] { Command2_Click(); });
    handle("Command9", Event::Click, [this] { Command9_Click(); });
    handle("Command11", Event::Click, [this] { Command11_Click(); });

    handle("Command10", Event::Click, [this] { printBox("Text6"); });
    handle("Command12", Event::Click, [this] { printBox("Text2"); });
    handle("Command13", Event::Click, [this] { printBox("Text10"); });
    handle("Command14", Event::Click, [this] { printBox("Text9"); });
    handle("Command7", Event::Click, [this] { Unload(); });
    // Present only in the small layout.
    if (hasControl("Command16")) {
        handle("Command16", Event::Click, [this] { Unload(); });
        handle("Command15", Event::Click, [this] { Command15_Click(); });
    }
}

// --- Load -------------------------------------------------------------------------

void ExpenseBookScreen::Form_Load() {
    // With no active box the keypad does nothing until the user focuses one.
    activebox.clear();
    step([&] { settings::formLayout().CenterForm(*this); });
    // On a screen barely too low for it the title bar stays in reach; only
    // the empty margin at the bottom goes below the edge.
    if (Top() < 0) setTop(0);
    refresh();
}

// Re-reads all three files and rebuilds every list, so the screen shows what is stored.
void ExpenseBookScreen::refresh() {
    const pos::DateTime today = ui::rt().clock().now();
    // Today's month and day are picked by their text without a leading zero, which matches the
    // rows "1" to "12" and "1" to "31".
    selectRow(ctl("Combo1"), std::to_string(today.month));
    selectRow(ctl("Combo2"), std::to_string(today.day));
    ui::Control& years = ctl("Combo3");
    years.Clear();
    // Twenty years around today: in 2016 the list runs from 2007 to 2026.
    for (int year = today.year - 9; year <= today.year + 10; ++year)
        years.AddItem(std::to_string(year));
    selectRow(years, std::to_string(today.year));

    for (const char* list : {"List5", "List2", "List6", "List1", "List7"})
        ctl(list).Clear();
    // The notes box is emptied here and filled again by LoadOutOfStock.
    ctl("Text2").setText("");

    // What the screen knows of the files is what this load reads.
    expensetext.clear();
    vendortext.clear();
    if (!pos::fileExists(expenseFile)) {
        // A missing book is created with one empty line, and the date lists stay empty.
        step([] { pos::appendLine(expenseFile, ""); });
    } else {
        try {
            expensetext = pos::readAll(expenseFile);
        } catch (const pos::RuntimeError& e) {
            // A failed read leaves expensetext empty, so the lists are filled from no records.
            ui::MsgBox(std::string("The expense book could not be read: ") + e.what());
        }
        const DateLists lists = dateLists(expensetext);
        fill(ctl("List5"), lists.days);
        fill(ctl("List6"), lists.months);
        fill(ctl("List7"), lists.years);
    }
    LoadOutOfStock();
    LoadVendors();
}

// --- Keypad and amount entry ---------------------------------------------------------

void ExpenseBookScreen::keyPressed(const char* characters, bool onlyAfterText) {
    // Without an active box no key does anything.
    if (activebox.empty()) return;
    ui::Control& box = ctl(activebox);
    if (onlyAfterText && box.Text().empty()) return;
    // The characters go at the end, wherever the caret was, and the caret is then put after them.
    // A txtprice of "12" and a 5 make "125", which its Change handler shows as 1.25.
    box.setText(box.Text() + characters);
    step([&] { box.SetFocus(); });
    box.setSelStart(int(box.Text().size()));
    box.setSelLength(0);
}

void ExpenseBookScreen::Command4_Click() {
    // Clear empties only the active box, and nothing when there is none.
    if (!activebox.empty()) ctl(activebox).setText("");
}

// The display always shows the entry read as cents.
void ExpenseBookScreen::txtprice_Change() {
    ui::Control& entry = ctl("txtprice");
    // An entry of "0" alone is wiped, so a keypad 0 cannot start the entry.
    if (entry.Text() == "0") entry.setText("");
    ctl("Text8").setText(amountDisplay(entry.Text()));
}

void ExpenseBookScreen::Text8_GotFocus() {
    // A click or tab onto the display passes the focus to the entry it covers, so typing reaches
    // txtprice.
    step([&] { ctl("txtprice").SetFocus(); });
}

void ExpenseBookScreen::Text8_Click() {
    ui::Control& display = ctl("Text8");
    // Collapses the ".." that amountDisplay can produce, so "9..25" becomes "9.25".
    display.setText(collapsePoints(display.Text()));
}

// --- Vendor list ------------------------------------------------------------------

void ExpenseBookScreen::LoadVendors() {
    // A missing list is created with one empty line, and nothing is listed.
    if (!pos::fileExists(vendorFile)) {
        step([] { pos::appendLine(vendorFile, ""); });
        return;
    }
    std::vector<std::string> lines;
    try {
        lines = pos::readLines(vendorFile);
    } catch (const pos::RuntimeError& e) {
        ui::MsgBox(std::string("The vender list could not be read: ") + e.what());
        return;
    }
    for (const std::string& line : lines) {
        // Empty lines, such as the one a new file starts with, are skipped and not kept in
        // vendortext.
        if (line.empty()) continue;
        vendortext += line + crlf;
        ctl("List1").AddItem(vendorName(line));
        // Each vendor row gets a "0" row in List2, so the two lists keep the same indexes.
        ctl("List2").AddItem("0");
    }
}

// "Add": a vendor is listed once it is stored.
void ExpenseBookScreen::Command3_Click() {
    ui::Control& nameBox = ctl("Text3");
    const std::string typed = nameBox.Text();
    if (typed.empty()) return;
    // A name holding "#" is refused, not blanked by oneField.
    if (typed.find('#') != std::string::npos) {
        ui::MsgBox(hashInNameMessage);
        return;
    }
    // CR and LF become blanks, then the surrounding blanks are trimmed; a name of only blanks is
    // dropped.
    const std::string name = pos::trim(oneField(typed));
    if (name.empty()) return;
    ui::Control& vendors = ctl("List1");
    // Exact comparison with the listed names: "Dairy" and "dairy" count as two vendors.
    for (int i = 0; i < vendors.ListCount(); ++i)
        if (vendors.List(i) == name) {
            ui::MsgBox(duplicateVendorMessage);
            return;
        }
    const std::string record = vendorRecord(name, ctl("Text4").Text());
    // The file is written first; the lists and vendortext change only once the append succeeds, so
    // a failed save lists nothing.
    try {
        pos::appendLine(vendorFile, record);
    } catch (const pos::RuntimeError& e) {
        ui::MsgBox(std::string("The vender could not be saved: ") + e.what());
        return;
    }
    vendors.AddItem(name);
    ctl("List2").AddItem("0");
    vendortext += record + crlf;
    nameBox.setText("");
    ctl("Text4").setText("");
}

void ExpenseBookScreen::List1_Click() {
    const std::string name = ctl("List1").Text();
    ctl("Text5").setText(vendorInfo(vendortext, name));
    // Text7 holds the vendor that Add Expense stores the amount against.
    ctl("Text7").setText(name);
    ui::Control& display = ctl("Text8");
    // Focusing the display passes the focus on to txtprice through Text8_GotFocus.
    step([&] { display.SetFocus(); });
    display.setBackColor(yellow);
    ShowVendorExpenses();
}

void ExpenseBookScreen::ShowVendorExpenses() {
    ui::Control& vendors = ctl("List1");
    const int row = vendors.ListIndex();
    // Nothing to report without a selected row.
    if (row < 0) return;
    const VendorReport report =
        vendorReport(expensetext, vendors.List(row), reportHeader(), mainformText("thankyoumsg"));
    // The vendor's sum goes into its own List2 row.
    ctl("List2").setList(row, report.sum);
    ctl("Text9").setText("");
    ctl("Text10").setText(report.list);
    ctl("Text6").setText(report.summary);
    // A failure goes to the status line; the boxes still get the text that was built.
    if (report.failure) ctl("Label3").setCaption(*report.failure);
}

// --- Expense book -------------------------------------------------------------------

// "Add Expense" (and "Add" of the large layout): the entry boxes are emptied
// and the screen refreshed only once the record is stored.
void ExpenseBookScreen::Command6_Click() {
    // The date is the three combo texts as month/day/year without leading zeros, as in "3/5/2016".
    const std::string date = ctl("Combo1").Text() + "/" + ctl("Combo2").Text() + "/" + ctl("Combo3").Text();
    const std::string amount = collapsePoints(ctl("Text8").Text());
    // The display's amount must be a plain decimal and also pass pos::isAmount; otherwise nothing
    // is stored.
    if (!isPlainDecimal(amount) || !pos::isAmount(amount)) {
        ui::MsgBox(noAmountMessage);
        return;
    }
    const std::string vendor = ctl("Text7").Text();
    if (vendor.empty()) {
        ui::MsgBox(noVendorMessage);
        return;
    }
    const std::string stamp = pos::orderNumber(ui::rt().clock().now());
    try {
        // The vendor's "#", CR and LF become blanks so the record keeps its four fields; the stamp
        // comes from the clock's current time.
        pos::appendLine(expenseFile, expenseRecord(date, stamp, oneField(vendor), amount));
    } catch (const pos::RuntimeError& e) {
        ui::MsgBox(std::string("The expense could not be saved: ") + e.what());
        return;
    }
    for (const char* box : {"Text7", "Text8", "txtprice", "Text10", "Text6"})
        ctl(box).setText("");
    // refresh re-reads the book, so the new date appears in the day, month and year lists.
    refresh();
}

// --- Reports by day, month and year ----------------------------------------------

void ExpenseBookScreen::dateReport_Click(const char* list, Period period) {
    // The clicked list's text is the day, month or year to report on.
    const std::string entry = ctl(list).Text();
    ui::Control& vendors = ctl("List1");
    const PeriodReport report = periodReport(expensetext, period, entry, vendors.items(), reportHeader());
    ctl("Text10").setText("");
    ui::Control& sums = ctl("List2");
    // Sums are written only for rows both lists have, stopping at the shorter one.
    for (int k = 0; k < sums.ListCount() && k < int(report.sums.size()); ++k)
        sums.setList(k, report.sums[k]);
    ctl("Text9").setText(report.summary);
    ctl("Text6").setText(report.detail);
    // A failure reaches the status line only for a day report.
    if (report.failure && period == Period::Day) ctl("Label3").setCaption(*report.failure);
}

// --- Out-of-stock notes ---------------------------------------------------------------

void ExpenseBookScreen::LoadOutOfStock() {
    if (!pos::fileExists(notesFile)) {
        // With no file an empty box is the whole of the notes, so saving is allowed.
        notesRead_ = true;
        step([] { pos::appendLine(notesFile, ""); });
        return;
    }
    // notesRead_ records whether the file's text reached the box; when it did not, saving is
    // blocked, since a save would replace the stored notes with the box's text.
    notesRead_ = step([&] { ctl("Text2").setText(pos::readAll(notesFile)); });
    if (!notesRead_) ctl("Label4").setCaption("Notes could not be read");
}

bool ExpenseBookScreen::notesWritable() {
    if (notesRead_) return true;
    ui::MsgBox(notesUnreadMessage);
    return false;
}

bool ExpenseBookScreen::Command2_Click() {
    // Replaces the whole file with the box's text and one CR LF; the result tells whether it was
    // saved.
    if (!notesWritable()) return false;
    try {
        pos::writeWhole(notesFile, ctl("Text2").Text() + crlf);
    } catch (const pos::RuntimeError& e) {
        ui::MsgBox(std::string("The notes could not be saved: ") + e.what());
        return false;
    }
    ctl("Label4").setCaption("Saved");
    return true;
}

void ExpenseBookScreen::Command9_Click() {
    // Only the box is emptied; the file keeps its notes until Save.
    ctl("Text2").setText("");
    ctl("Label4").setCaption("Emptied but not saved");
}

void ExpenseBookScreen::Command11_Click() {
    ui::Control& vendors = ctl("List1");
    if (vendors.ListIndex() < 0) {
        ui::MsgBox(noSelectionMessage);
        return;
    }
    if (!notesWritable()) return;
    ui::Control& notes = ctl("Text2");
    // The vendor's name goes on a new first line, then the notes are saved at once.
    notes.setText(vendors.Text() + crlf + notes.Text());
    Command2_Click();
}

// --- Help and printing ------------------------------------------------------------------

void ExpenseBookScreen::Command15_Click() {
    ui::MsgBox(ctl("Label9").Caption());
}

// Each box is printed as it stands; a printer that fails is passed over.
void ExpenseBookScreen::printBox(const char* box) {
    ui::Printer& printer = ui::rt().printer();
    const std::string text = ctl(box).Text();
    // Each printer step runs on its own, so one that fails does not stop the ones after it.
    step([&] { printer.font.size = 8; });
    step([&] { printer.font.name = "Consolas"; });
    step([&] { printer.Print(text); });
    step([&] { printer.EndDoc(); });
}

// --- The two layouts -----------------------------------------------------------------------

SmallExpenseBook::SmallExpenseBook() : ExpenseBookScreen(forms::Form4, smallBookDesign()) {}

// The compact screen waits, disabled, while its book is open; it gets its
// screen back when the book closes, whoever opened it. A compact screen that
// is not loaded is left alone.
void SmallExpenseBook::Form_Unload(int& /*cancel*/) {
    // cancel is left as it is, so the book always closes.
    ui::Form* compact = ui::rt().formIfBuilt(forms::main2);
    if (compact && compact->loaded()) compact->setEnabled(true);
}

BigExpenseBook::BigExpenseBook() : ExpenseBookScreen(forms::Form4big, bigBookDesign()) {}

POS_FORM(SmallExpenseBook, Form4)
POS_FORM(BigExpenseBook, Form4big)

} // namespace expenses
