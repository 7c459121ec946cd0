/*
 * Passes the message box to the runtime's message port and returns its answer.
 */
#include "ui/msgbox.h"

#include "ui/runtime.h"

namespace ui {

int MsgBox(const std::string& text, int style, const std::string& title) {
    return rt().messages().show(text, style, title);
}

} // namespace ui
