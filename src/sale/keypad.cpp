/*
 * Drives item entry on an order screen. Keypad remembers its target entry box by name and looks it
 * up on the screen at each use, so an unset target, or one the screen lacks, makes its calls do
 * nothing. The free functions apply the price-box rule, tidy display text and move the focus.
 */
#include "sale/keypad.h"

#include "common/money.h"
#include "common/strings.h"
#include "ui/steps.h"

namespace order {

std::string Keypad::targetText() const {
    if (activebox_.empty() || !screen_.hasControl(activebox_)) return "";
    return screen_.ctl(activebox_).Text();
}

void Keypad::press(const KeypadKey& key) {
    if (activebox_.empty() || !screen_.hasControl(activebox_)) return;
    ui::Control& box = screen_.ctl(activebox_);
    if (key.needsText && box.Text().empty()) return;
    // With the target holding "12", pressing "00" gives "1200"; on an empty target the needsText
    // check has already returned.
    box.setText(box.Text() + key.appends);
    ui::step([&] { box.SetFocus(); });
    box.setSelStart(int(box.Text().size()));
}

bool priceRule(ui::Form& screen) {
    ui::Control& price = screen.ctl("txtprice");
    ui::Control& display = screen.ctl("Text1");
    auto addButtons = [&](bool on) {
        for (const char* name : {"btnadd", "btnadd2", "cmdnotax"})
            screen.ctl(name).setEnabled(on);
    };
    // A lone "0" counts as no price: it is wiped, so the check below returns true with the Add
    // buttons shut.
    if (price.Text().empty() || price.Text() == "0") {
        price.setText("");
        display.setText("");
        addButtons(false);
    }
    const std::string typed = price.Text();
    if (typed.empty()) return true;
    if (typed.size() == 1) addButtons(true);
    display.setText(pos::centsRuleText(typed));
    return false;
}

void normaliseDisplay(ui::Control& display) {
    std::string text = display.Text();
    // One replaceAll pass can leave a pair behind, as "1...5" becomes "1..5", so the loop repeats
    // until a pass changes nothing and "1.5" remains.
    for (std::string once = pos::replaceAll(text, "..", "."); once != text;
         once = pos::replaceAll(text, "..", "."))
        text = once;
    display.setText(text);
}

void clearDisplay(ui::Control& entry, ui::Control& display) {
    entry.setText("");
    display.setText("");
}

void focusAndSelectAll(ui::Control& box) {
    ui::step([&] { box.SetFocus(); });
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
}

} // namespace order
