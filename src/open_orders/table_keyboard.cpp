/*
 * Builds and runs the on-screen name keyboard: 29 caption keys sharing the Command1 control array,
 * a Clear key and Done. Before any key is pressed, the opener fills Text1, puts the slot number in
 * lblkeeptablenum and sets "high" in lbldelhighlighted. Key clicks edit Text1. Done passes the
 * name to the open-orders screen's renameSlot when callingform names that screen, and then unloads
 * the keyboard.
 */
#include "open_orders/table_keyboard.h"

#include "common/shared_state.h"
#include "open_orders/open_orders_screen.h"
#include "ui/runtime.h"

#include <array>
#include <string>
#include <vector>

namespace {

// The key captions by index.
constexpr std::array<const char*, 29> keyCaptions = {"A", "B", "C", "D", "E", "F", "G",   "H",   "I",  "J",
                                                     "K", "L", "M", "N", "O", "Q", "R",   "S",   "T",  "U",
                                                     "V", "W", "X", "Y", "Z", "p", "OO!", "OT!", "OO-"};

// The letter keys by row, as a QWERTY keyboard has them.
constexpr std::array<int, 10> topRow = {15, 21, 4, 16, 18, 23, 19, 8, 14, 25};
// Together the three rows use indices 0 to 25 once each, and indices 26 to 28 are the shortcut
// keys, so every caption gets exactly one button.
constexpr std::array<int, 9> middleRow = {0, 17, 3, 5, 6, 7, 9, 10, 11};
constexpr std::array<int, 7> bottomRow = {24, 22, 2, 20, 1, 13, 12};

// Keys are 960 square with a 1020 step, leaving a 60 gap; the middle and bottom rows are shifted
// right by 300 and 600.
constexpr int keySize = 960;
constexpr int keyStep = 1020;
constexpr int keysLeft = 240;
constexpr int firstRowTop = 2520;

ui::ControlDesign key(int index, int left, int top, int width = keySize) {
    return ui::button("Command1", keyCaptions[size_t(index)], {left, top, width, keySize})
        .at(index)
        .font("Arial", 14, true);
}

const ui::FormDesign& keyboardDesign() {
    std::vector<ui::ControlDesign> c;
    c.push_back(ui::label("Label1", "Name", {keysLeft, 120, 1200, 420}).font("Arial", 14, true));
    c.push_back(ui::textbox("Text1", "", {keysLeft, 600, 7200, 600}).font("Arial", 18, true));
    c.push_back(ui::label("Label2",
                          "Enter the name of the caller/online that is placing an order. the table you have "
                          "selected will have his/her name to track whois order is.",
                          {7680, 120, 2580, 1500})
                    .font("Arial", 8));
    c.push_back(ui::label("lblkeeptablenum", "", {0, 0, 600, 300}).hidden());
    c.push_back(ui::label("lbldelhighlighted", "", {0, 0, 600, 300}).hidden());

    // The shortcut keys and "Clear" above the letters.
    const int shortcutTop = 1440;
    c.push_back(key(27, keysLeft, shortcutTop, 1500));
    c.push_back(key(26, keysLeft + 1560, shortcutTop, 1500));
    c.push_back(key(28, keysLeft + 3120, shortcutTop, 1500));
    c.push_back(ui::button("Command3", "Clear", {keysLeft + 4680, shortcutTop, 1500, keySize})
                    .font("Arial", 12, true));

    for (size_t k = 0; k < topRow.size(); ++k)
        c.push_back(key(topRow[k], keysLeft + int(k) * keyStep, firstRowTop));
    for (size_t k = 0; k < middleRow.size(); ++k)
        c.push_back(key(middleRow[k], keysLeft + 300 + int(k) * keyStep, firstRowTop + keyStep));
    for (size_t k = 0; k < bottomRow.size(); ++k)
        c.push_back(key(bottomRow[k], keysLeft + 600 + int(k) * keyStep, firstRowTop + 2 * keyStep));
    // Done starts after the seventh bottom key at 7980 and ends at 10680, inside the 11040-wide
    // window.
    c.push_back(ui::button("Command2", "Done",
                           {keysLeft + 600 + 7 * keyStep, firstRowTop + 2 * keyStep, 2700, keySize})
                    .font("Arial", 14, true));

    static const ui::FormDesign d{ui::window("").size(11040, 6240).border(ui::BorderFixedDialog),
                                  std::move(c)};
    return d;
}

} // namespace

POS_FORM(TableKeyboard, frmkeyboard)

TableKeyboard::TableKeyboard() : ui::Form("frmkeyboard", keyboardDesign()) {
    handle("Command1", ui::Event::Click, [this](ui::EventArgs& e) { Command1_Click(e.index); });
    handle("Command3", ui::Event::Click, [this] { Command3_Click(); });
    handle("Command2", ui::Event::Click, [this] { Command2_Click(); });
}

// The first key after opening replaces the slot's caption; later keys add.
void TableKeyboard::Command1_Click(int key) {
    // The range check keeps the index inside the 29 entries of keyCaptions.
    if (key < 0 || key >= int(keyCaptions.size())) return;
    ui::Control& text = ctl("Text1");
    ui::Control& replace = ctl("lbldelhighlighted");
    // Clearing the flag on the first key makes every later key append.
    if (replace.Caption() == "high") {
        text.setText("");
        replace.setCaption("");
    }
    text.setText(text.Text() + keyCaptions[size_t(key)]);
}

void TableKeyboard::Command3_Click() {
    ctl("Text1").setText("");
}

// Renames the slot only for the open-orders screen that opened the
// keyboard, and only to a name.
void TableKeyboard::Command2_Click() {
    const std::string name = ctl("Text1").Text();
    const std::string slot = ctl("lblkeeptablenum").Caption();
    // The slot text gets the same digit and length check as currentSlot, so stoi cannot throw, and
    // renameSlot then ignores numbers outside the parking range. The keyboard unloads whether or
    // not a rename happened.
    if (pos::shared().callingform == "frmaddopenbig" && !name.empty() && !slot.empty() && slot.size() <= 3 &&
        slot.find_first_not_of("0123456789") == std::string::npos)
        frmaddopenbig().renameSlot(std::stoi(slot), name);
    Unload();
}
