#include "printing/refund_slip.h"

#include "ui/runtime.h"
#include "ui/steps.h"

namespace printing {

void printRefundSlip(const std::string& text) {
    ui::Printer& printer = ui::rt().printer();
    ui::step([&] {
        printer.font.size = 8;
        printer.font.name = "Consolas";
    });
    ui::step([&] { printer.Print(text); });
    ui::step([&] { printer.EndDoc(); });
}

} // namespace printing
