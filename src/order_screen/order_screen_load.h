#pragma once
// The steps of the order screens' loads. The main and the compact screen run
// the same load (loadOrderScreen), which differs only in the saved rate; the
// retail screen runs a reduced load made of the same steps. Every statement
// runs under the resume-next rule: one that fails (a missing field, a number
// that does not convert, a file that cannot be written) is skipped and its
// target keeps its value, a control its designed one, a variable that of the
// last load.
#include "order_screen/order_screen_form.h"

#include <string>
#include <vector>

namespace screen {

// Layout by screen width: the frame of the specials and drinks stands at
// this left with the wide clear button this wide on a wide screen, and is
// hidden on a narrow one (narrower than wideScreen twips).
inline constexpr int wideScreen = 19201;
inline constexpr int wideFrameLeft = 18740;
inline constexpr int narrowFrameLeft = 10740;
inline constexpr int wideClearWidth = 9855;
inline constexpr int narrowClearWidth = 5655;

// What the main and the compact screen's loads do differently.
struct LoadPlan {
    FirstRun& firstRun;
    // The screen's own copy of the phone line (`phonenumber`).
    std::string& phone;
    // The rate the Add button puts back (the main screen's `savedtax`);
    // nullptr on a screen that keeps none.
    double* savedRate;
    // The compact screen keeps its 800 x 600 layout as one block on any
    // display, with the specials frame beside it on a wide one; the main
    // screen stretches over the whole display.
    bool compactBlock = false;
};

// The load of the main or the compact screen: journal path, layout, data
// folder, cashier, business date, tax table and settings record (with the
// first-run path), menus, specials, receipt texts, option values, start
// state, full screen, top-menu colours and the closing options.
void loadOrderScreen(OrderScreenForm& screen, const LoadPlan& plan);

// The single steps, for the retail screen's reduced load.

// Creates the data folder when it is missing; a failure is passed over.
void createDataFolder();
// Today's date in the short form.
void noteBusinessDate(std::string& businessdate);
// A first run ends through the settings editor's save, which rewrites both
// files in canonical form and reloads the main screen. Nothing happens
// while the editor does not exist.
void runSettingsEditorSave();
// A missing settings file: on a first run the screen's default text (Text2)
// is written and the editor's save runs, and false asks the load to start
// over; otherwise `fields` gets the default text.
bool settingsFromDefaults(ui::Form& screen, FirstRun& firstRun, std::vector<std::string>& fields);
// Top-menu captions and prices, frame captions, side-order and drink tables
// with their buttons (fields 2 to 199). The retail screen keeps prices for
// labels 2 to 18 only and colours nothing.
struct MenuFill {
    int firstLabelPrice;
    int lastLabelPrice;
    bool colourSideOrders;
};
void fillMenus(OrderScreenForm& screen, const std::vector<std::string>& fields, const MenuFill& how);
// Specials and their prices (fields 200 to 279), then the receipt texts
// (280 to 291; 283 is the phone line).
void fillSpecialsAndReceiptTexts(OrderScreenForm& screen, const std::vector<std::string>& fields,
                                 std::string& phone);
// The captions of the 21 special buttons from the specials, each followed
// by its colour (fields 396 to 416) when `colour`.
void captionSpecialButtons(OrderScreenForm& screen, const std::vector<std::string>& fields, bool colour);
// An empty order: payment and add buttons wait for an item, the clear and
// print buttons are hidden, Void and Delete Item are ready. A button the
// screen does not have is passed over.
void applyStartState(ui::Form& screen);
// Moves the screen to the top left corner and sizes it to the whole screen.
void fillScreen(ui::Form& screen);
// Stretches the part of the design the screen's controls use (everything
// above the hidden storage) over the whole screen, fonts with it. Once per
// load: the outermost pass does it.
void stretchOverScreen(ui::Form& screen);

} // namespace screen
