#pragma once
// The item pickers: each order screen's side-order picker, specials picker
// and drinks dialog (Dialog1 to Dialog3 for the main screen, Dialognew1 to
// Dialognew3 for the compact one, Dialoghug1 to Dialoghug3 for the retail
// one). A picker shows forty items of its menu as buttons with their prices
// under them; a pick adds the item to its own screen's order at the item's
// own tax rate and puts the screen's rate back. All nine are one class; each
// copy's differences are data (PickerCopy).
#include "sale/order_screen.h"
#include "ui/form.h"

#include <string>

namespace pickers {

// How the item buttons of a copy show the colours of the settings.
enum class ItemColours {
    Shown,    // graphical buttons in their own colours
    NotShown, // the colours are set, but plain buttons keep the system face
    None,     // no colours are read
};

struct PickerCopy {
    const char* form;
    // The order screen it serves, the only one it reads and writes.
    const char* screen;
    PickerMenu menu;
    // The compact screen's smaller layout.
    bool compact;
    ItemColours colours;
};

class ItemPicker : public ui::Form {
  public:
    explicit ItemPicker(const PickerCopy& copy);

    // The screen's rate as it stood before the last pick; 0 at the load.
    double savedtax = 0;
    // The last price text the load worked out.
    std::string pricetext;

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void itemButton_Click(int k);
    void Command18_Click(); // "None/ Cancel"
    void Command19_Click(); // "Done"
    void SetItemTax(int index);
    bool AddPickedItem(int k);

    void loadItem(int k);
    void centreOverScreen();
    // The screen this copy serves, nullptr when it does not exist.
    OrderScreen* screen() const;
    int taxIndex(int k) const;
    bool staysOpen(int k) const;

    PickerCopy copy_;
};

} // namespace pickers
