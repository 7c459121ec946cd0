#pragma once
// The name keyboard: the cashier types the caller's name on screen and it
// becomes the caption of the call-in or online slot it was opened for.
#include "ui/form.h"

class TableKeyboard : public ui::Form {
  public:
    TableKeyboard();

  private:
    void Command1_Click(int key); // a key
    void Command3_Click();        // "Clear"
    void Command2_Click();        // "Done"
};

TableKeyboard& frmkeyboard();
