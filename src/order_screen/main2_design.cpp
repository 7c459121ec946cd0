// The control table of the compact order screen, laid out for an 800 x 600
// display (12000 x 9000 twips). Places are given on that display's pixel
// grid, 15 twips to the pixel.
//
//   top strip (Frame2) y 0:  the 19 top-menu labels in two rows, the clock,
//                            the order type and the "Side/ More" button
//   column A  x 4:           the order list, total, tip and discount so far,
//                            and the receipt panel shown after a sale
//   column B  x 198:         item name, price and line discount, the keypad
//                            with its add buttons, clear, delete and void
//   column C  x 382:         tender display, payment, presets, Add2/Add3, the
//                            day counters, cashier, order and ticket number,
//                            and a clear button shown after a sale
//   column D  x 554:         the 27 side-order buttons
//   y 504:                   clear and print buttons shown after a sale
//   y 552:                   the screens, books and exit
//   y 600 and below:         hidden storage, never shown
// The specials and drinks frame stands beyond the working area and shows
// only on a wide screen.
#include "order_screen/main2.h"
#include "order_screen/order_screen_design.h"

#include "common/default_texts.h"

#include <vector>

namespace screen {

namespace {

using namespace design;
using ui::ControlDesign;
using ui::Rect;

constexpr int twipsPerPixel = 15;

// A place on the 800 x 600 grid.
constexpr Rect px(int x, int y, int w, int h) {
    return {x * twipsPerPixel, y * twipsPerPixel, w * twipsPerPixel, h * twipsPerPixel};
}

// A grid on the 800 x 600 grid: the first cell and the pitches in pixels.
constexpr Grid pxGrid(Rect first, int colPitch, int rowPitch = 0) {
    return {px(first.left, first.top, first.width, first.height), colPitch * twipsPerPixel,
            rowPitch * twipsPerPixel};
}

void addTopStrip(std::vector<ControlDesign>& c) {
    c.push_back(ui::frame("Frame2", "", px(0, 0, 800, 100)));
    // Row 1: labels 1 to 9 with the clock and order type beside them; row 2:
    // labels 10 to 19; "Side/ More" at the end of both rows.
    addTopMenuLabels(c, blankTopLabels(), pxGrid({4, 4, 68, 44}, 72), pxGrid({4, 52, 68, 44}, 72), 8);
    c.push_back(text("Label43", "Time", px(652, 4, 68, 22), 9).in("Frame2").align(ui::AlignCenter));
    c.push_back(text("lblordertype", "", px(652, 26, 68, 22), 8).in("Frame2").align(ui::AlignCenter));
    c.push_back(cmd("Command96", "Side/ More", px(724, 4, 72, 92), 10).in("Frame2").back(menuRed));
    c.push_back(ui::timer("Timer4", 6000).in("Frame2"));
}

// Column A: the order, its totals and the receipt panel.
void addOrderColumn(std::vector<ControlDesign>& c) {
    c.push_back(ui::listbox("List1", px(4, 104, 136, 150)).font("Arial", 10, true));
    c.push_back(ui::listbox("List3", px(140, 104, 54, 150)).font("Arial", 10, true));
    c.push_back(text("Label4", "Total:", px(4, 258, 64, 30), 12).align(ui::AlignRight));
    c.push_back(text("lbltotamountleft", "0.00", px(68, 258, 126, 30), 14)
                    .back(white)
                    .align(ui::AlignRight)
                    .bordered());
    // The tip on the order so far, beside the discount so far.
    c.push_back(text("Label47", "", px(4, 292, 62, 22), 9).align(ui::AlignRight));
    c.push_back(ui::textbox("txtdicountholder", "0", px(68, 292, 126, 22))
                    .font("Arial", 10, true)
                    .back(ui::Highlight)
                    .fore(white)
                    .align(ui::AlignRight));
    // The receipt panel: at 7 points a 27-column receipt line fits beside the
    // scroll bar.
    c.push_back(ui::textbox("txtreporttop", "", px(4, 318, 180, 70)).font("Consolas", 7).multi().hidden());
    c.push_back(ui::textbox("Text5", "", px(186, 318, 8, 182)).hidden());
    c.push_back(ui::textbox("txtreceipt", "", px(4, 392, 180, 108)).font("Consolas", 7).multi().hidden());
}

// Column B: the entry boxes, the keypad and the buttons that act on lines.
void addEntryColumn(std::vector<ControlDesign>& c) {
    c.push_back(ui::textbox("txtitemname", "", px(198, 104, 132, 28)).font("Arial", 10, true).maxLen(20));
    c.push_back(
        ui::textbox("txtdiscount", "0", px(334, 104, 44, 28)).font("Arial", 10, true).align(ui::AlignCenter));
    addEntryBehindDisplay(c, "txtprice", px(202, 140, 120, 30), 10, "Text1", px(198, 134, 180, 46), 27.75);
    addKeypadWithAddRow(c, pxGrid({198, 184, 58, 43}, 61, 46), 14, {10, 9, "Add No Tax"});
    c.push_back(cmd("Command104", "Clear", px(198, 414, 88, 40), 10));
    c.push_back(cmd("Command39", "Delete Item", px(290, 414, 88, 40), 10));
    c.push_back(cmd("Command98", "Void", px(198, 458, 180, 42), 12).back(stopRed));
}

// Column C: tender, payment, presets, counters and the order's particulars.
void addPaymentColumn(std::vector<ControlDesign>& c) {
    addEntryBehindDisplay(c, "txtamounttend", px(386, 108, 120, 30), 10, "Text4", px(382, 104, 168, 40),
                          21.75);
    c.push_back(payButton("cmdcash", "Cash", px(382, 148, 82, 56), 14));
    c.push_back(payButton("cmdcredit", "Credit", px(468, 148, 82, 56), 14));
    c.push_back(payButton("Command115", "Online Paid", px(382, 208, 82, 40), 10));
    c.push_back(cmd("Command36", "No sale", px(468, 208, 82, 40), 10));

    c.push_back(cmd("Command102", "Service", px(382, 252, 54, 40), 9));
    c.push_back(cmd("Command103", "Tip", px(439, 252, 54, 40), 9));
    c.push_back(cmd("Command9", "Misc", px(496, 252, 54, 40), 9));
    c.push_back(cmd("Command106", "Add2", px(382, 296, 82, 40), 10));
    c.push_back(cmd("Command105", "Add3", px(468, 296, 82, 40), 10));

    addDayCounters(c, pxGrid({382, 340, 40, 14}, 42), 7, pxGrid({382, 354, 40, 24}, 42), 10);
    c.push_back(text("lblcurcashier", "", px(382, 382, 168, 20), 10));
    c.push_back(text("lblordernumber", "", px(382, 404, 120, 20), 9));
    c.push_back(text("lblticketnumber2", "0", px(506, 404, 44, 20), 9).align(ui::AlignCenter).bordered());
    c.push_back(ui::checkbox("Check1", "Auto print Receipt", px(382, 424, 168, 40)).font("Arial", 9, true));
    c.push_back(clearButton("Command6", px(382, 464, 168, 36), 9));
}

// The buttons shown after a sale, then the screens, books and exit.
void addBottomRows(std::vector<ControlDesign>& c) {
    // Another clear button, the print buttons, and the wide clear button at
    // the end of the row: on a wide screen it reaches beyond the compact area.
    c.push_back(clearButton("Command99", px(4, 504, 128, 44), 9));
    const NamedCaption prints[4] = {{"Command7", "Print to Kitchen"},
                                    {"Command14", "2 TO GO Receipt"},
                                    {"Command15", "Print Receipt"},
                                    {"Command10", "1 TO HERE Receipt"}};
    for (ControlDesign& print : addButtonRows(c, prints, pxGrid({136, 504, 68, 44}, 70), 4, 8))
        print.hidden();
    c.push_back(clearButton(
        "Command97", {420 * twipsPerPixel, 504 * twipsPerPixel, narrowClearWidth, 44 * twipsPerPixel}, 10));

    const NamedCaption screens[9] = {
        {"Command101", "Log-in"},    {"Command77", "+Open/ Call-in / Online Order"},
        {"Command117", "Discounts"}, {"Command37", "Refund"},
        {"Command1", "Report"},      {"Command93", "Expense/Venders"},
        {"Command8", "Edit menu"},   {"Command94", "About"},
        {"Command27", "Exit"}};
    std::span<ControlDesign> row = addButtonRows(c, screens, pxGrid({4, 552, 86, 44}, 88), 9, 9);
    row[1].size(8); // the longest caption
    row.back().back(stopRed);
}

// Storage that the order and payment code keeps on the screen, never shown:
// the tax and discount of each line, the order total, the quantity box, the
// default texts of a first run, the cashier id, and the buttons whose Click
// others run.
void addStorage(std::vector<ControlDesign>& c) {
    // The compact screen's first-run texts: a tax table of the single
    // character "0" and the older, shorter settings text.
    addStorageRow(c, compactHeight + 240,
                  {ui::listbox("lsttaxholder", {}), ui::listbox("lstdiscount", {}),
                   ui::label("lbltotholder", "", {}), ui::textbox("txtqnt", "0", {}),
                   ui::textbox("Text6", "0", {}),
                   ui::textbox("Text2", pos::olderDefaultSettingsText(), {}).multi(),
                   ui::label("lblcurcashier_id", "", {}), cmd("Command12", "Clear", {}),
                   cmd("Command3", "Clear/  Start Over", {}), cmd("Command11", "Side/ More", {}),
                   cmd("Command13", "Reset Counter", {})});
    c.push_back(ui::timer("Timer3", 2000, false));
}

ui::FormDesign buildDesign() {
    ui::FormDesign d{ui::window("Point of Sale").size(compactWidth, compactHeight), {}};
    std::vector<ControlDesign>& c = d.controls;
    addEntryColumn(c);
    addPaymentColumn(c);
    addOrderColumn(c);
    addTopStrip(c);
    // Column D: the side-order grid.
    addSideOrderGrid(c, pxGrid({554, 104, 79, 41}, 81, 44), 9, "");
    addBottomRows(c);
    addSpecialsFrame(c, wideFrameLeft, "Command16");
    addStorage(c);
    tabFromPriceEntry(c);
    return d;
}

} // namespace

const ui::FormDesign& main2Design() {
    static const ui::FormDesign design = buildDesign();
    return design;
}

} // namespace screen
