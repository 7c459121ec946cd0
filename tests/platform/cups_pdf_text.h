#pragma once
// The text lines of a PDF document as Qt writes it: compressed page content
// drawing glyphs of embedded font subsets, each font with a ToUnicode map.
// Enough to tell which document reached which printer; not a PDF reader.
#include <string>
#include <vector>

namespace cupstest {

bool isPdf(const std::string& bytes);
// One entry per text object (one drawn line), in drawing order; characters
// outside ASCII become '?', ligatures are spelled out.
std::vector<std::string> pdfTextLines(const std::string& pdf);

} // namespace cupstest
