#pragma once
// The orders parked on the slots of the open-orders screen. They live here,
// not in that screen's controls, so that a settings save or a reload of the
// order screens (which takes the open-orders screen with them) loses none:
// the screen shows them again when it loads. Only the program's Exit
// discards them.
#include "common/open_order_files.h"

#include <array>
#include <string>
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
    // Every slot empty and unnamed.
    void discardAll();

  private:
    std::array<ParkedSlot, lastOpenOrderFile + 1> slots_;
};

ParkedOrders& parkedOrders();

} // namespace pos
