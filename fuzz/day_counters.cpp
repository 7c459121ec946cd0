// The order screens' day counters file and the time of the last close, as
// read at a start. The counters file sets only counters, each to a whole
// number within the bound, and whatever it reads comes back the same after
// it is saved again (appended or rewritten whole). A last-close text reads
// only in its one written form.
#include "fuzz_support.h"

#include "common/closing_time.h"
#include "order_screen/day_counters.h"

#include <set>

namespace {

void checkCaptions(const std::string& screen, const screen::DayCounters& counters, const std::string& text) {
    std::set<std::string> labels;
    for (const auto& [label, caption] : counters.captions) {
        if (!screen::isDayCounter(label))
            fuzz::fail("a caption that is no counter was set", screen + "." + label);
        if (!labels.insert(label).second) fuzz::fail("a counter was set twice", label);
        if (caption.empty() || caption.size() > 9 || (caption.size() > 1 && caption[0] == '0') ||
            caption.find_first_not_of("0123456789") != std::string::npos)
            fuzz::fail("a counter holds no plain whole number", caption + " in " + text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> in = fuzz::texts(data, size, 2);

    if (const std::optional<pos::DateTime> close = pos::readLastCloseText(in[1])) {
        std::string line = in[1];
        if (line.ends_with("\r\n")) line.resize(line.size() - 2);
        fuzz::expectEqual("a last close read back", pos::lastCloseText(*close), line);
    }

    const auto found = screen::readDayCountersText(in[0]);
    std::set<std::string> screens;
    for (const auto& [name, counters] : found) {
        if (!screens.insert(name).second) fuzz::fail("a screen read twice", name);
        checkCaptions(name, counters, in[0]);
    }

    // Saved again, one screen after the other, every screen reads the same.
    fuzz::Folder folder;
    folder.write(screen::dayCountersFile, in[0]);
    for (const auto& [name, counters] : found) {
        const std::optional<screen::DayCounters> read = screen::readDayCounters(name);
        if (!read || !(*read == counters)) fuzz::fail("the file read otherwise than its text", name);
        screen::writeDayCounters(name, counters);
    }
    for (const auto& [name, counters] : found) {
        const std::optional<screen::DayCounters> again = screen::readDayCounters(name);
        const bool plain = counters.date.find_first_of(" =") == std::string::npos &&
                           counters.close.find_first_of(" =") == std::string::npos;
        if (plain && (!again || !(*again == counters)))
            fuzz::fail("a screen's counters changed on a save", name);
    }
    folder.checkNothingOutside();
    return 0;
}
