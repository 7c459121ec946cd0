#pragma once
// How the forms' colours and fonts look on screen.
#include "ui/design.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace platform {

// 0x00BBGGRR as it is; a negative colour names a system colour by its low
// byte and takes it from the palette.
QColor toQColor(ui::Colour c, const QPalette& palette);

// The font by name, size in points, bold and italic. The old dialog fonts
// the forms were designed with fall back to the system's sans-serif.
QFont toQFont(const ui::Font& f);

} // namespace platform
