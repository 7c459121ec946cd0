#pragma once
#include "ui/ports.h"

#include <string>

namespace ui {

// Shows a message box through the runtime's port and returns the answer.
int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = "");

} // namespace ui
