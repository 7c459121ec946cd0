#pragma once
// The retail order screen. Its load is a reduced form of the main screen's:
// it reads the settings record only (no cashier file, no tax table), uses
// fields 1 to 291 (with their escapes undone), sets no colours and writes none of the
// project-wide option values.
#include "order_screen/order_screen_form.h"
#include "order_screen/order_screen_load.h"

#include <string>
#include <vector>

namespace screen {

// The designed control table of the retail order screen.
const ui::FormDesign& main2bigDesign();

} // namespace screen

class Main2big : public OrderScreenForm {
  public:
    Main2big();

    // Receipt header line 4, kept to the screen itself.
    std::string phoneline;

  protected:
    void Form_Load() override;

  private:
    // Reads allsetting.txt into `fields`; a missing file gets the screen's
    // default text and the editor's save, and false asks the load to start
    // over.
    bool readSettings(std::vector<std::string>& fields);
};

Main2big& main2big();
