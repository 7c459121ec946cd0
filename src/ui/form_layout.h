#pragma once
// Lets a window designed at one size fill any screen. A window saves the
// design places of its controls once, when it loads; whenever it is resized,
// every control goes back to its design place and size times the ratio of
// the window's size now to its size at the save. Because each rescale starts
// again from the saved values, resizing never drifts, and a window made
// smaller and then larger again gets its controls back exactly.
//
// Each window has a table of its own: two windows that use the scaler at the
// same time never place each other's controls. Sizes are in twips.
//
// A window uses it in this order: SaveFormLayout, CenterForm and
// SizeFormToHalfScreen from its load, RescaleFormControls (and, when its text
// should grow with it, RescaleFonts) from its resize handler.
#include "ui/design.h"
#include "ui/form.h"

#include <map>
#include <string>
#include <vector>

namespace settings {

class FormLayout {
  public:
    // Replaces the window's table with the places, sizes and font sizes of
    // all its controls now, and records the window's outer size.
    void SaveFormLayout(ui::Form& form);
    // The same for a window whose controls use only `usedWidth` x
    // `usedHeight` twips of it: a rescale then stretches that part over the
    // whole window.
    void SaveFormLayout(ui::Form& form, int usedWidth, int usedHeight);
    // Places the window's controls from its table at the window's size now:
    // left and width by the width ratio, top and height by the height ratio.
    // A combo box keeps its height, which follows its font. Before any save
    // of this window, or while the saved size is 0, nothing moves.
    void RescaleFormControls(ui::Form& form);
    // Gives every control its saved font size times the smaller of the two
    // ratios, and a combo box the height that goes with it. Nothing happens
    // before a save.
    void RescaleFonts(ui::Form& form);
    // Moves the window to the middle of the screen without changing its size;
    // a window larger than the screen gets a negative position.
    void CenterForm(ui::Form& form);
    // Gives the window half the screen's height and width, then rescales.
    void SizeFormToHalfScreen(ui::Form& form);

    bool hasLayout(const ui::Form& form) const;

  private:
    struct ControlLayout {
        std::string name;
        int index = -1;
        ui::Kind kind = ui::Kind::Label;
        ui::Rect rect;
        double fontSize = 0;
    };
    struct Table {
        std::vector<ControlLayout> controls;
        int width = 0;
        int height = 0;
    };
    // The table of the window, or nullptr when it has none or no usable size.
    const Table* tableOf(const ui::Form& form) const;
    static ui::Control* find(ui::Form& form, const std::vector<ui::Control*>& controls, size_t at,
                             const ControlLayout& record);

    std::map<std::string, Table, std::less<>> tables_;
};

// The program's one scaler, shared by the windows that use it.
FormLayout& formLayout();

} // namespace settings
