#pragma once
// How the forms' colours and fonts look on screen.
#include "ui/design.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <string>

namespace platform {

// 0x00BBGGRR as it is; a negative colour names a system colour by its low
// byte and takes it from the palette.
QColor toQColor(ui::Colour c, const QPalette& palette);

// The font by name, size in points, bold and italic. The old dialog fonts
// the forms were designed with fall back to the system's sans-serif, and a
// fixed-pitch face by name (see withFixedPitch) stays fixed-pitch.
QFont toQFont(const ui::Font& f);

// Whether the face named is one whose characters all have one width
// (Consolas, Courier New, Lucida Console, any "Mono"), which receipts and
// tickets rely on: their lines are laid out in columns of characters.
bool namesFixedPitchFace(const std::string& name);

// `font` as it is when the system resolves it to a fixed-pitch face;
// otherwise the first installed of the fixed-pitch faces the program's
// packages bring (DejaVu Sans Mono, Liberation Mono), and as a last resort
// whatever the system offers for a typewriter face.
QFont withFixedPitch(QFont font);

} // namespace platform
