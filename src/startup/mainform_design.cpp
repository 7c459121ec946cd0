// The control table of the main order screen, laid out for a 1920 x 1080
// display (28800 x 16200 twips). Everything but the frame of the specials and
// drinks fits 18740 twips across and 15360 down, so that a 1280-pixel screen
// (the narrow layout, which hides that frame) shows the whole screen; on a
// wide screen the frame stands to the right of the side orders.
//
//   top strip (Frame2): the 19 top-menu labels in two rows, the clock, the
//                       order type and the "Side/ More" button
//   column A  x 120:    the order list (names, prices), total, discount so
//                       far, and the receipt panel shown after a sale
//   column B  x 4800:   item name, price and line discount, the keypad, the
//                       add, clear, delete, void and start-over buttons
//   column C  x 9000:   payment, presets and quick amounts, Add2/Add3, the
//                       day counters, cashier, order and ticket number
//   right     x 13080:  the 27 side-order buttons, then the wide clear button
//                       and the print buttons
//   bottom    y 13140:  the screens, books and exit, two rows of six
//   y 15360:            hidden storage boxes, never shown
#include "startup/mainform.h"
#include "startup/menu_pads.h"
#include "startup/order_screen_design.h"

#include "common/default_texts.h"

#include <string_view>
#include <vector>

namespace startup {

namespace {

using namespace design;
using ui::ControlDesign;
using ui::Rect;

// Hidden storage boxes, one slot each in a row below the working area.
Rect storageSlot(int i) {
    return {120 + i * 1260, 15360, 1200, 300};
}

void addTopStrip(std::vector<ControlDesign>& c) {
    c.push_back(ui::frame("Frame2", "", {0, 0, 18740, 2760}));
    // Row 1: labels 1 to 9; row 2: labels 10 to 19.
    for (int k = 1; k <= 19; ++k) {
        bool first = k <= 9;
        int i = first ? k - 1 : k - 10;
        Rect r = first ? Rect{240 + i * 1905, 240, 1785, 1215} : Rect{240 + i * 1710, 1560, 1590, 1095};
        ui::Colour back = (k == 1 || k == 19) ? menuRed : teal;
        c.push_back(text(topMenuLabels[k - 1], "", r)
                        .in("Frame2")
                        .back(back)
                        .fore(white)
                        .align(ui::AlignCenter)
                        .bordered());
    }
    c.push_back(text("Label43", "Time", {17400, 240, 1215, 540}).in("Frame2").align(ui::AlignCenter));
    c.push_back(text("lblordertype", "", {17400, 840, 1215, 540}).in("Frame2").align(ui::AlignCenter));
    c.push_back(cmd("Command96", "Side/ More", {17400, 1440, 1215, 1215}).in("Frame2").back(menuRed));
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

// Column B: the entry boxes, the keypad and the buttons that act on lines.
void addEntryColumn(std::vector<ControlDesign>& c) {
    c.push_back(ui::textbox("txtitemname", "", {4800, 3000, 4080, 600}).font("Arial", 12, true).maxLen(20));
    // The raw digits lie behind the price display: Text1 comes later and so
    // stands in front.
    c.push_back(ui::textbox("txtprice", "", {4860, 3780, 2880, 600}).font("Arial", 12, true));
    c.push_back(
        ui::textbox("Text1", "", {4800, 3720, 3000, 720}).font("Arial", 18, true).align(ui::AlignRight));
    c.push_back(ui::textbox("txtdiscount", "0", {7920, 3720, 960, 720})
                    .font("Arial", 12, true)
                    .align(ui::AlignCenter));

    struct Key {
        const char* name;
        const char* caption;
    };
    const Key keys[4][3] = {{{"Command19", "7"}, {"Command20", "8"}, {"Command57", "9"}},
                            {{"Command24", "4"}, {"Command17", "5"}, {"Command18", "6"}},
                            {{"Command46", "1"}, {"Command45", "2"}, {"Command23", "3"}},
                            {{"Command21", "0"}, {"Command22", "00"}, {"Command2", "0.00"}}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            c.push_back(cmd(keys[row][col].name, keys[row][col].caption,
                            {4800 + col * 1380, 4560 + row * 960, 1320, 900}, 18));

    c.push_back(cmd("btnadd", "Add", {4800, 8460, 1320, 900}).disabled());
    c.push_back(cmd("btnadd2", "Add", {6180, 8460, 1320, 900}).disabled());
    c.push_back(cmd("cmdnotax", "Add/ NoTax", {7560, 8460, 1320, 900}).disabled());
    c.push_back(cmd("Command12", "Clear", {4800, 9480, 1980, 900}));
    c.push_back(cmd("Command39", "Delete Item", {6900, 9480, 1980, 900}));
    c.push_back(cmd("Command3", "Clear/  Start Over", {4800, 10500, 2520, 900}));
    c.push_back(cmd("Command98", "Void", {7380, 10500, 1500, 900}).back(stopRed));
    c.push_back(
        ui::checkbox("Check1", "Auto print Receipt", {4800, 11520, 4080, 360}).font("Arial", 12, true));
}

// Column C: payment, presets, counters and the order's particulars.
void addPaymentColumn(std::vector<ControlDesign>& c) {
    c.push_back(cmd("cmdcash", "Cash", {9000, 3000, 1920, 1200}, 16).back(payGreen).disabled());
    c.push_back(cmd("cmdcredit", "Credit", {10980, 3000, 1980, 1200}, 16).back(payGreen).disabled());
    c.push_back(cmd("Command115", "Online Paid", {9000, 4320, 1920, 900}).back(payGreen).disabled());
    c.push_back(cmd("Command36", "No sale", {10980, 4320, 1980, 900}));

    c.push_back(cmd("Command104", "Service", {9000, 5340, 1280, 840}));
    c.push_back(cmd("Command107", "Tip", {10340, 5340, 1280, 840}));
    c.push_back(cmd("Command108", "Misc", {11680, 5340, 1280, 840}));
    c.push_back(cmd("Command77", "Misc Item", {9000, 6300, 1920, 840}));
    c.push_back(cmd("Command114", "Special", {10980, 6300, 1980, 840}));
    const char* amounts[4][2] = {
        {"Command110", "10.00"}, {"Command111", "15.00"}, {"Command112", "20.00"}, {"Command113", "50.00"}};
    for (int i = 0; i < 4; ++i)
        c.push_back(cmd(amounts[i][0], amounts[i][1], {9000 + i * 1010, 7260, 930, 840}));
    c.push_back(cmd("Command106", "Add2", {9000, 8220, 1920, 840}));
    c.push_back(cmd("Command105", "Add3", {10980, 8220, 1980, 840}));

    // Day counters under their headings.
    const char* counters[4][3] = {{"lblringhead", "Ring", "Label33"},
                                  {"lblvoidhead", "Void", "Label42"},
                                  {"lblnosalehead", "N/Sale", "Label41"},
                                  {"lbldelhead", "Del", "Label52"}};
    for (int i = 0; i < 4; ++i) {
        int left = 9000 + i * 1010;
        c.push_back(text(counters[i][0], counters[i][1], {left, 9180, 930, 300}, 9).align(ui::AlignCenter));
        c.push_back(text(counters[i][2], "0", {left, 9480, 930, 480}).align(ui::AlignCenter).bordered());
    }
    c.push_back(text("lblcurcashier", "", {9000, 10080, 3960, 420}));
    c.push_back(text("lblordernumber", "", {9000, 10560, 2760, 420}));
    c.push_back(text("lblticketnumber2", "0", {11820, 10560, 1140, 420}).align(ui::AlignCenter).bordered());
}

// The side-order grid, the clear buttons shown after a sale, the print
// buttons and the bottom rows.
void addSideOrdersAndBottom(std::vector<ControlDesign>& c) {
    for (int k = 1; k <= 27; ++k) {
        int row = (k - 1) / 3, col = (k - 1) % 3;
        c.push_back(cmd(sideOrderButtons[k - 1], "", {13080 + 1920 * col, 3000 + 960 * row, 1815, 855})
                        .back(ui::ButtonFace));
    }

    // "Press here" stands in three places after a sale; the one under the side
    // orders reaches under the specials frame on a wide screen.
    c.push_back(cmd("Command99", pressHere, {4800, 12120, 4080, 900}).back(clearYellow).hidden());
    c.push_back(cmd("Command6", pressHere, {9000, 12120, 3960, 900}).back(clearYellow).hidden());
    c.push_back(cmd("Command97", pressHere, {13080, 12120, wideClearWidth, 900}).back(clearYellow).hidden());

    const char* prints[5][2] = {{"Command109", "Print Receipt"},
                                {"Command7", "Print to Kitchen"},
                                {"Command10", "1 TO HERE Receipt"},
                                {"Command15", "1 TO GO Receipt"},
                                {"Command14", "2 TO GO Receipt"}};
    for (int i = 0; i < 5; ++i)
        c.push_back(
            cmd(prints[i][0], prints[i][1], {13080 + 1905 * (i % 3), 13140 + 1020 * (i / 3), 1845, 960})
                .hidden());

    const char* screens[12][2] = {{"Command101", "Log-in Cashier"},
                                  {"Command103", "+Open/ Call-in / Online Order"},
                                  {"Command117", "Discounts"},
                                  {"Command37", "Refund"},
                                  {"Command1", "Report"},
                                  {"Command93", "Expenses/Venders"},
                                  {"Command116", "Kitchen Display"},
                                  {"Command8", "Edit menu"},
                                  {"Command100", "800/600 res/Small"},
                                  {"Command102", "Screen2 /Prefered for none restaurant"},
                                  {"Command94", "About"},
                                  {"Command27", "Exit"}};
    for (int i = 0; i < 12; ++i) {
        ControlDesign d =
            cmd(screens[i][0], screens[i][1], {120 + 2140 * (i % 6), 13140 + 1020 * (i / 6), 2080, 960});
        if (std::string_view(screens[i][0]) == "Command102") d.size(9.75); // the longest caption
        if (i == 11) d.back(stopRed);
        c.push_back(d);
    }
}

// Storage that the order and payment code keeps on the screen, never shown:
// the tax and discount of each line, the order total, the tender boxes, the
// quantity box, the default texts of a first run, the cashier id, and three
// buttons whose Click others run.
void addStorage(std::vector<ControlDesign>& c) {
    int i = 0;
    c.push_back(ui::listbox("lsttaxholder", storageSlot(i++)).hidden());
    c.push_back(ui::listbox("lstdiscount", storageSlot(i++)).hidden());
    c.push_back(ui::label("lbltotholder", "", storageSlot(i++)).hidden());
    c.push_back(ui::textbox("txtamounttend", "", storageSlot(i++)).hidden());
    c.push_back(ui::textbox("Text4", "", storageSlot(i++)).hidden());
    c.push_back(ui::textbox("txtqnt", "0", storageSlot(i++)).hidden());
    c.push_back(ui::textbox("Text6", pos::defaultTaxText(), storageSlot(i++)).multi().hidden());
    c.push_back(ui::textbox("Text2", pos::defaultSettingsText(), storageSlot(i++)).multi().hidden());
    c.push_back(ui::label("lblcurcashier_id", "", storageSlot(i++)).hidden());
    c.push_back(cmd("Command9", "Misc Item", storageSlot(i++)).hidden());
    c.push_back(cmd("Command11", "Side/ More", storageSlot(i++)).hidden());
    c.push_back(cmd("Command13", "Reset Counter", storageSlot(i++)).hidden());
    c.push_back(ui::timer("Timer3", 2000, false));
}

ui::FormDesign buildDesign() {
    ui::FormDesign d{ui::window("Point of Sale").size(28800, 16200), {}};
    std::vector<ControlDesign>& c = d.controls;
    addEntryColumn(c);
    addPaymentColumn(c);
    addOrderColumn(c);
    addTopStrip(c);
    addSideOrdersAndBottom(c);
    addSpecialsFrame(c, wideFrameLeft, "");
    addStorage(c);
    tabFromPriceEntry(c);
    return d;
}

} // namespace

const ui::FormDesign& mainformDesign() {
    static const ui::FormDesign design = buildDesign();
    return design;
}

} // namespace startup
