#pragma once
// The main order screen and start-up screen. Its load sizes the layout to the
// screen, reads the current cashier, the tax table and the settings record
// (writing the default texts on a first run) and puts the menu captions,
// prices, colours, receipt texts and options in place.
#include "order_screen/order_screen_form.h"
#include "order_screen/order_screen_load.h"

#include <string>

namespace screen {

// The designed control table of the main order screen.
const ui::FormDesign& mainformDesign();

} // namespace screen

class MainForm : public OrderScreenForm {
  public:
    MainForm();

    // The rate the Add button puts back after an item that set its own.
    double savedtax = 0;
    // Receipt header line 4.
    std::string phonenumber;

  protected:
    void Form_Load() override;
};

MainForm& mainform();
