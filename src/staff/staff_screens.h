#pragma once
// What the staff screens (the time clock, the employee list, the notice box
// and the manager password prompt) share: their button style, their place
// in the middle of the screen, and the number pad of the time clock and the
// prompt.
#include "ui/control.h"
#include "ui/design.h"
#include "ui/digit_keys.h"
#include "ui/form.h"

#include <array>
#include <string>
#include <vector>

namespace staff {

// Buttons of the staff screens: bold Arial.
ui::ControlDesign cmd(const char* name, const char* caption, ui::Rect r, double pt = 14);

// The number pad: 7 8 9 / 4 5 6 / 1 2 3, then 0 and a wide Clear under the
// first two columns; each digit goes to the end of the screen's entry box.
// Where the pad stands: its first key, and the pitch of the columns and rows.
struct DigitPadPlace {
    ui::Rect firstKey;
    int colPitch;
    int rowPitch;
};
// Adds the keys and Clear ("Command4"), with tab stops from `tab` on.
void addDigitPad(std::vector<ui::ControlDesign>& c, const DigitPadPlace& at, int& tab);

// The ten digit keys (shared by every pad).
using ui::DigitKey;
using ui::digitKeys;

// A digit key: the digit goes to the end of `box`, which takes the focus
// with the caret at the end.
void typeDigit(ui::Control& box, const std::string& digit);

} // namespace staff
