#pragma once
// The parts of the two daily report windows' control tables that differ only
// in their places.
#include "ui/design.h"

#include <array>
#include <vector>

namespace reports {

inline constexpr ui::Colour reportOrange = ui::rgb(255, 128, 0);
inline constexpr ui::Colour notesYellow = ui::rgb(255, 255, 192);
inline constexpr ui::Colour white = ui::rgb(255, 255, 255);

// The twelve receipt boxes, in the order of receipts 1 to 12 (Text3 ... Text9).
void addReceiptBoxes(std::vector<ui::ControlDesign>& c, const std::array<ui::Rect, 12>& boxes);

} // namespace reports
