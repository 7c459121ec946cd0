#pragma once
// The dine-in / carry-out / delivery prompt. The Cash and Credit buttons of
// the main and compact screens open it for an order without a type (or a
// recalled call-in), naming their screen in `callingform` ("formmain" or
// "main2") and writing their tender word ("Cash" or "Credit") into Label1.
// A type button writes the type into that screen's order-type label, presses
// the screen's button of the tender word again, so that the whole payment
// runs, and closes the prompt.
#include "ui/form.h"

#include <string>

class OrderTypePrompt : public ui::Form {
  public:
    OrderTypePrompt();

  protected:
    void Form_Load() override;

  private:
    void Command1_Click(); // "Carry-out"
    void Command2_Click(); // "Dine-in"
    void Command3_Click(); // "Delivery"
    void chooseType(const std::string& type);
};

OrderTypePrompt& frmcarryorout();
