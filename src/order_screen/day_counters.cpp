#include "order_screen/day_counters.h"

#include "common/files.h"

namespace screen {

namespace {

struct Entry {
    std::string screen, name, value;
};

// "screen.name=value"; nothing for any other line.
std::optional<Entry> parse(const std::string& line) {
    const size_t eq = line.find('=');
    const size_t dot = line.find('.');
    if (eq == std::string::npos || dot == std::string::npos || dot == 0 || dot + 1 >= eq) return std::nullopt;
    return Entry{line.substr(0, dot), line.substr(dot + 1, eq - dot - 1), line.substr(eq + 1)};
}

std::vector<std::string> fileLines() {
    return pos::splitReaderLines(pos::readAllOrEmpty(dayCountersFile));
}

bool oneLine(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace

std::optional<DayCounters> readDayCounters(std::string_view screen) {
    DayCounters found;
    bool dated = false;
    for (const std::string& line : fileLines()) {
        const std::optional<Entry> e = parse(line);
        if (!e || e->screen != screen) continue;
        if (e->name == "date") {
            found.date = e->value;
            dated = true;
        } else {
            found.captions.emplace_back(e->name, e->value);
        }
    }
    if (!dated) return std::nullopt;
    return found;
}

void writeDayCounters(std::string_view screen, const DayCounters& counters) {
    std::string text;
    for (const std::string& line : fileLines()) {
        const std::optional<Entry> e = parse(line);
        if (e && e->screen != screen) text += line + "\r\n";
    }
    const std::string prefix = std::string(screen) + ".";
    text += prefix + "date=" + counters.date + "\r\n";
    for (const auto& [label, caption] : counters.captions)
        if (oneLine(label) && oneLine(caption) && label.find('=') == std::string::npos)
            text += prefix + label + "=" + caption + "\r\n";
    pos::writeWhole(dayCountersFile, text);
}

} // namespace screen
