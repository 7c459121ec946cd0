// The control tables of the two layouts of the book screen. Both carry the
// same controls under the same names; the small one is opened by the compact
// and retail screens, the large one by the main screen.
#include "expenses/expense_book_screen.h"

#include <string>
#include <vector>

namespace expenses {

namespace {

// The fixed colours of the screen: orange backs the window and most headings, red and white mark
// the amount and date headings, teal the date report heading and light yellow the notes box.
constexpr ui::Colour orange = ui::rgb(255, 128, 0);
constexpr ui::Colour red = ui::rgb(255, 0, 0);
constexpr ui::Colour white = ui::rgb(255, 255, 255);
constexpr ui::Colour teal = ui::rgb(0, 128, 128);
constexpr ui::Colour lightYellow = ui::rgb(255, 255, 192);

// Where the parts of a layout stand, in twips.
struct Places {
    // The window's client area in twips, which bookDesign passes to client().
    int width, height;
    // vendor column and the controls under it
    ui::Rect vendorHeading, vendorList, addToNotes;
    ui::Rect dailyHeading, daily, monthlyHeading, monthly, yearlyHeading, yearly;
    // entry column
    ui::Rect nameHeading, name, detailsHeading, details, addVendor;
    ui::Rect chosenHeading, chosen, dateHeading;
    ui::Rect monthHeading, month, dayHeading, day, yearHeading, year;
    ui::Rect addExpense, amountHeading, display, entry, infoHeading, info;
    // notes
    ui::Rect notesHeading, notes, printNotes, emptyNotes, saveNotes, notesStatus;
    // reports
    ui::Rect detailHeading, detail, printDetail, listHeading, list, printList;
    ui::Rect dateReportHeading, dateReport, printDateReport, status;
    // keypad: the first key and the pitch of its columns and rows; Clear
    ui::Rect firstKey;
    int colPitch, rowPitch;
    // Clear, and the Add key of the keypad; the small layout still places Add, though its control
    // is hidden there.
    ui::Rect clear, add;
    // help and closing
    // "help" and the first "Close" are the small layout's own
    ui::Rect help = {}, helpText, closeSmall = {}, close;
    // Point size of the month, day and year boxes.
    double dateFont;
    // Point sizes of the notes heading and of its Print, Empty and Save buttons.
    double notesHeadingFont, notesButtonFont;
};

// The small layout, 11430 by 8655 twips. The amount display and the entry share a left and top
// corner and the display is taller (405 against 360), so it covers the entry. The vendor list rect
// serves both the shown and the hidden vendor list.
const Places smallPlaces{
    .width = 11430,
    .height = 8655,
    .vendorHeading = {120, 0, 2055, 255},
    .vendorList = {120, 240, 2055, 4620},
    .addToNotes = {120, 4920, 2055, 495},
    .dailyHeading = {120, 5520, 1095, 255},
    .daily = {120, 5760, 1095, 2415},
    .monthlyHeading = {1260, 5520, 975, 255},
    .monthly = {1260, 5760, 975, 2415},
    .yearlyHeading = {2280, 5520, 735, 255},
    .yearly = {2280, 5760, 735, 2415},
    .nameHeading = {2280, 0, 2655, 255},
    .name = {2280, 240, 3495, 375},
    .detailsHeading = {2280, 660, 3495, 420},
    .details = {2280, 1080, 2655, 375},
    .addVendor = {5040, 1080, 735, 375},
    .chosenHeading = {2280, 1560, 3495, 255},
    .chosen = {2280, 1800, 3495, 420},
    .dateHeading = {2280, 2280, 3495, 255},
    .monthHeading = {2280, 2520, 1215, 255},
    .month = {2280, 2760, 1215, 420},
    .dayHeading = {3480, 2520, 1215, 255},
    .day = {3480, 2760, 1215, 420},
    .yearHeading = {4680, 2520, 1095, 255},
    .year = {4680, 2760, 1095, 420},
    .addExpense = {2280, 3240, 1935, 615},
    .amountHeading = {4320, 3240, 1455, 255},
    .display = {4320, 3480, 1455, 405},
    .entry = {4320, 3480, 1455, 360},
    .infoHeading = {2280, 3960, 3495, 255},
    .info = {2280, 4200, 3495, 1215},
    .notesHeading = {5880, 0, 2775, 255},
    .notes = {5880, 240, 2775, 4215},
    .printNotes = {5880, 4440, 735, 495},
    .emptyNotes = {6600, 4440, 855, 495},
    .saveNotes = {7440, 4440, 1215, 495},
    .notesStatus = {5880, 4980, 2775, 255},
    .detailHeading = {8760, 0, 2550, 255},
    .detail = {8760, 240, 2550, 3615},
    .printDetail = {8760, 3900, 735, 375},
    .listHeading = {8760, 4320, 2550, 255},
    .list = {8760, 4560, 2550, 3135},
    .printList = {8760, 7740, 735, 375},
    .dateReportHeading = {3120, 5520, 2655, 255},
    .dateReport = {3120, 5760, 2655, 2415},
    .printDateReport = {3120, 8220, 735, 375},
    .status = {120, 8760, 5655, 255},
    .firstKey = {5880, 5280, 870, 600},
    .colPitch = 930,
    .rowPitch = 660,
    .clear = {5880, 7920, 2730, 555},
    .add = {6480, 8160, 1095, 1545},
    .help = {5040, 0, 735, 255},
    .helpText = {11760, 0, 4455, 3015},
    .closeSmall = {10080, 7740, 1230, 735},
    .close = {11760, 8760, 1095, 495},
    .dateFont = 12,
    .notesHeadingFont = 9,
    .notesButtonFont = 8.25,
};

// The large layout, 17520 by 10680 twips. It sets no help button and no first Close, and puts the
// vendor info, the notes and the two report boxes in columns right of the entry column. Its
// display of 1575 by 765 covers an entry of 1455 by 525, as in the small layout.
const Places bigPlaces{
    .width = 17520,
    .height = 10680,
    .vendorHeading = {120, 0, 2055, 255},
    .vendorList = {120, 240, 2055, 4620},
    .addToNotes = {120, 4920, 2055, 495},
    .dailyHeading = {120, 5520, 1095, 255},
    .daily = {120, 5760, 1095, 4695},
    .monthlyHeading = {1260, 5520, 975, 255},
    .monthly = {1260, 5760, 975, 4695},
    .yearlyHeading = {2280, 5520, 735, 255},
    .yearly = {2280, 5760, 735, 4695},
    .nameHeading = {2280, 0, 3495, 255},
    .name = {2280, 240, 3495, 585},
    .detailsHeading = {2280, 960, 3495, 435},
    .details = {2280, 1440, 2655, 585},
    .addVendor = {5040, 1440, 735, 585},
    .chosenHeading = {2280, 2640, 3495, 315},
    .chosen = {2280, 3000, 3495, 585},
    .dateHeading = {2280, 3600, 3495, 255},
    .monthHeading = {2280, 3840, 1215, 255},
    .month = {2280, 4080, 1215, 495},
    .dayHeading = {3480, 3840, 1215, 255},
    .day = {3480, 4080, 1215, 495},
    .yearHeading = {4680, 3840, 1215, 255},
    .year = {4680, 4080, 1215, 495},
    .addExpense = {2280, 4680, 1935, 735},
    .amountHeading = {4320, 4680, 1575, 255},
    .display = {4320, 4920, 1575, 765},
    .entry = {4320, 4920, 1455, 525},
    .infoHeading = {6120, 0, 5295, 255},
    .info = {6120, 240, 5295, 2415},
    .notesHeading = {6120, 2760, 3255, 255},
    .notes = {6120, 3000, 5295, 2295},
    .printNotes = {8040, 5400, 1095, 495},
    .emptyNotes = {9240, 5400, 1095, 495},
    .saveNotes = {10440, 5400, 975, 495},
    .notesStatus = {8040, 6000, 3375, 255},
    .detailHeading = {11520, 0, 2880, 255},
    .detail = {11520, 240, 2880, 4935},
    .printDetail = {11520, 5280, 1095, 495},
    .listHeading = {14520, 0, 2880, 255},
    .list = {14520, 240, 2880, 4935},
    .printList = {14520, 5280, 1095, 495},
    .dateReportHeading = {3120, 5880, 2775, 255},
    .dateReport = {3120, 6120, 2775, 3735},
    .printDateReport = {3120, 9960, 1095, 495},
    .status = {6120, 10320, 9600, 255},
    .firstKey = {9000, 6360, 1155, 615},
    .colPitch = 1200,
    .rowPitch = 660,
    .clear = {6120, 6360, 1575, 2625},
    .add = {7800, 6360, 1095, 2025},
    .helpText = {12720, 6360, 4680, 3135},
    .close = {15960, 9720, 1440, 735},
    .dateFont = 15.75,
    .notesHeadingFont = 9.75,
    .notesButtonFont = 9.75,
};

// The help text: how to mend a mistake in the book by hand.
const std::string helpText =
    "To edit any mistakes you can go to /data folder and open expense.txt or venders.txt to remove values - "
    "make sure to remove a whole line and save the file. example - "
    "3/5/2016#352016101502#Dairy#12.50 3/5/2016#352016101733#Dairy#4.55 "
    "3/5/2016#352016110210#Produce#7.85 3/5/2016#352016112045#Produce#20.00"
    " so to remove the second entry we select the whole second row and remove from the text file and save it "
    "back - ";

// The whole numbers from `from` to `to`, both included, as text without leading zeros: numbers(1,
// 12) gives "1" to "12", the same text std::to_string gives when the screen selects today's month
// and day. An empty list when `from` exceeds `to`.
std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> rows;
    for (int n = from; n <= to; ++n)
        rows.push_back(std::to_string(n));
    return rows;
}

// A bold Arial Narrow caption on orange, 9 point unless pt says otherwise.
ui::ControlDesign heading(const char* name, const char* caption, ui::Rect r, double pt = 9) {
    return ui::label(name, caption, r).font("Arial Narrow", pt, true).back(orange);
}

// A keypad button: bold 14.25 point Arial.
ui::ControlDesign key(const char* name, const char* caption, ui::Rect r) {
    return ui::button(name, caption, r).font("Arial", 14.25, true);
}

// Builds one layout's controls in the order they are pushed, which is also their tab order among
// the controls passed through next. The big flag shows the keypad's Add key and leaves out the
// help button and the first Close; every other control is built under the same name in both
// layouts, so one screen class handles either.
ui::FormDesign bookDesign(const Places& p, bool big) {
    std::vector<ui::ControlDesign> c;
    int tab = 0;
    // Gives each control passed through it the next tab index, from 0 up; labels skip it and take
    // none.
    auto next = [&tab](ui::ControlDesign d) { return d.tab(tab++); };

    // The year list is first in the tab order: the screen opens with the
    // focus there, so the keypad has no box to type into yet.
    c.push_back(
        ui::label("Label15", "Yearly", p.yearlyHeading).font("MS Sans Serif", 8.25, true).back(orange));
    // Takes tab index 0, the first one next hands out.
    c.push_back(next(ui::listbox("List7", p.yearly).font("Arial", 9, true)));
    c.push_back(
        ui::label("Label16", "Monthly", p.monthlyHeading).font("MS Sans Serif", 8.25, true).back(orange));
    c.push_back(next(ui::listbox("List6", p.monthly).font("Arial", 9, true)));
    c.push_back(ui::label("Label17", "Daily", p.dailyHeading).font("MS Sans Serif", 8.25, true).back(orange));
    c.push_back(next(ui::listbox("List5", p.daily).font("Arial", 9, true)));

    // The vendor column.
    c.push_back(heading("Label5", "Vender/Item List", p.vendorHeading));
    c.push_back(next(ui::listbox("List1", p.vendorList).font("Arial", 9.75, true)));
    // Hidden, over the vendor list's own rect: the screen keeps one sum per vendor row here,
    // adding a "0" row with each vendor.
    c.push_back(ui::listbox("List2", p.vendorList).hidden());
    c.push_back(next(ui::button("Command11", "Add to out of stock", p.addToNotes).font("Arial", 9.75, true)));

    // The entry column.
    c.push_back(heading("Label6", "Vender/Item Name", p.nameHeading));
    c.push_back(next(ui::textbox("Text3", "", p.name).font("Arial", 9.75, true)));
    c.push_back(heading("Label7", "Vender/Item Description Seprate #phonenumber#address#so on",
                        p.detailsHeading, 8.25));
    c.push_back(next(ui::textbox("Text4", "", p.details).font("Arial", 9.75, true)));
    c.push_back(next(ui::button("Command3", "Add", p.addVendor).font("Arial", 9.75, true)));
    c.push_back(heading("Label10", "Add Expense for:", p.chosenHeading, big ? 12 : 9).fore(red));
    c.push_back(next(ui::textbox("Text7", "", p.chosen).font("Arial", 14.25, true).readOnly()));
    c.push_back(heading("Label14", "Pick Expense date:", p.dateHeading).fore(red));
    c.push_back(heading("Label18", "Month", p.monthHeading));
    // Month rows are "1" to "12"; the screen selects today's month among them on each load.
    c.push_back(next(ui::combobox("Combo1", "", p.month)
                         .withStyle(2)
                         .rows(numbers(1, 12))
                         .font("Arial Narrow", p.dateFont, true)));
    c.push_back(heading("Label19", "Date", p.dayHeading));
    c.push_back(next(ui::combobox("Combo2", "", p.day)
                         .withStyle(2)
                         .rows(numbers(1, 31))
                         .font("Arial Narrow", p.dateFont, true)));
    c.push_back(heading("Label20", "Year", p.yearHeading));
    // No rows here: the screen fills the years around today on each load.
    c.push_back(next(ui::combobox("Combo3", "", p.year).withStyle(2).font("Arial Narrow", p.dateFont, true)));
    c.push_back(next(ui::button("Command6", "Add Expense", p.addExpense).font("Arial", 12, true)));
    c.push_back(ui::label("Label11", "Amount", p.amountHeading).font("Arial", 9, true).back(red).fore(white));
    // The entry comes first so that the display lies over it and takes the
    // user's clicks.
    c.push_back(next(ui::textbox("txtprice", "", p.entry).font("Arial", 14.25, true)));
    // The screen writes the amount it reads from the entry into this box, aligned right.
    c.push_back(next(ui::textbox("Text8", "", p.display).font("Arial", 14.25, true).align(ui::AlignRight)));
    c.push_back(heading("Label8", "Selected vender/Item info", p.infoHeading));
    c.push_back(next(ui::textbox("Text5", "", p.info).font("Arial", 9, true).multi().readOnly()));

    // The out-of-stock notes.
    c.push_back(heading("Label1", "Items out of stock/Messages", p.notesHeading, p.notesHeadingFont));
    // The out-of-stock notes, multi-line and editable, on light yellow.
    c.push_back(next(ui::textbox("Text2", "", p.notes).font("Arial", 9.75, true).multi().back(lightYellow)));
    c.push_back(next(ui::button("Command12", "Print", p.printNotes).font("Arial", p.notesButtonFont, true)));
    c.push_back(next(ui::button("Command9", "Empty", p.emptyNotes).font("Arial", p.notesButtonFont, true)));
    c.push_back(next(ui::button("Command2", "Save", p.saveNotes).font("Arial", p.notesButtonFont, true)));
    c.push_back(ui::label("Label4", "", p.notesStatus).back(orange));

    // The reports.
    c.push_back(heading("Label2", "Expenses report detailed", p.detailHeading));
    // The three report boxes are multi-line and read-only: the screen fills them, and the Print
    // button under each prints its text.
    c.push_back(next(ui::textbox("Text6", "", p.detail).multi().readOnly()));
    c.push_back(next(ui::button("Command10", "Print", p.printDetail).font("Arial", 8.25, true)));
    c.push_back(heading("Label13", "All Expenses for selected value", p.listHeading));
    c.push_back(next(ui::textbox("Text10", "", p.list).multi().readOnly()));
    c.push_back(next(ui::button("Command13", "Print", p.printList).font("Arial", 8.25, true)));
    c.push_back(
        heading("Label12", "Selected Date Expenses report", p.dateReportHeading).back(teal).fore(white));
    c.push_back(next(ui::textbox("Text9", "", p.dateReport).multi().readOnly()));
    c.push_back(next(ui::button("Command14", "Print", p.printDateReport).font("Arial", 8.25, true)));
    c.push_back(ui::label("Label3", "", p.status).size(6).back(orange));

    // The keypad: 7 8 9 / 4 5 6 / 1 2 3 / 0 00 0.00, and Clear.
    const char* keys[4][3][2] = {{{"Command19", "7"}, {"Command20", "8"}, {"Command57", "9"}},
                                 {{"Command24", "4"}, {"Command17", "5"}, {"Command18", "6"}},
                                 {{"Command46", "1"}, {"Command45", "2"}, {"Command23", "3"}},
                                 {{"Command21", "0"}, {"Command22", "00"}, {"Command1", "0.00"}}};
    // Each entry of keys holds a button name and its caption. In the large layout the 0.00 key
    // (row 3, column 2) lands at left 9000 + 2 * 1200 = 11400, top 6360 + 3 * 660 = 8340.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            ui::Rect r = p.firstKey;
            r.left += col * p.colPitch;
            r.top += row * p.rowPitch;
            c.push_back(next(key(keys[row][col][0], keys[row][col][1], r)));
        }
    c.push_back(next(key("Command4", "Clear", p.clear)));
    // Add is built in both layouts with the same rect; only the large one shows it, and the screen
    // gives it the Add Expense handler.
    ui::ControlDesign add = key("Command8", "Add", p.add);
    c.push_back(next(big ? add : add.hidden()));

    // Help and closing. The small layout keeps the help text and its second
    // Close beyond the edge of its window, out of view.
    c.push_back(ui::label("Label9", helpText, p.helpText).back(orange));
    // Only the small layout gets the help button, which shows this help text in a message box, and
    // its own Close; both still take tab indexes after the keypad.
    if (!big) {
        c.push_back(next(ui::button("Command15", "help", p.help)));
        c.push_back(next(ui::button("Command16", "Close", p.closeSmall).font("Arial", 12, true)));
    }
    // The Close both layouts share; it is last in the tab order.
    c.push_back(next(ui::button("Command7", "Close", p.close).font("Arial", 12, true)));

    // The window's outer size: its client area and the frame around it.
    return {ui::window("Venders/Stock/Expense").client(p.width, p.height).back(orange), std::move(c)};
}

} // namespace

// Built on the first call only and kept for the rest of the program, so every small book screen
// gets the same design object and the reference stays valid.
const ui::FormDesign& smallBookDesign() {
    static const ui::FormDesign d = bookDesign(smallPlaces, false);
    return d;
}

// The large layout, built once on first use in the same way.
const ui::FormDesign& bigBookDesign() {
    static const ui::FormDesign d = bookDesign(bigPlaces, true);
    return d;
}

} // namespace expenses
