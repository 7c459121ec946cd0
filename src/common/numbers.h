#pragma once
// Reading numbers from texts. Two ways exist and each caller says which:
// the strict conversion, where a text that is not a number is a failure, and
// the leading-number reading, where whatever does not start with a number
// counts as 0. Both take "." as the decimal point whatever the locale.
#include <cstdint>
#include <string_view>

namespace pos {

// The whole text must be a decimal number: blanks around it, an optional
// "+" or "-", digits with at most one "." and at least one digit ("5.",
// ".5" and "-0.0835" are numbers; "", "1e3", "1,5" and "12abc" are not).
// Throws RuntimeError (type mismatch) otherwise.
double toNumber(std::string_view text);
bool isNumber(std::string_view text);
// The strict conversion where a text that is no number counts as 0 (a
// total or tax a screen left empty).
double numberOrZero(std::string_view text);

// Digits only, no leading zero ("0" itself is one), at most mostDigits of
// them: a count or a size as the program's own files write it.
bool isPlainWholeNumber(std::string_view text, size_t mostDigits);

// The number at the start of the text: blanks, tabs and line feeds are
// skipped anywhere, then an optional sign, digits and one "." are taken up
// to the first other character. No number gives 0 ("12abc" is 12,
// " 1 2.5x" is 12.5, "abc" and "" are 0).
double leadingNumber(std::string_view text);

// A colour number: strict conversion, a fraction rounded half to even
// (254.5 gives 254, 255.5 gives 256), and the result must fit a signed 32-bit
// whole number. Throws RuntimeError when the text is no number or too big.
int32_t toColour(std::string_view text);

// A whole number (check-box values and the like): the same rules as a colour.
int toWholeNumber(std::string_view text);

} // namespace pos
