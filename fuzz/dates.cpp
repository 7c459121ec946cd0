// Dates read from records ("M/D/YYYY") and every date and time text the
// program writes: a date that reads must write back as itself, and each
// written form must have its fixed shape.
#include "fuzz_support.h"

#include "common/dates.h"

#include <cstring>

namespace {

void checkShape(const std::string& what, const std::string& text, size_t minLength, size_t maxLength) {
    if (text.size() < minLength || text.size() > maxLength) fuzz::fail(what + " has the wrong length", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto date = pos::parseShortDate(text)) {
        const std::string written = pos::shortDate(*date);
        auto again = pos::parseShortDate(written);
        if (!again || !(*again == *date)) fuzz::fail("a date read does not read back", text);
        const std::string file = pos::fileDate(*date);
        if (file.size() != 10 || file[2] != '-' || file[5] != '-') fuzz::fail("fileDate shape", file);
    }

    // Any moment of the years 1 to 9999, from the input's bytes.
    if (size >= sizeof(int64_t)) {
        int64_t raw;
        std::memcpy(&raw, data, sizeof raw);
        constexpr int64_t first = -62135596800000; // 1/1/0001
        constexpr int64_t span = 315537897600000;  // to 12/31/9999
        const int64_t ms = first + int64_t(uint64_t(raw) % uint64_t(span));
        const pos::DateTime t = pos::DateTime::fromMillis(ms);
        if (t.toMillis() != ms) fuzz::fail("fromMillis does not go back", std::to_string(ms));
        auto read = pos::parseShortDate(pos::shortDate(t));
        if (!read || !read->sameDate(t)) fuzz::fail("shortDate does not read back", pos::shortDate(t));
        checkShape("fileDate", pos::fileDate(t), 10, 10);
        checkShape("receiptTime", pos::receiptTime(t), 8, 8);
        checkShape("clockTime", pos::clockTime(t), 7, 8);
        checkShape("longTime", pos::longTime(t), 10, 11);
        checkShape("orderNumber", pos::orderNumber(t), 12, 14);
        pos::generalDate(t);
    }
    return 0;
}
