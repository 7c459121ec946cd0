/*
 * Builds the control tables of the order screens. Small helpers give every button and label its
 * bold Arial style, and each add function appends one block of controls to the caller's vector in
 * the order they should stack and tab. Grids place repeated blocks cell by cell, so a screen
 * passes its own geometry while the arrangement stays shared. The wide namespace fixes the
 * geometry of the main and retail screens. tabFromPriceEntry numbers controls by their place in
 * the table, so controls added after it get no tab index from it.
 */
#include "order_screen/order_screen_design.h"
#include "order_screen/menu_pads.h"

#include "sale/keypad.h"

namespace screen::design {

ui::ControlDesign cmd(const char* name, const char* caption, ui::Rect r, double pt) {
    return ui::button(name, caption, r).font("Arial", pt, true);
}

ui::ControlDesign text(const char* name, const char* caption, ui::Rect r, double pt) {
    return ui::label(name, caption, r).font("Arial", pt, true);
}

ui::ControlDesign payButton(const char* name, const char* caption, ui::Rect r, double pt) {
    return cmd(name, caption, r, pt).back(payGreen).disabled();
}

ui::ControlDesign clearButton(const char* name, ui::Rect r, double pt) {
    // Every clear button carries the same pressHere caption and starts hidden.
    return cmd(name, pressHere, r, pt).back(clearYellow).hidden();
}

void addEntryBehindDisplay(std::vector<ui::ControlDesign>& c, const char* box, ui::Rect boxRect, double boxPt,
                           const char* display, ui::Rect displayRect, double displayPt) {
    // The box is pushed first and the display second, so the display is drawn over it; swapping
    // these two lines would put the empty box in front.
    c.push_back(ui::textbox(box, "", boxRect).font("Arial", boxPt, true));
    c.push_back(ui::textbox(display, "", displayRect).font("Arial", displayPt, true).align(ui::AlignRight));
}

std::span<ui::ControlDesign> addButtonRows(std::vector<ui::ControlDesign>& c,
                                           std::span<const NamedCaption> buttons, const Grid& grid,
                                           int perRow, double pt) {
    // Remembers where this block begins, so the returned span covers only the buttons added here;
    // it points into `c` and goes stale once `c` grows and reallocates.
    const size_t from = c.size();
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Rows fill left to right: with perRow 4, button 5 lands at row 1, column 1.
        const int row = int(i) / perRow, col = int(i) % perRow;
        c.push_back(cmd(buttons[i].name, buttons[i].caption, grid.cell(row, col), pt));
    }
    return std::span(c).subspan(from);
}

std::array<TopLabel, 19> blankTopLabels() {
    std::array<TopLabel, 19> labels;
    // Positions 1 and 19 (indices 0 and 18) are red and the 17 between them are teal; every
    // caption starts empty.
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i] = {"", (i == 0 || i == 18) ? menuRed : teal};
    return labels;
}

void addTopMenuLabels(std::vector<ui::ControlDesign>& c, std::span<const TopLabel, 19> labels,
                      const Grid& firstRow, const Grid& secondRow, double pt) {
    for (int k = 1; k <= 19; ++k) {
        // Position k picks its grid: k 9 is firstRow cell (0, 8), and k 10 restarts at secondRow
        // cell (0, 0), so the second row holds ten labels.
        const ui::Rect r = k <= 9 ? firstRow.cell(0, k - 1) : secondRow.cell(0, k - 10);
        const TopLabel& label = labels[size_t(k - 1)];
        c.push_back(text(topMenuLabels[size_t(k - 1)], label.caption, r, pt)
                        .in("Frame2")
                        .back(label.back)
                        .fore(white)
                        .align(ui::AlignCenter)
                        .bordered());
    }
}

void addKeypad(std::vector<ui::ControlDesign>& c, const Grid& keys, double pt) {
    // Row by row from the top: 7 8 9, 4 5 6, 1 2 3, then 0 and 00; each key
    // shows what it types.
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3, col = i % 3;
        // keypadKeys is read from the bottom-left key upward: row 0, column 0 reads index 6, row
        // 2, column 2 reads index 2, and indices 9 and 10 fill row 3.
        const order::KeypadKey& key = order::keypadKeys[size_t(6 - 3 * row + col)];
        c.push_back(cmd(key.button, key.appends, keys.cell(row, col), pt));
    }
    for (int col = 0; col < 2; ++col) {
        const order::KeypadKey& key = order::keypadKeys[size_t(9 + col)];
        c.push_back(cmd(key.button, key.appends, keys.cell(3, col), pt));
    }
}

void addKeypadWithAddRow(std::vector<ui::ControlDesign>& c, const Grid& keys, double keyPt,
                         const AddRow& row) {
    addKeypad(c, keys, keyPt);
    // The second Add takes the keypad's free cell (3, 2); the row below holds 0.00, Add and the
    // no-tax Add.
    c.push_back(cmd("btnadd2", "Add", keys.cell(3, 2), row.addPt).disabled());
    c.push_back(cmd("Command2", "0.00", keys.cell(4, 0), keyPt));
    c.push_back(cmd("btnadd", "Add", keys.cell(4, 1), row.addPt).disabled());
    // "Misc Item" takes the place of Add while no price is typed.
    c.push_back(cmd("Command100", "Misc Item", keys.cell(4, 1), row.smallPt).hidden());
    c.push_back(cmd("cmdnotax", row.noTax, keys.cell(4, 2), row.smallPt).disabled());
}

void addSideOrderGrid(std::vector<ui::ControlDesign>& c, const Grid& grid, double pt, const char* caption) {
    // Side order k sits at row (k-1)/3, column (k-1)%3, so k 27 lands at row 8, column 2; every
    // button gets the same caption until the load captions it.
    for (int k = 1; k <= 27; ++k)
        c.push_back(cmd(sideOrderButtons[size_t(k - 1)], caption, grid.cell((k - 1) / 3, (k - 1) % 3), pt)
                        .back(ui::ButtonFace));
}

void addDayCounters(std::vector<ui::ControlDesign>& c, const Grid& headings, double headingPt,
                    const Grid& counts, double countPt) {
    // Each heading is paired with its count label, which starts at "0"; pair i goes to column i of
    // both grids.
    const NamedCaption counters[4][2] = {{{"lblringhead", "Ring"}, {"Label33", "0"}},
                                         {{"lblvoidhead", "Void"}, {"Label42", "0"}},
                                         {{"lblnosalehead", "N/Sale"}, {"Label41", "0"}},
                                         {{"lbldelhead", "Del"}, {"Label52", "0"}}};
    for (int i = 0; i < 4; ++i) {
        const NamedCaption& heading = counters[i][0];
        const NamedCaption& count = counters[i][1];
        c.push_back(
            text(heading.name, heading.caption, headings.cell(0, i), headingPt).align(ui::AlignCenter));
        c.push_back(
            text(count.name, count.caption, counts.cell(0, i), countPt).align(ui::AlignCenter).bordered());
    }
}

void addSpecialsFrame(std::vector<ui::ControlDesign>& c, int left, const char* buttonCaption) {
    // The frame is 12015 twips tall. With 21 specials from top 240, the seventh row starts at 240
    // + 960*6 = 6000 and ends at 6855, just above the Drinks heading at 6870. Fifteen drinks from
    // 7200 end at 11040 + 855 = 11895.
    c.push_back(ui::frame("Frame1", "Top 21 ", {left, 0, 4200, 12015}).font("Arial", 9, true));
    // Three columns of one width, one row every 960 twips.
    auto addButtons = [&](std::span<const char* const> names, int top) {
        const int lefts[3] = {120, 1470, 2820};
        const int widths[3] = {1260, 1260, 1260};
        const double points[3] = {11, 11, 11};
        for (size_t k = 0; k < names.size(); ++k) {
            const int row = int(k) / 3, col = int(k) % 3;
            c.push_back(ui::button(names[k], buttonCaption, {lefts[col], top + 960 * row, widths[col], 855})
                            .in("Frame1")
                            .font("Arial Narrow", points[col], true)
                            .back(ui::ButtonFace));
        }
    };
    addButtons(specialButtons, 240);
    c.push_back(text("Label34", "Drinks", {120, 6870, 3975, 285}, 9).in("Frame1"));
    addButtons(drinkButtons, 7200);
}

void addStorageRow(std::vector<ui::ControlDesign>& c, int top, std::vector<ui::ControlDesign> stored) {
    for (size_t i = 0; i < stored.size(); ++i) {
        // Slot i is placed at left 120 + 1260*i (slot 2 at 2640), 1200 by 300, whatever rectangle
        // it was built with; the vector is taken by value so its elements can be moved out.
        stored[i].rect = {120 + int(i) * 1260, top, 1200, 300};
        stored[i].hidden();
        c.push_back(std::move(stored[i]));
    }
}

void tabFromPriceEntry(std::vector<ui::ControlDesign>& c) {
    int tab = 1;
    // The price entry always gets tab index 0 and uses up no number, so the other controls take 1,
    // 2, 3 and so on in table order.
    for (ui::ControlDesign& control : c)
        control.tab(control.name == "txtprice" ? 0 : tab++);
}

namespace wide {

void addTopStrip(std::vector<ui::ControlDesign>& c, std::span<const TopLabel, 19> labels) {
    c.push_back(ui::frame("Frame2", "", {0, 0, 18740, 2760}));
    // Nine first-row labels at pitch 1905 end at 240 + 8*1905 + 1785 = 17265, and ten second-row
    // labels at pitch 1710 end at 17220, both short of the clock at 17400.
    addTopMenuLabels(c, labels, {{240, 240, 1785, 1215}, 1905}, {{240, 1560, 1590, 1095}, 1710}, 12);
    c.push_back(text("Label43", "Time", {17400, 240, 1215, 540}).in("Frame2").align(ui::AlignCenter));
}

void addOrderColumn(std::vector<ui::ControlDesign>& c) {
    // The name list (120 to 3480) and the price list (3480 to 4680) stand edge to edge.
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

Grid keypad(int top) {
    // Keys are 1320 by 900 at pitches 1380 and 960, leaving 60 twips between neighbours; only the
    // top varies by screen.
    return {{4800, top, 1320, 900}, 1380, 960};
}

void addLineButtons(std::vector<ui::ControlDesign>& c, int firstTop, int secondTop) {
    c.push_back(cmd("Command12", "Clear", {4800, firstTop, 1980, 900}));
    c.push_back(cmd("Command39", "Delete Item", {6900, firstTop, 1980, 900}));
    c.push_back(cmd("Command3", "Clear/  Start Over", {4800, secondTop, 2520, 900}));
    c.push_back(cmd("Command98", "Void", {7380, secondTop, 1500, 900}).back(stopRed));
}

void addSideOrders(std::vector<ui::ControlDesign>& c, const char* caption) {
    // Three columns at pitch 1920 from left 13080, with rows every 960 from top 3000.
    addSideOrderGrid(c, {{13080, 3000, 1815, 855}, 1920, 960}, 12, caption);
}

} // namespace wide

} // namespace screen::design
