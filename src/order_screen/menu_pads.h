#pragma once
// The menu controls every order screen has, in menu order: the 19 top-menu
// labels, the 27 side-order buttons, the 15 drink buttons and the 21 special
// buttons. Element k - 1 shows item k.
#include <array>

namespace screen {

inline constexpr std::array<const char*, 19> topMenuLabels = {
    "Label2",  "Label16", "Label14", "Label25", "Label18", "Label20", "Label27",
    "Label29", "Label26", "Label12", "Label5",  "Label13", "Label32", "Label24",
    "Label22", "Label23", "Label28", "Label30", "Label31"};

inline constexpr std::array<const char*, 27> sideOrderButtons = {
    "Command78", "Command5",  "Command32", "Command75", "Command33", "Command34", "Command73",
    "Command35", "Command68", "Command71", "Command69", "Command70", "Command72", "Command74",
    "Command76", "Command81", "Command80", "Command79", "Command90", "Command92", "Command91",
    "Command89", "Command88", "Command87", "Command4",  "Command85", "Command86"};

inline constexpr std::array<const char*, 15> drinkButtons = {
    "Command58", "Command56", "Command55", "Command61", "Command60", "Command59", "Command64", "Command63",
    "Command62", "Command67", "Command66", "Command65", "Command82", "Command83", "Command84"};

inline constexpr std::array<const char*, 21> specialButtons = {
    "Command41", "Command40", "Command16", "Command28", "Command26", "Command25", "Command31",
    "Command30", "Command29", "Command43", "Command42", "Command38", "Command48", "Command47",
    "Command44", "Command51", "Command50", "Command49", "Command54", "Command53", "Command52"};

} // namespace screen
