// The parking field of the open-order records over hostile text: alone, and
// as the records of a slot's file that the parked orders are rebuilt from at
// the first use after a start. Nothing may escape; what reads back must be
// within the bounds of typed entry (so that a tile never shows, nor a recall
// rings, what a till could not have taken) and must write back as itself;
// the slot holds the lines of exactly the records whose field reads.
//
// The input is cut at 0x1E into the field alone and the slot file's text.
#include "fuzz_support.h"

#include "common/files.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/open_order_files.h"
#include "common/parked_orders.h"
#include "common/strings.h"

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
        if (!line.rate.empty() &&
            (!pos::isNumber(line.rate) || pos::toNumber(line.rate) < 0 || pos::toNumber(line.rate) > 1))
            fuzz::fail("a rate outside 0 to 1 read back", field);
    }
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
    const pos::ParkedSlot& read = pos::parkedOrders().slot(slot);
    if (read.lines != expected) fuzz::fail("the slot holds other lines than its readable records", parts[1]);
    if (!pos::isNumber(read.total) || !pos::isNumber(read.tax)) fuzz::fail("a tile total that is no number");
    pos::parkedOrders().forget();
    return 0;
}
