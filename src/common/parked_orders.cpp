#include "common/parked_orders.h"

#include "common/errors.h"
#include "common/files.h"
#include "common/money.h"
#include "common/numbers.h"
#include "common/settings_record.h"
#include "common/strings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace pos {

namespace {

// Marks the start and the end of a parking field, so that one cut short by
// a power cut is never taken for a whole one.
constexpr std::string_view fieldStart = "parked";
constexpr std::string_view fieldEnd = "end";
constexpr char partSeparator = ';';
constexpr char lineSeparator = '|';
constexpr std::string_view partSeparatorText = ";";
constexpr std::string_view lineSeparatorText = "|";

// Every character that separates fields, parts or lines of the record or of
// the field, and "%" itself, goes as "%" and two hex digits.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%' || c == ',' || c == '#' || c == partSeparator || c == lineSeparator || byte < 0x20 ||
            byte == 0x7F) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

// An amount as typed entry takes it (pos::isAmount), or none at all: a box
// left empty counts as 0.
bool amountOrEmpty(std::string_view text) {
    return text.empty() || isAmount(text);
}

// What a parking read back must hold to be rung again: the bounds of typed
// entry. One beyond them was not written by a till, and is passed over
// rather than shown on a tile or rung at recall.
bool withinBounds(const Parking& p) {
    if (!amountOrEmpty(p.due) || !amountOrEmpty(p.tax) || !amountOrEmpty(p.discount)) return false;
    return std::all_of(p.lines.begin(), p.lines.end(), [](const ParkedLine& line) {
        return isAmount(line.price) && amountOrEmpty(line.discount) && isValidRate(line.rate);
    });
}

// A figure within the bounds in whole cents, as the tile and the order
// screen show it.
int64_t centsOf(double amount) {
    return std::llround(roundCents(amount) * 100);
}

// The tax of the lines as the previous version rang them: the order's tax
// rounded to the cent again after each line, in the order of the lines.
int64_t runningTax(const std::vector<ParkedLine>& lines) {
    double tax = 0;
    for (const ParkedLine& line : lines)
        tax = roundCents(tax + roundCents(toNumber(line.price)) * numberOrZero(line.rate));
    return centsOf(tax);
}

// Whether the amount due and the tax are what the lines ring: each line at
// its price (to the cent) and its rate, the tax the sum of the lines' taxes,
// the amount due the sum of their prices and the tax (as the order screen's
// lines add them). The previous version rounded the order's tax as it grew
// instead, which can put it a cent or so from its lines' taxes (a credit
// whose tax falls on a half cent): its tax reads too, and a recall rings it
// (OrderScreen::addParkedLines). A parking of other figures, or of no
// lines, would show one thing on its tile and ring another; no till writes
// one. The lines are within the bounds, so the sums stay far inside what 64
// bits hold.
bool linesGiveTheTotals(const Parking& p) {
    if (p.lines.empty()) return false;
    int64_t prices = 0, tax = 0;
    for (const ParkedLine& line : p.lines) {
        // The price and its tax are to the cent already: no second rounding.
        const double price = roundCents(toNumber(line.price));
        prices += std::llround(price * 100);
        tax += std::llround(lineTax(price, numberOrZero(line.rate)) * 100);
    }
    const int64_t parkedTax = centsOf(numberOrZero(p.tax));
    if (centsOf(numberOrZero(p.due)) != prices + parkedTax) return false;
    return parkedTax == tax || parkedTax == runningTax(p.lines);
}

// The one rule of what a slot's file keeps when its orders go (see
// openOrderFileAfterClose): a parking field written whole that does not
// read always, one that reads only when `keepReadable`. The field is read
// only where that decides something.
std::string keptRecords(const std::string& text, bool keepReadable, int* unreadable) {
    std::vector<std::string> lines = splitLines(text);
    if (!lines.empty()) lines.pop_back(); // after the last CR LF
    std::string kept = "\r\n";
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = split(line, ",");
        // A field that reads is whole too.
        if (fields.size() <= parkingFieldIndex || !isWholeParkingField(fields[parkingFieldIndex])) continue;
        if (keepReadable && !unreadable) {
            kept += line + "\r\n";
            continue;
        }
        const bool reads = readParkingField(fields[parkingFieldIndex]).has_value();
        if (!reads && unreadable) ++*unreadable;
        if (reads && !keepReadable) continue;
        kept += line + "\r\n";
    }
    return kept;
}

} // namespace

std::string parkingField(const Parking& p) {
    std::string field(fieldStart);
    for (const std::string* part : {&p.orderNumber, &p.due, &p.tax, &p.discount, &p.name})
        field += partSeparator + escaped(*part);
    field += partSeparator + std::to_string(p.lines.size());
    for (const ParkedLine& line : p.lines)
        field += partSeparator + escaped(line.name) + lineSeparator + escaped(line.price) + lineSeparator +
                 escaped(line.discount) + lineSeparator + escaped(line.rate);
    field += partSeparator;
    field += fieldEnd;
    return field;
}

std::optional<Parking> readParkingField(std::string_view field) {
    const std::vector<std::string> parts = split(field, partSeparatorText);
    constexpr size_t heading = 7; // start, five texts, the number of lines
    if (parts.size() < heading + 1 || parts.front() != fieldStart || parts.back() != fieldEnd)
        return std::nullopt;
    const std::string& count = parts[6];
    if (count.empty() || count.size() > 6 || count.find_first_not_of("0123456789") != std::string::npos ||
        std::stoul(count) != parts.size() - heading - 1)
        return std::nullopt;
    Parking p;
    std::string* texts[] = {&p.orderNumber, &p.due, &p.tax, &p.discount, &p.name};
    for (size_t k = 0; k < std::size(texts); ++k) {
        std::optional<std::string> text = unescaped(parts[k + 1]);
        if (!text) return std::nullopt;
        *texts[k] = std::move(*text);
    }
    for (size_t k = heading; k + 1 < parts.size(); ++k) {
        const std::vector<std::string> cells = split(parts[k], lineSeparatorText);
        if (cells.size() != 4) return std::nullopt;
        ParkedLine line;
        std::string* values[] = {&line.name, &line.price, &line.discount, &line.rate};
        for (size_t c = 0; c < cells.size(); ++c) {
            std::optional<std::string> text = unescaped(cells[c]);
            if (!text) return std::nullopt;
            *values[c] = std::move(*text);
        }
        p.lines.push_back(std::move(line));
    }
    if (!withinBounds(p) || !linesGiveTheTotals(p)) return std::nullopt;
    return p;
}

bool isWholeParkingField(std::string_view field) {
    const std::string start = std::string(fieldStart) + partSeparator;
    const std::string end = partSeparator + std::string(fieldEnd);
    return field.size() >= start.size() + fieldEnd.size() && field.starts_with(start) && field.ends_with(end);
}

std::string openOrderFileAfterClose(const std::string& text, int* unreadable) {
    return keptRecords(text, true, unreadable);
}

std::string openOrderFileAfterRecall(const std::string& text, int* unreadable) {
    return keptRecords(text, false, unreadable);
}

void ParkedSlot::add(const Parking& parking) {
    lines.insert(lines.end(), parking.lines.begin(), parking.lines.end());
    discount = parking.discount;
    tax = moneyText(numberOrZero(tax) + numberOrZero(parking.tax));
    total = moneyText(numberOrZero(total) + numberOrZero(parking.due));
    orderNumber = parking.orderNumber;
}

void ParkedSlot::empty() {
    std::string keep = std::move(name);
    *this = ParkedSlot{};
    name = std::move(keep);
}

ParkedSlot& ParkedOrders::slot(int n) {
    if (n < 0 || n > lastOpenOrderFile) throw std::logic_error("no parking slot " + std::to_string(n));
    readOnce();
    return slots_[size_t(n)];
}

const ParkedSlot& ParkedOrders::slot(int n) const {
    return const_cast<ParkedOrders*>(this)->slot(n);
}

bool ParkedOrders::anyHeld() const {
    const_cast<ParkedOrders*>(this)->readOnce();
    return std::any_of(slots_.begin(), slots_.end(), [](const ParkedSlot& s) { return s.holdsLines(); });
}

void ParkedOrders::forget() {
    slots_.fill(ParkedSlot{});
    read_ = false;
}

// Each whole record of a slot's file that carries its parking adds it, in
// the order written; the first gives the slot its ticket number (field 6).
// Records without one (written before parkings carried them) and a last
// line still without its line end add nothing. A file that cannot be read
// leaves its slot empty.
void ParkedOrders::readOnce() {
    if (read_) return;
    read_ = true;
    for (int n = firstParkingSlot; n <= lastParkingSlot; ++n) {
        std::string text;
        try {
            if (!fileExists(openOrderFile(n))) continue;
            text = readAll(openOrderFile(n));
        } catch (const RuntimeError&) {
            continue;
        }
        ParkedSlot& slot = slots_[size_t(n)];
        std::vector<std::string> lines = splitLines(text);
        if (!lines.empty()) lines.pop_back(); // after the last CR LF
        for (const std::string& line : lines) {
            const std::vector<std::string> fields = split(line, ",");
            if (fields.size() <= parkingFieldIndex) continue;
            const std::optional<Parking> parking = readParkingField(fields[parkingFieldIndex]);
            if (!parking) continue;
            if (!slot.holdsLines()) slot.ticketNumber = fields[6];
            slot.add(*parking);
            if (!parking->name.empty()) slot.name = parking->name;
        }
    }
}

ParkedOrders& parkedOrders() {
    static ParkedOrders orders;
    return orders;
}

} // namespace pos
