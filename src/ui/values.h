#pragma once
// Reading a property or variable value as the type the property wants, the
// way an assignment from code converts it; and names compared without regard
// to case, as control, property and variable names are.
#include "common/strings.h"
#include "common/value.h"

#include <string>
#include <string_view>

namespace ui {

// Names and keywords are ASCII: only A-Z fold, whatever the locale.
inline char foldCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
bool iequals(std::string_view a, std::string_view b);
using pos::lowerCase;

// A number ("True" is -1, "False" 0); anything else is a type mismatch.
double valueNumber(const pos::Value& v);
bool valueBool(const pos::Value& v);
std::string valueText(const pos::Value& v);

} // namespace ui
