#pragma once
// What a user does, as the view and the scenario runner report it. Each call
// is one outside event: it runs through the runtime's dispatch, and does
// nothing when the control cannot be reached (hidden or disabled, itself, a
// container or its form).
#include "ui/control.h"
#include "ui/form.h"

#include <string>

namespace ui::user {

void click(Control& c);
void dblClick(Control& c);
// One key with this character code typed into the control.
void key(Control& c, int keyAscii);
// Keys, one a character: of UTF-8 text a whole sequence, else a byte.
void type(Control& c, const std::string& text);
// A click on row `row` of a list or combo box.
void select(Control& c, int row);
// The close box of the window.
void close(Form& f);
// The focus moved here by the user (a click into a text box, a tab).
void focus(Control& c);

} // namespace ui::user
