#pragma once
// What the order screens print on the current printer: receipts (the header
// centred, the body as it stands on the screen, a closing mark and, on the
// timed second copy, the order-number line), the kitchen ticket on the
// kitchen printer, and the one-space page of the retail screen.
//
// Printing never stops the cashier: a step that fails is skipped, the next
// one runs, and nothing is shown. Each receipt and ticket is one document.
#include "ui/form.h"
#include "ui/printer.h"

#include <string>
#include <vector>

namespace printing {

inline constexpr const char* toHereMark = "**TO HERE**";
inline constexpr const char* toGoMark = "**TO GO**";

// Where a header line starts so that it stands centred: the printable width
// less the line's width, rounded to a whole unit (a half to the even one),
// then halved toward zero. A line wider than the page starts left of the
// margin by half the excess.
double centredStart(double printableWidth, double lineWidth);

struct Receipt {
    // The header text, lines separated by CR LF; lines 0 to `headerLimit`
    // are printed where present.
    std::string header;
    int headerLimit = 7;
    // The body text, printed line by line as it stands (it begins with CR LF,
    // so its first line is empty).
    std::string body;
    // Lines printed after the body, in order.
    std::vector<std::string> closing;
    // The "Order number " line of a second copy, when not empty.
    std::string copyLine;
};

// Sets the printer to Consolas 8, not bold, the face every receipt, ticket and slip
// prints in: its characters all have one width, so the columns of the lines
// stand on paper as they do on screen.
void useReceiptFont(ui::Printer& printer);

// Prints the receipt as one document in Consolas 8.
void printReceipt(const Receipt& receipt);

// The receipt that the payment prints by itself after a sale when "Auto
// print Receipt" is ticked, on `screen` (mainform or main2): "Order # " and
// the order number are added to the receipt box (on screen too), then the
// header (lines 0 to 7), the receipt and two lines holding one blank print.
void printSaleReceipt(ui::Form& screen);

// The lines of a kitchen ticket: "Order # " and "Ticket Numer # ", each with
// the order number, then every line of the receipt text before its first
// "Total:" (the whole text when there is none).
std::vector<std::string> kitchenTicketLines(const std::string& orderNumber, const std::string& receiptText);

// Prints the kitchen ticket on the installed printer named `kitchenPrinter`
// (exact name, the first of that name), or on the current printer when no
// installed printer carries that name; the current printer is the same
// afterwards. The ticket prints in Consolas 8, as the receipts do, whatever
// was printed before it since the start.
void printKitchenTicket(const std::string& orderNumber, const std::string& receiptText,
                        const std::string& kitchenPrinter);

// A document holding one line with a single blank: the retail screen's page
// at the close of a sale and on "No sale".
void printBlankPage();

} // namespace printing
