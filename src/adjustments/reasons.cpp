/*
 * Copies the reason and swaps each record separator or line break for a blank, so the length stays
 * the same.
 */
#include "adjustments/reasons.h"

namespace adjustments {

std::string recordSafe(std::string_view reason) {
    std::string safe(reason);
    for (char& ch : safe)
        if (ch == ',' || ch == ':' || ch == '#' || ch == '~' || ch == '\r' || ch == '\n') ch = ' ';
    return safe;
}

} // namespace adjustments
