#include "common/parked_orders.h"

#include <algorithm>
#include <stdexcept>

namespace pos {

void ParkedSlot::empty() {
    std::string keep = std::move(name);
    *this = ParkedSlot{};
    name = std::move(keep);
}

ParkedSlot& ParkedOrders::slot(int n) {
    if (n < 0 || n > lastOpenOrderFile) throw std::logic_error("no parking slot " + std::to_string(n));
    return slots_[size_t(n)];
}

const ParkedSlot& ParkedOrders::slot(int n) const {
    return const_cast<ParkedOrders*>(this)->slot(n);
}

bool ParkedOrders::anyHeld() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const ParkedSlot& s) { return s.holdsLines(); });
}

void ParkedOrders::discardAll() {
    slots_.fill(ParkedSlot{});
}

ParkedOrders& parkedOrders() {
    static ParkedOrders orders;
    return orders;
}

} // namespace pos
