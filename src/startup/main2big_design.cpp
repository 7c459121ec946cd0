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
#include "startup/main2big.h"
#include "startup/menu_pads.h"
#include "startup/order_screen_design.h"

#include "common/default_texts.h"

#include <vector>

namespace startup {

namespace {

using namespace design;
using ui::ControlDesign;
using ui::Rect;

Rect storageSlot(int i) {
    return {120 + i * 1260, 15360, 1200, 300};
}

// The top-menu labels as designed, in menu order: caption and colour.
struct TopLabel {
    const char* caption;
    ui::Colour back;
};
constexpr TopLabel topLabels[19] = {
    {"gyro special", menuRed}, {"Case  $10.99", 16744576}, {"Case  $11.99", 32768}, {"Case $12.99", 32896},
    {"Case  $13.99", 16576},   {"Case  $14.99", 8421504},  {"Case  $15.99", 128},   {"Case $19.99", teal},
    {"More Menu", teal},       {"Misc $10.00", teal},      {"Misc -------", teal},  {"Headset $8.99", teal},
    {"Misc $5.00", teal},      {"Misc $15.00", teal},      {"Misc $20.00", teal},   {"Misc $25.00", teal},
    {"Misc $2.00", teal},      {"Hats Misc", teal},        {"Sun Glasses", menuRed}};

void addTopStrip(std::vector<ControlDesign>& c) {
    c.push_back(ui::frame("Frame2", "", {0, 0, 18740, 2760}));
    // Row 1: labels 1 to 9; row 2: labels 10 to 19.
    for (int k = 1; k <= 19; ++k) {
        bool first = k <= 9;
        int i = first ? k - 1 : k - 10;
        Rect r = first ? Rect{240 + i * 1905, 240, 1785, 1215} : Rect{240 + i * 1710, 1560, 1590, 1095};
        c.push_back(text(topMenuLabels[k - 1], topLabels[k - 1].caption, r)
                        .in("Frame2")
                        .back(topLabels[k - 1].back)
                        .fore(white)
                        .align(ui::AlignCenter)
                        .bordered());
    }
    c.push_back(text("Label43", "Time", {17400, 240, 1215, 540}).in("Frame2").align(ui::AlignCenter));
    c.push_back(cmd("Command11", " More", {17400, 840, 1215, 1815}).in("Frame2").back(menuRed).fore(white));
    c.push_back(ui::timer("Timer4", 6000).in("Frame2"));
}

// Column A: the order, its totals and the receipt panel.
void addOrderColumn(std::vector<ControlDesign>& c) {
    c.push_back(ui::listbox("List1", {120, 3000, 3360, 4200}).font("Arial", 12, true));
    c.push_back(ui::listbox("List3", {3480, 3000, 1200, 4200}).font("Arial", 12, true));
    c.push_back(text("Label4", "Total:", {120, 7320, 1560, 720}, 16).align(ui::AlignRight));
    c.push_back(text("lbltotamountleft", "0.00", {1680, 7320, 3000, 720}, 20)
                    .back(white)
                    .align(ui::AlignRight)
                    .bordered());
    c.push_back(ui::textbox("txtdicountholder", "0", {1680, 8100, 3000, 420})
                    .font("Arial", 12, true)
                    .back(ui::Highlight)
                    .fore(white)
                    .align(ui::AlignRight));
    c.push_back(
        ui::textbox("txtreporttop", "", {120, 8640, 3480, 1560}).font("Consolas", 9).multi().hidden());
    c.push_back(ui::textbox("txtreceipt", "", {120, 10260, 3480, 2760}).font("Consolas", 9).multi().hidden());
    c.push_back(ui::textbox("Text5", "", {3660, 8640, 1020, 4380}).hidden());
}

// Columns B and C, top: the entry and tender boxes and the large price
// display across both columns.
void addEntryBoxes(std::vector<ControlDesign>& c) {
    c.push_back(ui::textbox("txtitemname", "", {4800, 3000, 3000, 600}).font("Arial", 12, true).maxLen(20));
    c.push_back(ui::textbox("txtdiscount", "0", {7920, 3000, 960, 600})
                    .font("Arial", 12, true)
                    .align(ui::AlignCenter));
    // The amount typed for the tender lies behind its display.
    c.push_back(ui::textbox("txtamounttend", "", {9060, 3060, 2880, 480}).font("Arial", 12, true));
    c.push_back(
        ui::textbox("Text4", "", {9000, 3000, 3960, 600}).font("Arial", 21.75, true).align(ui::AlignRight));
    // The raw digits lie behind the price display: Text1 comes later and so
    // stands in front.
    c.push_back(ui::textbox("txtprice", "", {4860, 3780, 2880, 600}).font("Arial", 12, true));
    c.push_back(
        ui::textbox("Text1", "", {4800, 3720, 8160, 1680}).font("Arial", 72, true).align(ui::AlignRight));
}

// Column B: the keypad and the buttons that act on lines.
void addKeypadColumn(std::vector<ControlDesign>& c) {
    struct Key {
        const char* name;
        const char* caption;
    };
    // The fourth row ends with the second Add; "0.00" stands below it.
    const Key keys[4][3] = {{{"Command19", "7"}, {"Command20", "8"}, {"Command57", "9"}},
                            {{"Command24", "4"}, {"Command17", "5"}, {"Command18", "6"}},
                            {{"Command46", "1"}, {"Command45", "2"}, {"Command23", "3"}},
                            {{"Command21", "0"}, {"Command22", "00"}, {"btnadd2", "Add"}}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            ControlDesign key = cmd(keys[row][col].name, keys[row][col].caption,
                                    {4800 + col * 1380, 5460 + row * 960, 1320, 900}, 18);
            if (key.name == "btnadd2") key.size(12).disabled();
            c.push_back(key);
        }
    c.push_back(cmd("Command2", "0.00", {4800, 9300, 1320, 900}, 18));
    c.push_back(cmd("btnadd", "Add", {6180, 9300, 1320, 900}).disabled());
    // "Misc Item" takes the place of Add while no price is typed.
    c.push_back(cmd("Command100", "Misc Item", {6180, 9300, 1320, 900}).hidden());
    c.push_back(cmd("cmdnotax", "Add/ NoTax", {7560, 9300, 1320, 900}).disabled());
    c.push_back(cmd("Command12", "Clear", {4800, 10260, 1980, 900}));
    c.push_back(cmd("Command39", "Delete Item", {6900, 10260, 1980, 900}));
    c.push_back(cmd("Command3", "Clear/  Start Over", {4800, 11220, 2520, 900}));
    c.push_back(cmd("Command98", "Void", {7380, 11220, 1500, 900}).back(stopRed));
    c.push_back(cmd("Command99", pressHere, {4800, 12180, 4080, 900}).back(clearYellow).hidden());
}

// Column C: payment, presets, the ring counter and the cashier.
void addPaymentColumn(std::vector<ControlDesign>& c) {
    c.push_back(cmd("cmdcash", "Total/Tend", {9000, 5460, 1920, 1200}, 16).back(payGreen).disabled());
    c.push_back(cmd("cmdcredit", "Credit", {10980, 5460, 1980, 1200}, 16).back(payGreen).disabled());
    c.push_back(cmd("Command36", "No sale", {9000, 6780, 1920, 900}));
    c.push_back(cmd("Command9", "Service", {10980, 6780, 1980, 900}));
    c.push_back(cmd("Command77", "Misc Item", {9000, 7800, 1920, 900}));
    c.push_back(text("lblringhead", "Ring", {10980, 7800, 1980, 300}, 9).align(ui::AlignCenter));
    c.push_back(text("Label33", "1", {10980, 8100, 1980, 600}, 14).align(ui::AlignCenter).bordered());
    c.push_back(text("lblcurcashier", "default", {9000, 8820, 3960, 420}));
    c.push_back(cmd("Command6", pressHere, {9000, 12180, 3960, 900}).back(clearYellow).hidden());
}

// The side-order grid, the wide clear button and the print buttons, and the
// bottom row.
void addSideOrdersAndBottom(std::vector<ControlDesign>& c) {
    for (int k = 1; k <= 27; ++k) {
        int row = (k - 1) / 3, col = (k - 1) % 3;
        c.push_back(
            cmd(sideOrderButtons[k - 1], "Command32", {13080 + 1920 * col, 3000 + 960 * row, 1815, 855})
                .back(ui::ButtonFace));
    }
    // The load moves and sizes nothing here: the clear button stays narrow
    // enough for a screen without the menu frame.
    c.push_back(
        cmd("Command97", pressHere, {13080, 12180, narrowClearWidth, 900}).back(clearYellow).hidden());

    const char* prints[4][2] = {{"Command7", "2 TO HERE Receipt"},
                                {"Command14", "2 TO GO Receipt"},
                                {"Command15", "Print Receipt"},
                                {"Command10", "1 TO HERE Receipt"}};
    for (int i = 0; i < 4; ++i)
        c.push_back(cmd(prints[i][0], prints[i][1], {13080 + 1415 * i, 13140, 1355, 960}, 10).hidden());

    const char* screens[7][2] = {{"Command101", "Log-in Cashier"},
                                 {"Command1", "Report"},
                                 {"Command37", "Refund"},
                                 {"Command93", "Expense/Venders"},
                                 {"Command8", "Edit menu"},
                                 {"Command94", "About"},
                                 {"Command27", "Exit"}};
    for (int i = 0; i < 7; ++i) {
        ControlDesign d = cmd(screens[i][0], screens[i][1], {120 + 1840 * i, 13140, 1780, 960});
        if (i == 6) d.back(stopRed);
        c.push_back(d);
    }
}

// Storage that the order and payment code keeps on the screen, never shown:
// the tax and discount of each line, the order total, the quantity box, the
// default settings text of a first run and the record as read, the void and
// no-sale counters, and the buttons whose Click others run.
void addStorage(std::vector<ControlDesign>& c) {
    int i = 0;
    c.push_back(ui::listbox("lsttaxholder", storageSlot(i++)).hidden());
    c.push_back(ui::listbox("lstdiscount", storageSlot(i++)).hidden());
    c.push_back(ui::label("lbltotholder", "", storageSlot(i++)).hidden());
    c.push_back(ui::textbox("txtqnt", "0", storageSlot(i++)).hidden());
    c.push_back(ui::textbox("Text2", pos::olderDefaultSettingsText(), storageSlot(i++)).multi().hidden());
    c.push_back(ui::textbox("Text3", "", storageSlot(i++)).hidden());
    c.push_back(ui::label("Label42", "0", storageSlot(i++)).hidden());
    c.push_back(ui::label("Label41", "0", storageSlot(i++)).hidden());
    c.push_back(cmd("Command13", "Reset Counter", storageSlot(i++)).hidden());
    c.push_back(cmd("Command96", "Side/ More", storageSlot(i++)).hidden());
    c.push_back(ui::timer("Timer3", 2000, false));
    c.push_back(ui::timer("Timer2", 2000, false));
}

ui::FormDesign buildDesign() {
    ui::FormDesign d{ui::window("Point of Sale").size(28800, 16200), {}};
    std::vector<ControlDesign>& c = d.controls;
    addEntryBoxes(c);
    addKeypadColumn(c);
    addPaymentColumn(c);
    addOrderColumn(c);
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

} // namespace startup
