#pragma once
// A value as the scenario runner and the screen layer see a property or a
// variable: a flag, a number, a text or a list of texts.
#include <string>
#include <variant>
#include <vector>

namespace pos {

using Value = std::variant<bool, double, std::string, std::vector<std::string>>;

} // namespace pos
