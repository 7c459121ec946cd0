#pragma once
// The compact order screen, laid out for an 800 x 600 display and opened
// from the main screen. Its load is the main screen's, with the compact
// screen's own default texts, no saved rate and its own buttons.
#include "order_screen/order_screen_form.h"
#include "order_screen/order_screen_load.h"

#include <string>

namespace screen {

// The designed control table of the compact order screen.
const ui::FormDesign& main2Design();

// The working area: everything but the specials frame and the hidden
// storage fits an 800 x 600 display.
inline constexpr int compactWidth = 12000;
inline constexpr int compactHeight = 9000;

} // namespace screen

class Main2 : public OrderScreenForm {
  public:
    Main2();

    // Receipt header line 4, the compact screen's own copy.
    std::string phonenumber;

  protected:
    void Form_Load() override;
};

Main2& main2();
