#pragma once
// The orders parked on the slots of the open-orders screen. They live here,
// not in that screen's controls, so that a settings save or a reload of the
// order screens (which takes the open-orders screen with them) loses none:
// the screen shows them again when it loads. Each parking's record in the
// slot's file carries what it put on the slot, so at its first use after the
// program starts the model is rebuilt from those files: a crash, a power cut
// or Exit loses no parked order.
#include "common/open_order_files.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pos {

// One order line as the order screen's four lists hold it.
struct ParkedLine {
    std::string name;
    std::string price;    // after the line's discount, two decimals
    std::string discount; // the line's discount amount, two decimals
    std::string rate;     // the tax rate, plain number text
    bool operator==(const ParkedLine&) const = default;
};

// What one parking puts on a slot.
struct Parking {
    std::vector<ParkedLine> lines;
    std::string due = "0";         // the order's amount due: the slot's total grows by it
    std::string tax = "0";         // the order's tax
    std::string discount = "0.00"; // the order screen's discount total
    std::string orderNumber;       // the time stamp of this parking
    std::string name;              // the slot's name, empty for its caption
    bool operator==(const Parking&) const = default;
};

// The parking as one field of its record in the slot's file (no ",", no
// line break), and back. A field cut short, or any other text, reads as
// nothing; so does one beyond the bounds of typed entry: a price, total,
// tax or discount larger than 9,999,999.99 either way (pos::isAmount; an
// empty total, tax or discount counts as 0), a rate that is not a number
// from 0 to 1 (pos::isTaxRate, or empty), or a line count other than the
// lines'. So does one whose amount due and tax are not, to the cent, what
// its lines ring (each line's tax pos::lineTax of its price and rate, the
// tax their sum, the amount due the prices and the tax), or that has no
// lines: its tile would show one thing and its recall ring another. A tax
// the previous version gave the lines reads too: it rounded the order's tax
// to the cent after each line, in the order of the lines, and so a credit
// whose tax falls on a half cent can put it a cent from its lines' taxes; a
// recall rings the tax as parked. The order screens never ring an order
// beyond those bounds, and the open-orders screen parks only what reads
// back, so every parking the till writes reads back.
std::string parkingField(const Parking& parking);
std::optional<Parking> readParkingField(std::string_view field);

// Whether a field is a parking's written whole: it starts with the field's
// start marker and ends with its end marker, whether it reads or not. A
// field cut short as it was written (a power cut) has no end marker; one
// that is whole but does not read holds an order no tile shows, which the
// day close keeps and names rather than deletes.
bool isWholeParkingField(std::string_view field);

// The field of the slot-file records that carries the parking.
inline constexpr size_t parkingFieldIndex = 7;

// What the file of a parking slot holds after the day close: one empty
// line, and after it the records that carry a parking (the order still
// parked there), in their order. So are the records whose parking field is
// whole (isWholeParkingField) but does not read, a figure beyond the bounds
// or totals other than the lines give: no tile shows them, and rather than
// delete them the close keeps them and counts them in `unreadable`. A last
// line without its line end is no record, and a field cut short no parking.
std::string openOrderFileAfterClose(const std::string& text, int* unreadable = nullptr);
// What it holds after a recall has taken the slot's order: the same, but
// without the records that read (their order is on the order screen now).
std::string openOrderFileAfterRecall(const std::string& text, int* unreadable = nullptr);

struct ParkedSlot {
    std::vector<ParkedLine> lines;
    std::string total = "0.00";
    std::string tax = "0.00";
    // The order screen's discount total at the latest parking.
    std::string discount = "0.00";
    // The time stamp of the latest parking.
    std::string orderNumber;
    // The ticket number taken when the slot was first filled.
    std::string ticketNumber;
    // A name given with the name keyboard; empty: the printed caption.
    std::string name;

    bool holdsLines() const { return !lines.empty(); }
    // Adds a parking's lines and totals; the discount total and the order
    // number become the parking's.
    void add(const Parking& parking);
    // Empty again; a given name stays.
    void empty();
};

class ParkedOrders {
  public:
    // Slots 0 to 137 (the buttons go to 131); others are a fault of the
    // program (std::logic_error).
    ParkedSlot& slot(int n);
    const ParkedSlot& slot(int n) const;
    bool anyHeld() const;
    // Every slot empty and unnamed, read again from the slots' files at the
    // next use: as at a start of the program.
    void forget();

  private:
    void readOnce();

    std::array<ParkedSlot, lastOpenOrderFile + 1> slots_;
    bool read_ = false;
};

ParkedOrders& parkedOrders();

} // namespace pos
