/*
 * Names the open-order files of the slots and the targets of a sale. JournalTarget holds only a
 * slot number, with 0 meaning the journal, and every path comes from that number.
 */
#include "common/open_order_files.h"

#include "common/errors.h"
#include "common/numbers.h"

#include <stdexcept>

namespace pos {

std::string openOrderFileName(int n) {
    // Only files 0 to 137 exist.
    if (n < 0 || n > lastOpenOrderFile) throw std::logic_error("no open-order file " + std::to_string(n));
    return "opentablefile" + std::to_string(n) + ".txt";
}

std::string openOrderFile(int n) {
    return "\\data\\" + openOrderFileName(n);
}

JournalTarget JournalTarget::slot(int n) {
    if (n < firstParkingSlot || n > lastParkingSlot)
        throw RuntimeError("Slot " + std::to_string(n) + " cannot hold an order");
    return JournalTarget(n);
}

JournalTarget JournalTarget::parse(const std::string& text) {
    if (text == "journal") return journal();
    const std::string prefix = "slot ";
    if (text.starts_with(prefix)) {
        const std::string digits = text.substr(prefix.size());
        // At most three digits keeps stoi in range. "slot 007" gives 7, and "slot 999" reaches
        // slot(), which throws.
        if (!digits.empty() && digits.size() <= 3 &&
            digits.find_first_not_of("0123456789") == std::string::npos)
            return slot(std::stoi(digits));
    }
    throw RuntimeError("No journal target '" + text + "'");
}

std::string JournalTarget::path() const {
    // Slot 0 is the journal.
    return isJournal() ? std::string(journalFile) : openOrderFile(slot_);
}

std::string JournalTarget::text() const {
    return isJournal() ? "journal" : "slot " + std::to_string(slot_);
}

} // namespace pos
