#pragma once
// Small text helpers shared by the record codecs and the forms.
#include <string>
#include <string_view>
#include <vector>

namespace pos {

// Splits on every occurrence of sep. "a:b:" gives "a", "b" and "" (a
// separator at the end leaves an empty last piece), and an empty text gives
// no pieces at all, so a file that could not be read yields an empty list.
// An empty separator returns the whole text as the only piece.
std::vector<std::string> split(std::string_view text, std::string_view sep);

std::string join(const std::vector<std::string>& parts, std::string_view sep);

// Replaces every occurrence of from, scanning left to right without
// overlap; replaced text is not scanned again. An empty from changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// The text with A to Z as a to z: names compared without regard to case.
std::string lowerCase(std::string_view text);

// Removes leading and trailing blanks (spaces only, as the forms trim names).
std::string trim(std::string_view text);

} // namespace pos
