#pragma once
// Message boxes on screen.
#include "ui/ports.h"

namespace platform {

class QtMessageBoxes : public ui::MessageBoxes {
  public:
    // The style is the button set plus the icon plus the default button
    // (256 the second, 512 the third); the answer is the button's number.
    // An empty title is the program's name.
    int show(const std::string& text, int style, const std::string& title) override;
};

} // namespace platform
