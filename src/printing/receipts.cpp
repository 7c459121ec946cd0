/*
 * Prints receipts, kitchen tickets and blank pages on the runtime's one shared printer. Each print
 * call runs in its own ui::step, the font is set before the first line, and EndDoc ends each
 * document. The kitchen ticket switches the shared printer to the kitchen device and back, so
 * callers find the receipt printer still selected.
 */
#include "printing/receipts.h"

#include "common/strings.h"
#include "ui/runtime.h"
#include "ui/steps.h"

#include <cmath>

namespace printing {

namespace {

// Prints each line of a text on its own line, as it stands.
void printLines(ui::Printer& printer, const std::string& text) {
    for (const std::string& line : pos::split(text, "\r\n"))
        ui::step([&] { printer.Print(line); });
}

} // namespace

double centredStart(double printableWidth, double lineWidth) {
    // The free width is rounded to the nearest whole unit with nearbyint, then halved by integer
    // division. For example, 101.5 rounds to 102, which gives 51. A negative width of -7 gives -3,
    // because the division truncates toward zero.
    const auto free = static_cast<long long>(std::nearbyint(printableWidth - lineWidth));
    return double(free / 2);
}

void useReceiptFont(ui::Printer& printer) {
    ui::step([&] {
        printer.font.size = 8;
        printer.font.name = "Consolas";
        printer.font.bold = false;
    });
}

void printReceipt(const Receipt& receipt) {
    ui::Printer& printer = ui::rt().printer();
    useReceiptFont(printer);
    const std::vector<std::string> header = pos::split(receipt.header, "\r\n");
    // The <= makes headerLimit inclusive, so a limit of 7 prints up to eight lines (indices 0 to
    // 7).
    for (int i = 0; i <= receipt.headerLimit && i < int(header.size()); ++i) {
        ui::step([&] {
            const std::string& line = header[size_t(i)];
            // The start is worked out for each line, because TextWidth differs from line to line.
            printer.CurrentX = centredStart(printer.ScaleWidth(), printer.TextWidth(line));
            printer.Print(line);
        });
    }
    printLines(printer, receipt.body);
    for (const std::string& line : receipt.closing)
        ui::step([&] { printer.Print(line); });
    if (!receipt.copyLine.empty()) ui::step([&] { printer.Print(receipt.copyLine); });
    ui::step([&] { printer.EndDoc(); });
}

void printSaleReceipt(ui::Form& screen) {
    // The order line is added to the on-screen box first, so what is printed matches what is
    // shown.
    ui::Control& body = screen.ctl("txtreceipt");
    ui::step(
        [&] { body.setText(body.Text() + "\r\n" + "Order # " + screen.ctl("lblordernumber").Caption()); });
    // The fields go in Receipt's order: the header, a limit of 7, the updated body, two
    // single-space closing lines and no copy line.
    printReceipt({screen.ctl("txtreporttop").Text(), 7, body.Text(), {" ", " "}, ""});
}

std::vector<std::string> kitchenTicketLines(const std::string& orderNumber, const std::string& receiptText) {
    std::vector<std::string> lines{"Order # " + orderNumber, "Ticket Numer # " + orderNumber};
    // When there is no "Total:", find returns npos and substr(0, npos) keeps the whole text.
    const std::string items = receiptText.substr(0, receiptText.find("Total:"));
    for (std::string& line : pos::split(items, "\r\n"))
        lines.push_back(std::move(line));
    return lines;
}

void printKitchenTicket(const std::string& orderNumber, const std::string& receiptText,
                        const std::string& kitchenPrinter) {
    ui::Printer& printer = ui::rt().printer();
    // The current device is saved before select, so it can be restored after the ticket's EndDoc.
    const std::string receiptPrinter = printer.DeviceName();
    // Only an installed printer can be chosen; without one of that name the
    // ticket comes out of the receipt printer, where the cashier sees it.
    printer.select(kitchenPrinter);
    useReceiptFont(printer);
    for (const std::string& line : kitchenTicketLines(orderNumber, receiptText))
        ui::step([&] { printer.Print(line); });
    ui::step([&] { printer.EndDoc(); });
    printer.select(receiptPrinter);
}

void printBlankPage() {
    ui::Printer& printer = ui::rt().printer();
    ui::step([&] { printer.Print(" "); });
    ui::step([&] { printer.EndDoc(); });
}

} // namespace printing
