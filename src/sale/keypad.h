#pragma once
// Item entry on an order screen: the on-screen keypad and the box it types
// into, the price box that shows its digits as cents in the price display,
// and the display boxes over their entry boxes.
#include "ui/form.h"

#include <array>
#include <string>

namespace order {

// The twelve keypad buttons, the same on the three order screens. "00" and
// "0.00" only add to a box that already holds text; "0.00" adds three zeros.
struct KeypadKey {
    const char* button;
    const char* appends;
    bool needsText;
};
inline constexpr std::array<KeypadKey, 12> keypadKeys{{{"Command46", "1", false},
                                                       {"Command45", "2", false},
                                                       {"Command23", "3", false},
                                                       {"Command24", "4", false},
                                                       {"Command17", "5", false},
                                                       {"Command18", "6", false},
                                                       {"Command19", "7", false},
                                                       {"Command20", "8", false},
                                                       {"Command57", "9", false},
                                                       {"Command21", "0", false},
                                                       {"Command22", "00", true},
                                                       {"Command2", "000", true}}};

// The entry box that last had the focus (`activebox`); the keypad types into
// it. Kept by name, so that it serves every load of the screen.
class Keypad {
  public:
    explicit Keypad(ui::Form& screen) : screen_(screen) {}

    // The GotFocus of an entry box: from now on the keypad types there.
    void setTarget(const ui::Control& box) { activebox_ = box.Name(); }
    // A screen that loads starts without a target.
    void reset() { activebox_.clear(); }
    bool hasTarget() const { return !activebox_.empty(); }
    // The target's text; empty without a target.
    std::string targetText() const;

    // A keypad button: its text goes to the end of the target, which gets
    // the focus back with the caret at the end. Nothing happens without a
    // target, nor for "00" and "0.00" on an empty one.
    void press(const KeypadKey& key);

  private:
    ui::Form& screen_;
    std::string activebox_;
};

// The price rule, run at every change of the price box `txtprice`: an empty
// box or a lone "0" empties the box and the price display `Text1` and shuts
// the three Add buttons (`btnadd`, `btnadd2`, `cmdnotax`); the first
// character opens them; the display shows the box by the cents rule. Returns
// whether the box holds no price.
bool priceRule(ui::Form& screen);

// The change of a display box (`Text1`, `Text4`): a doubled point collapses
// into one.
void normaliseDisplay(ui::Control& display);

// A click on a display box empties its entry box and the display.
void clearDisplay(ui::Control& entry, ui::Control& display);

// Gives the box the focus when it can take it, and selects its whole text
// (the selection is set even when the focus cannot move).
void focusAndSelectAll(ui::Control& box);

} // namespace order
