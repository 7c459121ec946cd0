/*
 * Builds and runs the "Pick a Table" form: 132 slot buttons split over four frames by mode, a
 * detail area holding hidden per-slot lists and labels, three action buttons, and four mode tiles
 * that cover the frames until a mode is picked. A mode tile hides all tiles, records the mode in
 * Label6 and shows that mode's frame. A slot click records the slot in Label3, recolours the
 * buttons, reveals that slot's lists and enables the action buttons according to what the slot and
 * the order screen hold. Form_Load fills every slot's controls from pos::parkedOrders() through
 * showSlot, and renameSlot writes a name back to that store. The owning order screen is looked up
 * by the name in getform and is re-enabled when this screen hides or unloads.
 */
#include "open_orders/open_orders_screen.h"

#include "common/numbers.h"
#include "common/shared_state.h"
#include "sale/order_screen.h"
#include "ui/form_names.h"
#include "ui/msgbox.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <string>
#include <vector>

using ui::step;

namespace {

// Slot indices run from 0 to 131; frameOf and cellOf split them into dine-in 0–32, call-in 33–65,
// online 66–98 and more dine-in 99–131.
constexpr int slotButtons = 132;
constexpr ui::Colour slotHeld = 255;      // red: the slot holds lines
constexpr ui::Colour slotCurrent = 65280; // green: the slot last clicked
constexpr ui::Colour warningRed = 255;
constexpr ui::Colour tileBlue = ui::rgb(180, 200, 235);

// The slot frames, all at one place; three columns of eleven buttons.
constexpr ui::Rect frameRect{60, 60, 6600, 7440};
// A button's left is columnLeft + column * columnStep and its top is rowTop + row * rowStep. For
// example, slot 2 sits at column 0, row 2, so its left is 90 and its top is 1580. Buttons are
// separated by a 90 gap across and a 40 gap down.
constexpr int columnLeft = 90;
constexpr int columnStep = 2160;
constexpr int buttonWidth = 2070;
constexpr int rowTop = 300;
constexpr int rowStep = 640;
constexpr int buttonHeight = 600;

// "Cancel / Close", below the detail area.
constexpr int closeTop = 7080;

// The detail area right of the frames.
constexpr int detailLeft = 6780;
constexpr int detailWidth = 4980;

// The boundaries match slotMode: 32, 65 and 98 are the last slots of Frame1, Frame2 and Frame4,
// and every higher slot goes to Frame5.
const char* frameOf(int n) {
    if (n <= 32) return "Frame1";
    if (n <= 65) return "Frame2";
    if (n <= 98) return "Frame4";
    return "Frame5";
}

// Column and row of slot n's button in its frame; the first dine-in table
// is two rows high.
struct Cell {
    int column, row, rows = 1;
};

// Each range is turned into a 1-based position k and laid out column by column, eleven per column.
// Slot 1 takes rows 0–1, so dine-in uses k = n + 1: slot 2 gives k 3 (row 2) and slot 32 gives k
// 33 (column 2, row 10). Online slots count down with 99 - n, so 98 comes first and 66 last. Slots
// 100 and 99 take rows 0 and 1 of Frame5, and slot 101 onward starts at row 2.
Cell cellOf(int n) {
    auto byPosition = [](int k) { return Cell{(k - 1) / 11, (k - 1) % 11}; };
    if (n == 0) return {0, 0};
    if (n == 1) return {0, 0, 2};
    if (n <= 32) return byPosition(n + 1);
    if (n <= 65) return byPosition(n - 32);
    if (n <= 98) return byPosition(99 - n);
    if (n == 99) return {0, 1};
    if (n == 100) return {0, 0};
    return byPosition(n - 98);
}

// Height grows by rowStep for each extra row, so the two-row slot 1 is 600 + 640 = 1240 high and
// reaches the bottom of row 1.
ui::ControlDesign slotButton(int n) {
    const Cell cell = cellOf(n);
    ui::ControlDesign b = ui::button("Command1", OpenOrdersScreen::slotCaption(n),
                                     {columnLeft + cell.column * columnStep, rowTop + cell.row * rowStep,
                                      buttonWidth, buttonHeight + (cell.rows - 1) * rowStep})
                              .at(n)
                              .in(frameOf(n))
                              .back(ui::ButtonFace)
                              .font("Arial", 9, true);
    // Slot 0 shares "Table 1" with slot 1 but is never parked on: the day
    // close does not empty its file.
    if (n == 0) b.hidden().disabled();
    return b;
}

const ui::FormDesign& screenDesign() {
    std::vector<ui::ControlDesign> c;
    c.push_back(ui::frame("Frame1", "Open Table Order", frameRect).font("Arial", 9, true));
    c.push_back(ui::frame("Frame2", "Call-In", frameRect).font("Arial", 9, true).hidden());
    c.push_back(ui::frame("Frame4", "Online Order", frameRect).font("Arial", 9, true).hidden());
    c.push_back(ui::frame("Frame5", "Open Table Order - More", frameRect).font("Arial", 9, true).hidden());
    for (int n = 0; n < slotButtons; ++n)
        c.push_back(slotButton(n));

    // The detail area: the current slot's number, its total, names and prices.
    c.push_back(ui::label("Label1", " Table", {detailLeft, 90, 900, 360}).font("Arial", 12, true));
    c.push_back(ui::label("Label3", "", {detailLeft + 900, 90, 900, 360}).font("Arial", 12, true));
    // There is one set per slot index, all stacked at the same position, so each set must stay
    // hidden unless its slot is current. The discount, tax, holder and number controls are never
    // shown and only carry the slot's data.
    for (int n = 0; n <= pos::lastOpenOrderFile; ++n) {
        // Only the current slot's names, prices and total are shown.
        c.push_back(ui::listbox("List1", {detailLeft, 480, 3120, 5520}).at(n).font("Arial", 10).hidden());
        c.push_back(
            ui::listbox("List3", {detailLeft + 3120, 480, 1860, 5520}).at(n).font("Arial", 10).hidden());
        c.push_back(ui::listbox("lstdiscount", {detailLeft, 480, 1200, 600}).at(n).hidden());
        c.push_back(ui::listbox("lsttaxholder", {detailLeft, 480, 1200, 600}).at(n).hidden());
        c.push_back(ui::label("lbltotamountleft", "0.00", {detailLeft + 3120, 90, 1860, 360})
                        .at(n)
                        .font("Arial", 12, true)
                        .align(ui::AlignRight)
                        .hidden());
        for (const char* hiddenLabel : {"lbltaxholder", "discountholder"})
            c.push_back(ui::label(hiddenLabel, "0.00", {detailLeft, 90, 900, 300}).at(n).hidden());
        for (const char* hiddenLabel : {"lblordernumber", "lblticketnumber"})
            c.push_back(ui::label(hiddenLabel, "", {detailLeft, 90, 900, 300}).at(n).hidden());
    }

    // The action buttons split the detail width into thirds of 1660, each button 1600 wide with a
    // 60 gap: their lefts are 6780, 8440 and 10100. All three start disabled until a slot is
    // clicked.
    const int buttonsTop = 6120;
    const int third = detailWidth / 3;
    c.push_back(ui::button("Command5", "Add To This Table", {detailLeft, buttonsTop, third - 60, 840})
                    .font("Arial", 10, true)
                    .disabled());
    c.push_back(ui::button("Command6", "Ready To Pay", {detailLeft + third, buttonsTop, third - 60, 840})
                    .font("Arial", 10, true)
                    .disabled());
    c.push_back(ui::button("Command7", "Print", {detailLeft + 2 * third, buttonsTop, third - 60, 840})
                    .font("Arial", 10, true)
                    .disabled());

    // The cover over the detail area and its three buttons.
    c.push_back(ui::frame("Frame3", "", {detailLeft, 60, detailWidth, 6960}));
    c.push_back(ui::label("Label2", "Select A Table To Edit", {240, 2880, detailWidth - 480, 600})
                    .in("Frame3")
                    .font("Arial", 16, true)
                    .align(ui::AlignCenter));
    c.push_back(ui::label("Label4",
                          "Warning Do not exit the main program/edit menu or you will lose open order items",
                          {60, 7620, 11700, 360})
                    .font("Arial", 10, true)
                    .fore(warningRed));
    // Label6 holds the current mode. It starts as opentable, mode_Click overwrites it, and
    // Command1_Click reads it to decide whether to open the name keyboard.
    c.push_back(ui::label("Label6", "opentable", {0, 0, 1200, 300}).hidden());
    c.push_back(ui::textbox("Text1", "", {0, 0, 1200, 300}).multi().hidden());

    // The four mode tiles: the left ones over the slot frames, whole, so
    // that no slot can be pressed before a mode is picked; the right ones
    // over the detail area, ending above "Cancel / Close" below them.
    const int rowHeight = (closeTop - 3 * 60) / 2;
    auto tile = [&](const char* name, const char* caption, ui::Rect place) {
        c.push_back(ui::button(name, caption, place).back(tileBlue).font("Arial", 20, true));
    };
    const int lowerTop = 60 + rowHeight + 60;
    tile("Command8", "Open Table Dine-in", {frameRect.left, 60, frameRect.width, rowHeight});
    tile("Command3", "More Table Dine-in", {detailLeft, 60, detailWidth, rowHeight});
    tile("Command9", "Call-in",
         {frameRect.left, lowerTop, frameRect.width, frameRect.top + frameRect.height - lowerTop});
    tile("Command10", "Online Order", {detailLeft, lowerTop, detailWidth, rowHeight});
    // "Cancel / Close" stays in front of the tiles.
    c.push_back(ui::button("Command2", "Cancel / Close", {detailLeft, closeTop, detailWidth, 480})
                    .font("Arial", 10, true));

    // d is initialised on the first call only; every later call returns that same design.
    static const ui::FormDesign d{ui::window("Pick a Table").size(11880, 8460).border(ui::BorderFixedSingle),
                                  std::move(c)};
    return d;
}

struct ModeButton {
    const char* button;
    const char* mode;
    const char* frame;
};
// Each mode string is what Label6 takes and what slotMode reports for that frame's slots; the
// "More Table Dine-in" tile maps to Dine-in and Frame5.
constexpr ModeButton modeButtons[] = {{"Command8", "opentable", "Frame1"},
                                      {"Command3", "Dine-in", "Frame5"},
                                      {"Command9", "callin", "Frame2"},
                                      {"Command10", "online", "Frame4"}};

} // namespace

POS_FORM(OpenOrdersScreen, frmaddopenbig)

std::string OpenOrdersScreen::slotCaption(int n) {
    // Call-in and online buttons show bare numbers: slot 40 shows 8 and online slot 98 shows 1,
    // while slots 36 and 95 both show " 4". Slots 101–131 read Table 35 to Table 65.
    if (n == 0 || n == 1) return "Table 1";
    if (n <= 32) return "Table " + std::to_string(n);
    if (n == 36 || n == 95) return " 4";
    if (n <= 65) return std::to_string(n - 32);
    if (n <= 98) return std::to_string(99 - n);
    if (n == 99) return "Table 34";
    if (n == 100) return "Table 33";
    return "Table " + std::to_string(n - 66);
}

// The boundaries are the same as in frameOf, so a slot's mode always matches the frame its button
// sits in.
const char* OpenOrdersScreen::slotMode(int n) {
    if (n <= 32) return "opentable";
    if (n <= 65) return "callin";
    if (n <= 98) return "online";
    return "Dine-in";
}

OpenOrdersScreen::OpenOrdersScreen() : ui::Form("frmaddopenbig", screenDesign()) {
    expose("getform", getform);
    handle("Command1", ui::Event::Click, [this](ui::EventArgs& e) { Command1_Click(e.index); });
    for (const ModeButton& m : modeButtons)
        handle(m.button, ui::Event::Click, [this, &m] { mode_Click(m.mode, m.frame); });
    handle("Command2", ui::Event::Click, [this] { Command2_Click(); });
    handle("Command5", ui::Event::Click, [this] { Command5_Click(); });
    handle("Command6", ui::Event::Click, [this] { Command6_Click(); });
    handle("Command7", ui::Event::Click, [this] { Command7_Click(); });
}

// The parked orders come back into the slots' controls.
void OpenOrdersScreen::Form_Load() {
    for (int n = 0; n <= pos::lastOpenOrderFile; ++n)
        showSlot(n);
}

// The close box and an unload from code leave the screen as it is; it goes
// with its owner and when the system ends the program.
void OpenOrdersScreen::Form_QueryUnload(int& cancel, int mode) {
    if (mode == ui::vbFormControlMenu || mode == ui::vbFormCode) cancel = 1;
}

// An order screen that is itself closing is not loaded again for this.
void OpenOrdersScreen::Form_Unload(int& /*cancel*/) {
    OrderScreen* screen = orderScreen();
    if (screen && screen->loaded()) step([&] { screen->setEnabled(true); });
}

OrderScreen* OpenOrdersScreen::orderScreen() {
    return ::orderScreen(getform);
}

int OpenOrdersScreen::currentSlot() {
    const std::string text = ctl("Label3").Caption();
    // Label3 is set only by Command1_Click. Empty text, more than three characters or any
    // non-digit is rejected, so stoi cannot throw: "12" gives 12 if it lies in the parking range,
    // while "1234" or "x" gives -1.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int n = std::stoi(text);
    return n >= pos::firstParkingSlot && n <= pos::lastParkingSlot ? n : -1;
}

void OpenOrdersScreen::showSlot(int n) {
    const pos::ParkedSlot& slot = pos::parkedOrders().slot(n);
    ui::Control& names = ctl("List1", n);
    ui::Control& prices = ctl("List3", n);
    ui::Control& discounts = ctl("lstdiscount", n);
    ui::Control& rates = ctl("lsttaxholder", n);
    // The four lists are cleared and refilled together, so item k of each list describes the same
    // parked line.
    for (ui::Control* list : {&names, &prices, &discounts, &rates})
        list->Clear();
    for (const pos::ParkedLine& line : slot.lines) {
        names.AddItem(line.name);
        prices.AddItem(line.price);
        discounts.AddItem(line.discount);
        rates.AddItem(line.rate);
    }
    ctl("lbltotamountleft", n).setCaption(slot.total);
    ctl("lbltaxholder", n).setCaption(slot.tax);
    ctl("discountholder", n).setCaption(slot.discount);
    ctl("lblordernumber", n).setCaption(slot.orderNumber);
    ctl("lblticketnumber", n).setCaption(slot.ticketNumber);
    // Indices at or beyond slotButtons get detail controls but no button. An empty stored name
    // falls back to the fixed caption, so a name set through renameSlot survives every reload.
    if (n < slotButtons) {
        ui::Control& button = ctl("Command1", n);
        button.setCaption(slot.name.empty() ? slotCaption(n) : slot.name);
        button.setBackColor(slot.holdsLines() ? slotHeld : ui::ButtonFace);
    }
}

void OpenOrdersScreen::renameSlot(int n, const std::string& name) {
    if (n < pos::firstParkingSlot || n > pos::lastParkingSlot) return;
    // The name is stored in the parked orders as well as on the button, which lets showSlot
    // restore it when the screen loads again.
    pos::parkedOrders().slot(n).name = name;
    ctl("Command1", n).setCaption(name);
}

// --- Slots and modes ------------------------------------------------------------

void OpenOrdersScreen::Command1_Click(int i) {
    // Indices outside the parking range leave the screen unchanged.
    if (i < pos::firstParkingSlot || i > pos::lastParkingSlot) return;
    const pos::ParkedOrders& parked = pos::parkedOrders();
    // Every button is first reset to red or face colour, and then the clicked one is painted
    // green, so only one slot shows green at a time.
    for (int n = 0; n < slotButtons; ++n)
        ctl("Command1", n).setBackColor(parked.slot(n).holdsLines() ? slotHeld : ui::ButtonFace);
    ctl("Command1", i).setBackColor(slotCurrent);
    for (int n = 0; n <= pos::lastOpenOrderFile; ++n)
        for (const char* shown : {"List1", "List3", "lbltotamountleft"})
            ctl(shown, n).setVisible(n == i);
    // Label3 records the current slot for currentSlot. Hiding Frame3 uncovers the detail area and
    // the action buttons.
    ctl("Label3").setCaption(std::to_string(i));
    ctl("Frame3").setVisible(false);
    const bool holds = parked.slot(i).holdsLines();
    ctl("Command6").setEnabled(holds);
    ctl("Command7").setEnabled(holds);
    // Add is enabled only when the order screen's List1 has at least one line; with no order
    // screen it stays disabled.
    bool orderOnScreen = false;
    if (OrderScreen* screen = orderScreen())
        step([&] { orderOnScreen = screen->ctl("List1").ListCount() > 0; });
    ctl("Command5").setEnabled(orderOnScreen);
    const std::string mode = ctl("Label6").Caption();
    // Only an empty call-in or online slot opens the name keyboard; dine-in slots and slots
    // holding lines do not.
    if (!holds && (mode == "online" || mode == "callin")) openKeyboard(i);
}

void OpenOrdersScreen::openKeyboard(int slot) {
    // Nothing happens if the keyboard form is not built. Otherwise callingform names this screen
    // and lblkeeptablenum carries the slot, so Done can rename it. The current caption is
    // preselected, and "high" makes the first key replace it.
    ui::Form* keyboard = ui::rt().formIfBuilt(forms::tableNameKeyboard);
    if (!keyboard) return;
    keyboard->Show(this);
    pos::shared().callingform = "frmaddopenbig";
    keyboard->ctl("lblkeeptablenum").setCaption(std::to_string(slot));
    ui::Control& text = keyboard->ctl("Text1");
    text.setText(ctl("Command1", slot).Caption());
    text.setSelStart(0);
    text.setSelLength(int(text.Text().size()));
    keyboard->ctl("lbldelhighlighted").setCaption("high");
}

void OpenOrdersScreen::mode_Click(const char* mode, const char* frame) {
    // Any pick hides all four tiles, which uncovers the slot frames and the detail area.
    for (const ModeButton& m : modeButtons)
        ctl(m.button).setVisible(false);
    ctl("Label6").setCaption(mode);
    for (const ModeButton& m : modeButtons)
        ctl(m.frame).setVisible(std::string(m.frame) == frame);
}

void OpenOrdersScreen::Command2_Click() {
    // The screen is hidden rather than unloaded, so its controls keep their state; the order
    // screen is then re-enabled and shown.
    Hide();
    if (OrderScreen* screen = orderScreen()) {
        step([&] { screen->setEnabled(true); });
        step([&] { screen->Show(); });
    }
}
