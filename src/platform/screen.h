#pragma once
// The primary screen in twips, and the conversions between twips and pixels
// that every window of the program uses.
#include "ui/ports.h"

namespace platform {

// Twips per pixel of the primary screen: 15 at 96 dpi. Needs a GUI
// application; without one (or without a screen) it is 15.
double twipsPerPixel();

class QtScreen : public ui::Screen {
  public:
    int widthTwips() override;
    int heightTwips() override;
};

} // namespace platform
