#pragma once
// The about box: a fixed information window with a few hints on printing,
// the menu and the data folder. It reads and writes nothing.
#include "ui/form.h"

class AboutBox : public ui::Form {
  public:
    AboutBox();

  protected:
    void Form_Load() override;

  private:
    void Command1_Click(); // "Close"
};

AboutBox& Form3();
