#pragma once
// Where printing goes on a station without a printer: files in the
// "printouts" folder of the program folder, named by the time and the
// document, e.g. 20260115-100000-001-Receipt.pdf.
#include "ui/ports.h"

#include <filesystem>
#include <string>

namespace platform {

// A new file name for a printout (the folder is created). The name keeps
// letters, digits, space, "-", "_" and "." of `document`; anything else,
// path separators included, becomes "_". An existing file is never reused:
// a second printout in the same millisecond gets "-2" and so on. Throws
// RuntimeError when the folder cannot be made or leads out of the program
// folder by a link, as the file layer refuses such a write.
std::filesystem::path printoutPath(ui::Clock& clock, const std::string& document,
                                   const std::string& extension);

} // namespace platform
