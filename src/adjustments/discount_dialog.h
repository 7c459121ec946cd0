#pragma once
// The discount dialog: a fixed amount taken off the open order of the main
// or the compact screen, as an order line named after the reason. The
// amount is typed on the dialog's digit keys (as money: "5" is five units),
// the reason picked from the list or built on the letter keys. "Add" hands
// both to the screen named in `callingform` at that moment ("mainform" or
// "main2"); any other name adds nothing.
#include "ui/form.h"

#include <string>

class DiscountDialog : public ui::Form {
  public:
    DiscountDialog();

  protected:
    void Form_Load() override;

  private:
    void letterKey_Click(int index);
    void amountKey_Click(const std::string& key);
    void preset_Click(const std::string& amount);
    void Command3_Click(); // "Clear"
    void Command5_Click(); // "Cancel"
    void Command2_Click(); // "Add"
    void focusAmount();
};

DiscountDialog& discoutnfrm();
