#pragma once
// The records a text of the journal or a day file holds: its lines that are
// not empty, as the day close counts them.
#include "common/strings.h"
#include "day_close/day_close.h"

#include <string>
#include <vector>

namespace records {

inline std::vector<std::string> recordsOf(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : pos::splitLines(text))
        if (!day_close::isEmptyLine(line)) lines.push_back(line);
    return lines;
}

} // namespace records
