#pragma once
// What the control tables of the three order screens share: the colours and
// styles of the working buttons, the blocks whose arrangement is the same on
// every screen (placed by each screen's own grid), and the blocks whose
// geometry is the same on the two wide screens (main and retail).
#include "ui/design.h"

#include <array>
#include <span>
#include <vector>

namespace screen::design {

inline constexpr ui::Colour white = 16777215;
inline constexpr ui::Colour teal = 8421376;
inline constexpr ui::Colour menuRed = 192;
inline constexpr ui::Colour payGreen = ui::rgb(170, 230, 170);
inline constexpr ui::Colour stopRed = ui::rgb(255, 190, 190);
inline constexpr ui::Colour clearYellow = ui::rgb(255, 245, 160);

// The caption of the three buttons shown after a sale.
inline constexpr const char* pressHere = "Press Here To Clear/  Star New Order";

// Equal cells in rows and columns: cell (row, col) stands `colPitch` across
// and `rowPitch` down from the first.
struct Grid {
    ui::Rect first;
    int colPitch = 0;
    int rowPitch = 0;

    ui::Rect cell(int row, int col) const {
        return {first.left + col * colPitch, first.top + row * rowPitch, first.width, first.height};
    }
};

struct NamedCaption {
    const char* name;
    const char* caption;
};

// Buttons and labels of the order screens: bold Arial.
ui::ControlDesign cmd(const char* name, const char* caption, ui::Rect r, double pt = 12);
ui::ControlDesign text(const char* name, const char* caption, ui::Rect r, double pt = 12);
// A payment button: green, and waiting for an item.
ui::ControlDesign payButton(const char* name, const char* caption, ui::Rect r, double pt = 12);
// A "Press here" button, shown only after a sale.
ui::ControlDesign clearButton(const char* name, ui::Rect r, double pt = 12);

// An entry box that lies behind its display: the display comes later in the
// table and so stands in front. Both bold Arial, the display right-aligned.
void addEntryBehindDisplay(std::vector<ui::ControlDesign>& c, const char* box, ui::Rect boxRect, double boxPt,
                           const char* display, ui::Rect displayRect, double displayPt);

// Buttons in table order across `grid`, `perRow` to a row; returns the
// buttons added (valid until the next addition).
std::span<ui::ControlDesign> addButtonRows(std::vector<ui::ControlDesign>& c,
                                           std::span<const NamedCaption> buttons, const Grid& grid,
                                           int perRow, double pt);

// The top-menu labels as designed: caption and colour, in menu order.
struct TopLabel {
    const char* caption;
    ui::Colour back;
};
// No caption until the load gives one; red at both ends, teal between.
std::array<TopLabel, 19> blankTopLabels();
// The 19 top-menu labels in Frame2: 1 to 9 on the first row, 10 to 19 on
// the second.
void addTopMenuLabels(std::vector<ui::ControlDesign>& c, std::span<const TopLabel, 19> labels,
                      const Grid& firstRow, const Grid& secondRow, double pt);

// The keypad: 7 8 9 / 4 5 6 / 1 2 3 / 0 00, and the screen's own last key
// in cell (3, 2).
void addKeypad(std::vector<ui::ControlDesign>& c, const Grid& keys, double pt);
// The keypad whose fourth row ends with the second Add, and the row below
// it: "0.00", Add (with "Misc Item" in its place while no price is typed)
// and Add without tax. The compact and the retail screen.
struct AddRow {
    double addPt;      // both Add buttons
    double smallPt;    // "Misc Item" and the no-tax Add
    const char* noTax; // the no-tax Add's caption
};
void addKeypadWithAddRow(std::vector<ui::ControlDesign>& c, const Grid& keys, double keyPt,
                         const AddRow& row);

// The 27 side-order buttons in nine rows of three; they show their colours.
void addSideOrderGrid(std::vector<ui::ControlDesign>& c, const Grid& grid, double pt, const char* caption);

// The day counters (rings, voids, no sales, deleted lines) across, each
// count under its heading.
void addDayCounters(std::vector<ui::ControlDesign>& c, const Grid& headings, double headingPt,
                    const Grid& counts, double countPt);

// Frame1 at `left`: the 21 special buttons in seven rows of three, the
// drinks heading and the 15 drink buttons in five rows of three, all
// relative to the frame; the buttons show their colours and carry
// `buttonCaption` until the load captions them.
void addSpecialsFrame(std::vector<ui::ControlDesign>& c, int left, const char* buttonCaption);

// Hidden storage, one slot each in a row at `top`, never shown.
void addStorageRow(std::vector<ui::ControlDesign>& c, int top, std::vector<ui::ControlDesign> stored);

// Tab order follows the table, starting at the price entry.
void tabFromPriceEntry(std::vector<ui::ControlDesign>& c);

// The wide layout of the main and the retail screen (1920 x 1080).
namespace wide {

// Frame2: the top-menu labels and the clock above the screen's own buttons
// at its right end.
void addTopStrip(std::vector<ui::ControlDesign>& c, std::span<const TopLabel, 19> labels);
// Column A: the order list (names, prices), total, discount so far, and the
// receipt panel shown after a sale.
void addOrderColumn(std::vector<ui::ControlDesign>& c);
// The keypad's cells.
Grid keypad(int top);
// Clear, Delete Item, Start Over and Void in two rows.
void addLineButtons(std::vector<ui::ControlDesign>& c, int firstTop, int secondTop);
// The side-order grid.
void addSideOrders(std::vector<ui::ControlDesign>& c, const char* caption);

inline constexpr int storageTop = 15360;

} // namespace wide

} // namespace screen::design
