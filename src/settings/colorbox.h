#pragma once
// The colour picker: thirty swatches, each showing its colour number. A click
// on a swatch gives the editor box the picker was opened for that colour at
// once; "Done" keeps it, "Cancel" gives the box back the colour it had when
// the picker was opened for it. Nothing is stored until the editor saves.
#include "ui/design.h"
#include "ui/form.h"

#include <array>
#include <string>

namespace settings {

// The colour numbers of the swatches Option1(0) to Option1(29).
const std::array<ui::Colour, 30>& swatchColours();

} // namespace settings

class ColorBox : public ui::Form {
  public:
    ColorBox();

    // Opens the picker, modeless and owned by `editor`, for the editor's box
    // `box` (Text5(box), or Text6 for settings::sideOrderHeading). An open
    // picker is retargeted: it then works on the new box and remembers that
    // box's colour for "Cancel".
    void openFor(ui::Form& editor, int box);

    // The window whose box is coloured, the box number, and the box's
    // colour when the picker was opened for it, as a decimal number.
    std::string getform;
    int indexfromedit = 0;
    std::string getoldcolor;

  protected:
    void Form_Load() override;

  private:
    void swatchClicked(int swatch);
    void Command1_Click(); // "Done"
    void Command2_Click(); // "Cancel"
    // The box being coloured; nullptr when its window is not open.
    ui::Control* target();
};

ColorBox& colorbox();
