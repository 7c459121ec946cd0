/*
 * Builds the shared parts of the order screens' control tables: bold Arial buttons and labels, the
 * frame of 21 specials and 15 drinks, and the tab order, which depends on the order in which
 * controls were added.
 */
#include "startup/order_screen_design.h"
#include "startup/menu_pads.h"

namespace startup::design {

ui::ControlDesign cmd(const char* name, const char* caption, ui::Rect r, double pt) {
    return ui::button(name, caption, r).font("Arial", pt, true);
}

ui::ControlDesign text(const char* name, const char* caption, ui::Rect r, double pt) {
    return ui::label(name, caption, r).font("Arial", pt, true);
}

void addSpecialsFrame(std::vector<ui::ControlDesign>& c, int left, const char* buttonCaption) {
    c.push_back(ui::frame("Frame1", "Top 21 ", {left, 0, 4200, 12015}).font("Arial", 9, true));
    const int lefts[3] = {120, 1680, 3120};
    const int widths[3] = {1455, 1335, 975};
    const double points[3] = {12, 12, 9.75};
    // Three buttons to a row; for example k = 8 gives row 2, column 1, so left 1680 and top 2160.
    // The narrow third column takes 9.75 points.
    for (int k = 1; k <= 21; ++k) {
        int row = (k - 1) / 3, col = (k - 1) % 3;
        c.push_back(
            ui::button(specialButtons[k - 1], buttonCaption, {lefts[col], 240 + 960 * row, widths[col], 855})
                .in("Frame1")
                .font("Arial Narrow", points[col], true)
                .back(ui::ButtonFace));
    }
    // The drinks start below the seventh specials row, which ends at 6855.
    c.push_back(text("Label34", "Drinks", {120, 6870, 3975, 285}, 9).in("Frame1"));
    for (int k = 1; k <= 15; ++k) {
        int row = (k - 1) / 3, col = (k - 1) % 3;
        c.push_back(
            ui::button(drinkButtons[k - 1], buttonCaption, {lefts[col], 7200 + 960 * row, widths[col], 855})
                .in("Frame1")
                .font("Arial Narrow", points[col], true)
                .back(ui::ButtonFace));
    }
}

// txtprice gets tab 0 so it comes first; every other control takes 1, 2, 3 and so on in table
// order.
void tabFromPriceEntry(std::vector<ui::ControlDesign>& c) {
    int tab = 1;
    for (ui::ControlDesign& control : c)
        control.tab(control.name == "txtprice" ? 0 : tab++);
}

} // namespace startup::design
