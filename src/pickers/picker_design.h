#pragma once
// The control tables of the item pickers, and the button and price label of
// each item (element k - 1 is item k; the names follow the designed order,
// not the item numbers).
#include "pickers/item_picker.h"
#include "ui/design.h"

#include <array>

namespace pickers {

inline constexpr std::array<const char*, 40> itemButtons = {
    "Command6",  "Command2",  "Command8",  "Command5",  "Command3",  "Command1",  "Command4",  "Command7",
    "Command9",  "Command10", "Command11", "Command12", "Command13", "Command14", "Command15", "Command16",
    "Command22", "Command21", "Command20", "Command17", "Command23", "Command27", "Command26", "Command25",
    "Command24", "Command32", "Command28", "Command29", "Command30", "Command31", "Command33", "Command38",
    "Command34", "Command39", "Command35", "Command40", "Command36", "Command41", "Command37", "Command42"};

inline constexpr std::array<const char*, 40> priceLabels = {
    "Label2",  "Label3",  "Label7",  "Label8",  "Label4",  "Label5",  "Label9",  "Label10",
    "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18",
    "Label23", "Label22", "Label21", "Label20", "Label24", "Label28", "Label27", "Label26",
    "Label25", "Label33", "Label29", "Label30", "Label31", "Label32", "Label34", "Label35",
    "Label36", "Label37", "Label38", "Label39", "Label42", "Label41", "Label43", "Label44"};

// The window of a copy, its controls as designed.
const ui::FormDesign& pickerDesign(const PickerCopy& copy);

} // namespace pickers
