// The control table of the retail order screen, laid out for a 1920 x 1080
// display (28800 x 16200 twips). As on the main screen, everything but the
// right-hand menu frame fits 18740 twips across and 15360 down, so that a
// 1280-pixel screen, which hides that frame, shows the whole screen.
//
//   top strip (Frame2): the 19 top-menu labels in two rows, the clock and
//                       the " More" button
//   column A  x 120:    the order list (names, prices), total, discount so
//                       far, and the receipt panel shown after a sale
//   columns B and C:    item name, line discount and tender display; the
//                       large price display across both columns; below it
//     B x 4800:         the keypad with its add buttons, clear, delete,
//                       start over and void
//     C x 9000:         payment, no sale, presets, the ring counter, cashier
//   right     x 13080:  the 27 side-order buttons, then the clear button
//                       and the print buttons shown after a sale
//   bottom    y 13140:  the screens, books and exit
//   y 15360:            hidden storage, never shown
#include "order_screen/main2big.h"
#include "order_screen/order_screen_design.h"

#include "common/default_texts.h"

#include <vector>

namespace screen {

namespace {

using namespace design;
using ui::ControlDesign;

// The top-menu labels as designed, in menu order.
constexpr TopLabel topLabels[19] = {
    {"gyro special", menuRed}, {"Case  $10.99", 16744576}, {"Case  $11.99", 32768}, {"Case $12.99", 32896},
    {"Case  $13.99", 16576},   {"Case  $14.99", 8421504},  {"Case  $15.99", 128},   {"Case $19.99", teal},
    {"More Menu", teal},       {"Misc $10.00", teal},      {"Misc -------", teal},  {"Headset $8.99", teal},
    {"Misc $5.00", teal},      {"Misc $15.00", teal},      {"Misc $20.00", teal},   {"Misc $25.00", teal},
    {"Misc $2.00", teal},      {"Hats Misc", teal},        {"Sun Glasses", menuRed}};

void addTopStrip(std::vector<ControlDesign>& c) {
    wide::addTopStrip(c, topLabels);
    c.push_back(cmd("Command11", " More", {17400, 840, 1215, 1815}).in("Frame2").back(menuRed).fore(white));
    c.push_back(ui::timer("Timer4", 6000).in("Frame2"));
}

// Columns B and C, top: the entry and tender boxes and the large price
// display across both columns.
void addEntryBoxes(std::vector<ControlDesign>& c) {
    c.push_back(ui::textbox("txtitemname", "", {4800, 3000, 3000, 600}).font("Arial", 12, true).maxLen(20));
    c.push_back(ui::textbox("txtdiscount", "0", {7920, 3000, 960, 600})
                    .font("Arial", 12, true)
                    .align(ui::AlignCenter));
    addEntryBehindDisplay(c, "txtamounttend", {9060, 3060, 2880, 480}, 12, "Text4", {9000, 3000, 3960, 600},
                          21.75);
    addEntryBehindDisplay(c, "txtprice", {4860, 3780, 2880, 600}, 12, "Text1", {4800, 3720, 8160, 1680}, 72);
}

// Column B: the keypad and the buttons that act on lines.
void addKeypadColumn(std::vector<ControlDesign>& c) {
    addKeypadWithAddRow(c, wide::keypad(5460), 18, {12, 12, "Add/ NoTax"});
    wide::addLineButtons(c, 10260, 11220);
    c.push_back(clearButton("Command99", {4800, 12180, 4080, 900}));
}

// Column C: payment, presets, the ring counter and the cashier.
void addPaymentColumn(std::vector<ControlDesign>& c) {
    c.push_back(payButton("cmdcash", "Total/Tend", {9000, 5460, 1920, 1200}, 16));
    c.push_back(payButton("cmdcredit", "Credit", {10980, 5460, 1980, 1200}, 16));
    c.push_back(cmd("Command36", "No sale", {9000, 6780, 1920, 900}));
    c.push_back(cmd("Command9", "Service", {10980, 6780, 1980, 900}));
    c.push_back(cmd("Command77", "Misc Item", {9000, 7800, 1920, 900}));
    c.push_back(text("lblringhead", "Ring", {10980, 7800, 1980, 300}, 9).align(ui::AlignCenter));
    c.push_back(text("Label33", "1", {10980, 8100, 1980, 600}, 14).align(ui::AlignCenter).bordered());
    c.push_back(text("lblcurcashier", "default", {9000, 8820, 3960, 420}));
    c.push_back(clearButton("Command6", {9000, 12180, 3960, 900}));
}

// The side-order grid, the wide clear button and the print buttons, and the
// bottom row.
void addSideOrdersAndBottom(std::vector<ControlDesign>& c) {
    wide::addSideOrders(c, "Command32");
    // The load moves and sizes nothing here: the clear button stays narrow
    // enough for a screen without the menu frame.
    c.push_back(clearButton("Command97", {13080, 12180, narrowClearWidth, 900}));

    const NamedCaption prints[4] = {{"Command7", "2 TO HERE Receipt"},
                                    {"Command14", "2 TO GO Receipt"},
                                    {"Command15", "Print Receipt"},
                                    {"Command10", "1 TO HERE Receipt"}};
    for (ControlDesign& print : addButtonRows(c, prints, {{13080, 13140, 1355, 960}, 1415}, 4, 10))
        print.hidden();

    const NamedCaption screens[7] = {{"Command101", "Log-in Cashier"},
                                     {"Command1", "Report"},
                                     {"Command37", "Refund"},
                                     {"Command93", "Expense/Venders"},
                                     {"Command8", "Edit menu"},
                                     {"Command94", "About"},
                                     {"Command27", "Exit"}};
    addButtonRows(c, screens, {{120, 13140, 1780, 960}, 1840}, 7, 12).back().back(stopRed);
}

// Storage that the order and payment code keeps on the screen, never shown:
// the tax and discount of each line, the order total, the quantity box, the
// default settings text of a first run and the record as read, the void and
// no-sale counters, and the buttons whose Click others run.
void addStorage(std::vector<ControlDesign>& c) {
    addStorageRow(c, wide::storageTop,
                  {ui::listbox("lsttaxholder", {}), ui::listbox("lstdiscount", {}),
                   ui::label("lbltotholder", "", {}), ui::textbox("txtqnt", "0", {}),
                   ui::textbox("Text2", pos::olderDefaultSettingsText(), {}).multi(),
                   ui::textbox("Text3", "", {}), ui::label("Label42", "0", {}), ui::label("Label41", "0", {}),
                   cmd("Command13", "Reset Counter", {}), cmd("Command96", "Side/ More", {})});
    c.push_back(ui::timer("Timer3", 2000, false));
    c.push_back(ui::timer("Timer2", 2000, false));
}

ui::FormDesign buildDesign() {
    // Full screen, without a frame: the controls stretch over the whole display.
    ui::FormDesign d{ui::window("Point of Sale").size(28800, 16200).border(ui::BorderNone), {}};
    std::vector<ControlDesign>& c = d.controls;
    addEntryBoxes(c);
    addKeypadColumn(c);
    addPaymentColumn(c);
    wide::addOrderColumn(c);
    addTopStrip(c);
    addSideOrdersAndBottom(c);
    addSpecialsFrame(c, wideFrameLeft, "Command16");
    addStorage(c);
    tabFromPriceEntry(c);
    return d;
}

} // namespace

const ui::FormDesign& main2bigDesign() {
    static const ui::FormDesign design = buildDesign();
    return design;
}

} // namespace screen
