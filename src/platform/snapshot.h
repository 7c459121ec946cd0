#pragma once
// A picture of a form as the screen would show it, made without a display.
#include "ui/form.h"

#include <string>

namespace platform {

// Renders the loaded form's window (its inside, without the title bar) into
// a PNG file. Creates the application on the offscreen platform when none
// exists. False when the form is not loaded or the file cannot be written.
bool snapshotForm(ui::Form& form, const std::string& pngPath);

} // namespace platform
