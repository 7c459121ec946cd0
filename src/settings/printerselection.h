#pragma once
// The kitchen-printer picker: lists the installed printers by device name and
// puts the one picked into the settings editor's kitchen-printer box (field
// 439). The name is only stored when the editor saves; it is never handed to
// a shell or a command line, only to the printer port by name.
#include "ui/form.h"

class PrinterSelection : public ui::Form {
  public:
    PrinterSelection();

  protected:
    void Form_Load() override;

  private:
    void Command1_Click(); // "Set"
    void Command2_Click(); // "Cancel"
};

PrinterSelection& printerselection();
