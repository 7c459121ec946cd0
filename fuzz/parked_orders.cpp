// The parking field of the open-order records over hostile text: alone, and
// as the records of a slot's file that the parked orders are rebuilt from at
// the first use after a start. Nothing may escape; what reads back must be
// within the bounds of typed entry and hold lines that ring, to the cent,
// its amount due and tax (so that a tile never shows, nor a recall rings,
// what a till could not have taken; the previous version's rounding of the
// tax included), and must write back as itself; the slot holds the lines of
// exactly the records whose field reads, and the day close keeps every one
// of them, so a restart after it shows the same; a recall keeps what the
// close keeps but those, and no order shows after it.
//
// The input is cut at 0x1E into the field alone and the slot file's text.
#include "fuzz_support.h"

#include "common/files.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/open_order_files.h"
#include "common/parked_orders.h"
#include "common/settings_record.h"
#include "common/strings.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

bool amountOrEmpty(const std::string& text) {
    return text.empty() || pos::isAmount(text);
}

void checkBounds(const pos::Parking& p, const std::string& field) {
    if (!amountOrEmpty(p.due) || !amountOrEmpty(p.tax) || !amountOrEmpty(p.discount))
        fuzz::fail("a total, tax or discount beyond the bounds read back", field);
    for (const pos::ParkedLine& line : p.lines) {
        if (!pos::isAmount(line.price) || !amountOrEmpty(line.discount))
            fuzz::fail("a line price or discount beyond the bounds read back", field);
        if (!line.rate.empty() && !pos::isTaxRate(line.rate))
            fuzz::fail("a rate outside 0 to 1 read back", field);
    }
    // What the recall rings: each line at its price to the cent, taxed on
    // its own, or the tax as the previous version rounded it, after each
    // line in their order.
    if (p.lines.empty()) fuzz::fail("a parking of no lines read back", field);
    auto cents = [](double amount) { return std::llround(pos::roundCents(amount) * 100); };
    int64_t prices = 0, tax = 0;
    double running = 0;
    for (const pos::ParkedLine& line : p.lines) {
        const double price = pos::roundCents(pos::toNumber(line.price));
        prices += cents(price);
        tax += cents(pos::lineTax(price, pos::numberOrZero(line.rate)));
        running = pos::roundCents(running + price * pos::numberOrZero(line.rate));
    }
    const int64_t parkedTax = cents(pos::numberOrZero(p.tax));
    if ((parkedTax != tax && parkedTax != cents(running)) ||
        cents(pos::numberOrZero(p.due)) != prices + parkedTax)
        fuzz::fail("a parking whose totals are not its lines' read back", field);
}

std::optional<pos::Parking> readChecked(const std::string& field) {
    const std::optional<pos::Parking> p = pos::readParkingField(field);
    if (!p) return p;
    checkBounds(*p, field);
    const std::string written = pos::parkingField(*p);
    if (pos::readParkingField(written) != p) fuzz::fail("a parking read back does not write back", field);
    if (written.find_first_of(",\r\n") != std::string::npos)
        fuzz::fail("a parking written across fields or lines", written);
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> parts = fuzz::texts(data, size, 2);
    readChecked(parts[0]);

    // The slot's file: each whole record whose field reads adds its lines.
    fuzz::Folder folder;
    constexpr int slot = 7;
    folder.write("data/" + pos::openOrderFileName(slot), parts[1]);
    std::vector<pos::ParkedLine> expected;
    std::vector<std::string> lines = pos::splitLines(parts[1]);
    if (!lines.empty()) lines.pop_back();
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = pos::split(line, ",");
        if (fields.size() <= pos::parkingFieldIndex) continue;
        if (const std::optional<pos::Parking> p = readChecked(fields[pos::parkingFieldIndex]))
            expected.insert(expected.end(), p->lines.begin(), p->lines.end());
    }
    pos::parkedOrders().forget();
    const pos::ParkedSlot read = pos::parkedOrders().slot(slot);
    if (read.lines != expected) fuzz::fail("the slot holds other lines than its readable records", parts[1]);
    if (!pos::isNumber(read.total) || !pos::isNumber(read.tax)) fuzz::fail("a tile total that is no number");

    // The close keeps every parking that reads, so the slot reads the same
    // after it; what it counts as kept but unreadable is a whole field that
    // does not read.
    int unreadable = 0;
    const std::string after = pos::openOrderFileAfterClose(parts[1], &unreadable);
    int whole = 0;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = pos::split(line, ",");
        if (fields.size() > pos::parkingFieldIndex &&
            !pos::readParkingField(fields[pos::parkingFieldIndex]) &&
            pos::isWholeParkingField(fields[pos::parkingFieldIndex]))
            ++whole;
    }
    if (unreadable != whole) fuzz::fail("the close counts other records as unreadable parkings", parts[1]);

    // A recall keeps what the close keeps but the parkings that read (its
    // order is on the order screen), counts the same, and leaves a slot
    // that shows no order and that a close leaves as it is.
    int unreadableAtRecall = 0;
    const std::string afterRecall = pos::openOrderFileAfterRecall(parts[1], &unreadableAtRecall);
    if (unreadableAtRecall != whole) fuzz::fail("a recall counts other records than the close", parts[1]);
    std::string expectedAfterRecall = "\r\n";
    for (const std::string& line : pos::splitLines(after)) {
        const std::vector<std::string> fields = pos::split(line, ",");
        if (fields.size() > pos::parkingFieldIndex && !pos::readParkingField(fields[pos::parkingFieldIndex]))
            expectedAfterRecall += line + "\r\n";
    }
    if (afterRecall != expectedAfterRecall)
        fuzz::fail("a recall keeps other records than the close", parts[1]);
    if (pos::openOrderFileAfterClose(afterRecall) != afterRecall)
        fuzz::fail("a close changes what a recall left", parts[1]);
    folder.write("data/" + pos::openOrderFileName(slot), afterRecall);
    pos::parkedOrders().forget();
    if (pos::parkedOrders().slot(slot).holdsLines())
        fuzz::fail("a slot shows an order after its recall", parts[1]);
    folder.write("data/" + pos::openOrderFileName(slot), after);
    pos::parkedOrders().forget();
    const pos::ParkedSlot& afterClose = pos::parkedOrders().slot(slot);
    if (afterClose.lines != read.lines || afterClose.total != read.total || afterClose.tax != read.tax)
        fuzz::fail("the close changes what the slot holds", parts[1]);
    pos::parkedOrders().forget();
    return 0;
}
