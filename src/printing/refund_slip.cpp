/*
 * Prints the refund slip text in one Print call in the receipt font, then ends the document.
 */
#include "printing/refund_slip.h"

#include "printing/receipts.h"
#include "ui/runtime.h"
#include "ui/steps.h"

namespace printing {

void printRefundSlip(const std::string& text) {
    ui::Printer& printer = ui::rt().printer();
    useReceiptFont(printer);
    ui::step([&] { printer.Print(text); });
    ui::step([&] { printer.EndDoc(); });
}

} // namespace printing
