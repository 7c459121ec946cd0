#pragma once
// The refund slip on the receipt printer (the current printer): the slip's
// text as one block in Consolas 8 from the left margin, one document.
// Printing never stops the cashier: a failing step is skipped.
#include <string>

namespace printing {

void printRefundSlip(const std::string& text);

} // namespace printing
