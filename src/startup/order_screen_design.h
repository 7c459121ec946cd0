#pragma once
// What the control tables of the three order screens share: the colours of
// the working buttons, the button and label styles, and the frame of the
// specials and drinks, whose geometry is the same on every screen.
#include "ui/design.h"

#include <vector>

namespace startup::design {

inline constexpr ui::Colour white = 16777215;
inline constexpr ui::Colour teal = 8421376;
inline constexpr ui::Colour menuRed = 192;
inline constexpr ui::Colour payGreen = ui::rgb(170, 230, 170);
inline constexpr ui::Colour stopRed = ui::rgb(255, 190, 190);
inline constexpr ui::Colour clearYellow = ui::rgb(255, 245, 160);

// The caption of the three buttons shown after a sale.
inline constexpr const char* pressHere = "Press Here To Clear/  Star New Order";

// Buttons and labels of the order screens: bold Arial.
ui::ControlDesign cmd(const char* name, const char* caption, ui::Rect r, double pt = 12);
ui::ControlDesign text(const char* name, const char* caption, ui::Rect r, double pt = 12);

// Frame1 at `left`: the 21 special buttons in seven rows of three, the
// drinks heading and the 15 drink buttons in five rows of three, all
// relative to the frame; the buttons show their colours and carry
// `buttonCaption` until the load captions them.
void addSpecialsFrame(std::vector<ui::ControlDesign>& c, int left, const char* buttonCaption);

// Tab order follows the table, starting at the price entry.
void tabFromPriceEntry(std::vector<ui::ControlDesign>& c);

} // namespace startup::design
