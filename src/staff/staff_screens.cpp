/*
 * Builds the staff screens' bold buttons and their digit pad, and appends typed digits to an entry
 * box.
 */
#include "staff/staff_screens.h"

#include "ui/steps.h"

namespace staff {

ui::ControlDesign cmd(const char* name, const char* caption, ui::Rect r, double pt) {
    return ui::button(name, caption, r).font("Arial", pt, true);
}

void addDigitPad(std::vector<ui::ControlDesign>& c, const DigitPadPlace& at, int& tab) {
    auto key = [&](int row, int col, int columns) {
        // Each extra column widens a key by one column pitch. Clear spans two columns, so its
        // width is the key width plus one pitch.
        return ui::Rect{at.firstKey.left + col * at.colPitch, at.firstKey.top + row * at.rowPitch,
                        at.firstKey.width + (columns - 1) * at.colPitch, at.firstKey.height};
    };
    // Row by row from the top: 7 8 9, 4 5 6, 1 2 3.
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3, col = i % 3;
        // Row 0 takes digitKeys 6, 7 and 8, and row 2 takes 0, 1 and 2. digitKeys[9] sits under
        // the first column.
        const DigitKey& d = digitKeys[size_t(6 - 3 * row + col)];
        c.push_back(cmd(d.button, d.digit, key(row, col, 1), 20).tab(tab++));
    }
    c.push_back(cmd(digitKeys[9].button, digitKeys[9].digit, key(3, 0, 1), 20).tab(tab++));
    c.push_back(cmd("Command4", "Clear", key(3, 1, 2)).tab(tab++));
}

void typeDigit(ui::Control& box, const std::string& digit) {
    // The digit is always appended, never inserted at the caret.
    box.setText(box.Text() + digit);
    ui::step([&] { box.SetFocus(); });
    // The caret is moved after focusing, so it ends past the last digit.
    box.setSelStart(int(box.Text().size()));
}

} // namespace staff
