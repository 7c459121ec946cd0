#pragma once
// What a cashier does at the till, as the tests across all areas drive it:
// the real screens, by their form and control names, headless.
#include "common/shared_state.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <string>
#include <vector>

namespace till {

inline ui::Form& form(const char* name) {
    return ui::rt().form(name);
}
inline void show(const char* name) {
    ui::rt().dispatch([&] { form(name).Show(); });
}
inline void click(const char* formName, const char* name) {
    ui::user::click(form(formName).ctl(name));
}
inline void setText(const char* formName, const char* name, const std::string& text, int index = -1) {
    ui::rt().dispatch([&] { form(formName).ctl(name, index).setText(text); });
}

// An order on a screen, ready to be paid.
inline void ringUp(const char* screen) {
    show(screen);
    pos::shared().skipordertype = '1';
    click(screen, "Command78");
}

// A refund typed on the refund screen's keypad (`digits`, its key buttons),
// opened from the main screen and booked to the day in row `day` of its list.
inline void refund(int day, const std::vector<const char*>& digits) {
    show("mainform");
    click("mainform", "Command37");
    ui::user::select(form("refundfrm").ctl("List1"), day);
    click("refundfrm", "Command10");
    click("refundfrm", "Text1");
    for (const char* digit : digits)
        click("refundfrm", digit);
}

// The main screen's order taken to table 3 of the open orders, and there
// parked (Command5) or recalled (Command6).
inline void toTable(const char* button) {
    click("mainform", "Command103");
    click("frmaddopenbig", "Command8");
    ui::user::click(form("frmaddopenbig").ctl("Command1", 3));
    click("frmaddopenbig", button);
}

// The expense book of the main screen, its vendors and notes read.
inline void openBook() {
    show("mainform");
    click("mainform", "Command93");
}

} // namespace till
