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
#include "order_screen/mainform.h"
#include "order_screen/order_screen_design.h"

#include "common/default_texts.h"

#include <vector>

namespace screen {

namespace {

using namespace design;
using ui::ControlDesign;

void addTopStrip(std::vector<ControlDesign>& c) {
    wide::addTopStrip(c, blankTopLabels());
    c.push_back(text("lblordertype", "", {17400, 840, 1215, 540}).in("Frame2").align(ui::AlignCenter));
    c.push_back(cmd("Command96", "Side/ More", {17400, 1440, 1215, 1215}).in("Frame2").back(menuRed));
    c.push_back(ui::timer("Timer4", 6000).in("Frame2"));
}

// Column B: the entry boxes, the keypad and the buttons that act on lines.
void addEntryColumn(std::vector<ControlDesign>& c) {
    c.push_back(ui::textbox("txtitemname", "", {4800, 3000, 4080, 600}).font("Arial", 12, true).maxLen(20));
    addEntryBehindDisplay(c, "txtprice", {4860, 3780, 2880, 600}, 12, "Text1", {4800, 3720, 3000, 720}, 18);
    c.push_back(ui::textbox("txtdiscount", "0", {7920, 3720, 960, 720})
                    .font("Arial", 12, true)
                    .align(ui::AlignCenter));

    const Grid keys = wide::keypad(4560);
    addKeypad(c, keys, 18);
    c.push_back(cmd("Command2", "0.00", keys.cell(3, 2), 18));

    c.push_back(cmd("btnadd", "Add", {4800, 8460, 1320, 900}).disabled());
    c.push_back(cmd("btnadd2", "Add", {6180, 8460, 1320, 900}).disabled());
    c.push_back(cmd("cmdnotax", "Add/ NoTax", {7560, 8460, 1320, 900}).disabled());
    wide::addLineButtons(c, 9480, 10500);
    c.push_back(
        ui::checkbox("Check1", "Auto print Receipt", {4800, 11400, 4080, 840}).font("Arial", 12, true));
}

// Column C: payment, presets, counters and the order's particulars.
void addPaymentColumn(std::vector<ControlDesign>& c) {
    c.push_back(payButton("cmdcash", "Cash", {9000, 3000, 1920, 1200}, 16));
    c.push_back(payButton("cmdcredit", "Credit", {10980, 3000, 1980, 1200}, 16));
    c.push_back(payButton("Command115", "Online Paid", {9000, 4320, 1920, 900}));
    c.push_back(cmd("Command36", "No sale", {10980, 4320, 1980, 900}));

    c.push_back(cmd("Command104", "Service", {9000, 5340, 1280, 840}));
    c.push_back(cmd("Command107", "Tip", {10340, 5340, 1280, 840}));
    c.push_back(cmd("Command108", "Misc", {11680, 5340, 1280, 840}));
    c.push_back(cmd("Command77", "Misc Item", {9000, 6300, 1920, 840}));
    c.push_back(cmd("Command114", "Special", {10980, 6300, 1980, 840}));
    const NamedCaption amounts[4] = {
        {"Command110", "10.00"}, {"Command111", "15.00"}, {"Command112", "20.00"}, {"Command113", "50.00"}};
    addButtonRows(c, amounts, {{9000, 7260, 930, 840}, 1010}, 4, 12);
    c.push_back(cmd("Command106", "Add2", {9000, 8220, 1920, 840}));
    c.push_back(cmd("Command105", "Add3", {10980, 8220, 1980, 840}));

    addDayCounters(c, {{9000, 9180, 930, 300}, 1010}, 9, {{9000, 9480, 930, 480}, 1010}, 12);
    c.push_back(text("lblcurcashier", "", {9000, 10080, 3960, 420}));
    c.push_back(text("lblordernumber", "", {9000, 10560, 2760, 420}));
    c.push_back(text("lblticketnumber2", "0", {11820, 10560, 1140, 420}).align(ui::AlignCenter).bordered());
}

// The side-order grid, the clear buttons shown after a sale, the print
// buttons and the bottom rows.
void addSideOrdersAndBottom(std::vector<ControlDesign>& c) {
    wide::addSideOrders(c, "");

    // "Press here" stands in three places after a sale; the one under the side
    // orders reaches under the specials frame on a wide screen.
    c.push_back(clearButton("Command99", {4800, 12240, 4080, 780}));
    c.push_back(clearButton("Command6", {9000, 12240, 3960, 780}));
    c.push_back(clearButton("Command97", {13080, 12240, wideClearWidth, 780}));

    const NamedCaption prints[5] = {{"Command109", "Print Receipt"},
                                    {"Command7", "Print to Kitchen"},
                                    {"Command10", "1 TO HERE Receipt"},
                                    {"Command15", "1 TO GO Receipt"},
                                    {"Command14", "2 TO GO Receipt"}};
    for (ControlDesign& print : addButtonRows(c, prints, {{13080, 13140, 1845, 960}, 1905, 1020}, 3, 12))
        print.hidden();

    const NamedCaption screens[12] = {{"Command101", "Log-in Cashier"},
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
    std::span<ControlDesign> row = addButtonRows(c, screens, {{120, 13140, 2080, 960}, 2140, 1020}, 6, 12);
    row[9].size(9.75); // the longest caption
    row.back().back(stopRed);
}

// Storage that the order and payment code keeps on the screen, never shown:
// the tax and discount of each line, the order total, the tender boxes, the
// quantity box, the default texts of a first run, the cashier id, and three
// buttons whose Click others run.
void addStorage(std::vector<ControlDesign>& c) {
    addStorageRow(c, wide::storageTop,
                  {ui::listbox("lsttaxholder", {}), ui::listbox("lstdiscount", {}),
                   ui::label("lbltotholder", "", {}), ui::textbox("txtamounttend", "", {}),
                   ui::textbox("Text4", "", {}), ui::textbox("txtqnt", "0", {}),
                   ui::textbox("Text6", pos::defaultTaxText(), {}).multi(),
                   ui::textbox("Text2", pos::defaultSettingsText(), {}).multi(),
                   ui::label("lblcurcashier_id", "", {}), cmd("Command9", "Misc Item", {}),
                   cmd("Command11", "Side/ More", {}), cmd("Command13", "Reset Counter", {})});
    c.push_back(ui::timer("Timer3", 2000, false));
}

ui::FormDesign buildDesign() {
    // Full screen, without a frame: the controls stretch over the whole display.
    ui::FormDesign d{ui::window("Point of Sale").size(28800, 16200).border(ui::BorderNone), {}};
    std::vector<ControlDesign>& c = d.controls;
    addEntryColumn(c);
    addPaymentColumn(c);
    wide::addOrderColumn(c);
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

} // namespace screen
