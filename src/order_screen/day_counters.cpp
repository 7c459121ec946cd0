#include "order_screen/day_counters.h"

#include "common/closing_time.h"
#include "common/errors.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/open_order_files.h"
#include "common/strings.h"
#include "sale/sale_line.h"

#include <algorithm>
#include <charconv>
#include <map>

#include <cstdint>

namespace screen {

namespace {

// Past this size the next save rewrites the file whole: one line a screen.
constexpr std::uintmax_t compactAt = 32 * 1024;

constexpr std::string_view checkKey = " check=";

std::string hashOf(std::string_view text) {
    return pos::hexText(pos::fnv1a32(text), 8);
}

// A counter's caption from the file: a whole number from 0 to the bound,
// written plainly; anything else starts the counter from 0.
std::string counterValue(std::string_view value) {
    // Nine digits reach the bound at most.
    static_assert(maxDayCounter == 999'999'999);
    return pos::isPlainWholeNumber(value, 9) ? std::string(value) : "0";
}

void setCaption(DayCounters& counters, std::string_view label, std::string_view value) {
    if (!isDayCounter(label)) return;
    const std::string caption = counterValue(value);
    for (auto& [name, text] : counters.captions)
        if (name == label) {
            text = caption;
            return;
        }
    counters.captions.emplace_back(std::string(label), caption);
}

// What one screen's lines have set so far.
struct Found {
    DayCounters counters;
    bool dated = false;
};

Found& foundFor(std::vector<std::pair<std::string, Found>>& all, std::string_view screen) {
    for (auto& [name, found] : all)
        if (name == screen) return found;
    return all.emplace_back(std::string(screen), Found{}).second;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// "<screen> date=... close=... label=value ... check=<hash>", whole: the
// screen's counters as that save left them.
void readSaveLine(std::string_view line, std::vector<std::pair<std::string, Found>>& all) {
    const size_t check = line.rfind(checkKey);
    const std::string_view body = line.substr(0, check);
    if (line.substr(check + checkKey.size()) != hashOf(body)) return;
    const std::vector<std::string_view> parts = words(body);
    if (parts[0].empty() || parts[0].find_first_of("=.") != std::string_view::npos) return;
    Found save;
    for (size_t k = 1; k < parts.size(); ++k) {
        const size_t eq = parts[k].find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view name = parts[k].substr(0, eq), value = parts[k].substr(eq + 1);
        if (name == "date") {
            save.counters.date = value;
            save.dated = true;
        } else if (name == "close") {
            save.counters.close = value;
        } else if (name == "journal") {
            std::uintmax_t bytes = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bytes);
            if (error == std::errc() && end == value.data() + value.size() && !value.empty())
                save.counters.journal = bytes;
        } else {
            setCaption(save.counters, name, value);
        }
    }
    foundFor(all, parts[0]) = std::move(save);
}

// "<screen>.<label>=<caption>" of the earlier whole-file version.
void readEarlierLine(std::string_view line, std::vector<std::pair<std::string, Found>>& all) {
    const size_t eq = line.find('=');
    const size_t dot = line.find('.');
    if (eq == std::string_view::npos || dot == std::string_view::npos || dot == 0 || dot + 1 >= eq) return;
    const std::string_view screen = line.substr(0, dot), name = line.substr(dot + 1, eq - dot - 1);
    if (screen.find(' ') != std::string_view::npos || name.find(' ') != std::string_view::npos) return;
    Found& found = foundFor(all, screen);
    if (name == "date") {
        found.counters.date = line.substr(eq + 1);
        found.dated = true;
    } else {
        setCaption(found.counters, name, line.substr(eq + 1));
    }
}

// A word of a save line: nothing that would split or end it.
bool plainWord(std::string_view text) {
    return text.find_first_of(" =\r\n") == std::string_view::npos;
}

std::string saveLine(std::string_view screen, const DayCounters& counters) {
    std::string line(screen);
    line += " date=";
    if (plainWord(counters.date)) line += counters.date;
    line += " close=";
    if (plainWord(counters.close)) line += counters.close;
    if (counters.journal) line += " journal=" + std::to_string(*counters.journal);
    for (const auto& [label, caption] : counters.captions)
        if (isDayCounter(label) && !caption.empty() && plainWord(caption))
            line += " " + label + "=" + caption;
    return line + std::string(checkKey) + hashOf(line);
}

} // namespace

bool isDayCounter(std::string_view label) {
    for (const char* name : {"Label33", "Label42", "Label41", "Label52", "lblticketnumber2"})
        if (label == name) return true;
    return false;
}

std::vector<std::pair<std::string, DayCounters>> readDayCountersText(std::string_view text) {
    std::vector<std::pair<std::string, Found>> all;
    for (const std::string& line : pos::splitReaderLines(std::string(text))) {
        if (line.find(checkKey) != std::string::npos)
            readSaveLine(line, all);
        else
            readEarlierLine(line, all);
    }
    std::vector<std::pair<std::string, DayCounters>> out;
    for (auto& [name, found] : all)
        if (found.dated) out.emplace_back(name, std::move(found.counters));
    return out;
}

std::optional<DayCounters> readDayCounters(std::string_view screen) {
    for (auto& [name, counters] : readDayCountersText(pos::readAllOrEmpty(dayCountersFile)))
        if (name == screen) return std::move(counters);
    return std::nullopt;
}

std::string lastCloseStamp() {
    const std::optional<pos::DateTime>& last = pos::lastDayClose();
    return last ? pos::lastCloseText(*last) : noCloseYet;
}

namespace {

// The latest save of any screen: the file's last whole save line.
std::optional<std::pair<std::string, DayCounters>> latestSave(const std::string& text) {
    const std::vector<std::string> lines = pos::splitReaderLines(text);
    for (size_t k = lines.size(); k-- > 0;) {
        if (lines[k].find(checkKey) == std::string::npos) continue;
        std::vector<std::pair<std::string, Found>> one;
        readSaveLine(lines[k], one);
        if (!one.empty() && one[0].second.dated) return std::pair{one[0].first, one[0].second.counters};
    }
    return std::nullopt;
}

// Which screen rang a sale record; nothing for a refund or a line that is
// no whole record.
const char* ringingScreen(std::string_view line, order::SaleLine& sale) {
    if (order::readSaleLine(line, sale) != order::RecordKind::Record) return nullptr;
    if (sale.totalText.starts_with('-')) return nullptr;
    if (std::count(line.begin(), line.end(), ',') == 5) return "main2";
    for (const order::ItemPiece& item : sale.items)
        if (order::isCashierName(item.name())) return "mainform";
    return "main2big";
}

std::string raised(const std::string& caption, long by) {
    return std::to_string(std::min(maxDayCounter, std::stol(caption) + by));
}

} // namespace

void catchUpDayCounters() {
    const std::string text = pos::readAllOrEmpty(dayCountersFile);
    std::vector<std::pair<std::string, DayCounters>> all = readDayCountersText(text);
    const auto latest = latestSave(text);
    if (!latest || !latest->second.journal || latest->second.close != lastCloseStamp()) return;
    const std::uintmax_t seen = *latest->second.journal;
    const pos::FileStamp journal = pos::fileStamp(pos::journalFile);
    // A journal as long as the latest save saw, or shorter (closed since),
    // holds no sale past it; one grown by more than a stop can lose is
    // another journal, not caught up.
    constexpr std::uintmax_t longestCatchUp = 1024 * 1024;
    if (!journal.exists || journal.size <= seen || journal.size - seen > longestCatchUp) return;
    std::map<std::string, long, std::less<>> rung;
    order::SaleLine sale;
    for (const std::string& line :
         pos::splitLines(pos::readPart(pos::journalFile, seen, journal.size - seen)))
        if (const char* screen = ringingScreen(line, sale)) ++rung[screen];
    for (auto& [screen, counters] : all) {
        const auto found = rung.find(screen);
        if (found == rung.end() || counters.close != latest->second.close) continue;
        std::string rings = "0";
        for (auto& [label, caption] : counters.captions)
            if (label == "Label33") rings = caption = raised(caption, found->second);
        for (auto& [label, caption] : counters.captions)
            if (label == "lblticketnumber2" && std::stol(caption) < std::stol(rings)) caption = rings;
        counters.journal = journal.size;
        try {
            writeDayCounters(screen, counters);
        } catch (const pos::RuntimeError&) {
            // The screen reads the counters it has; its next save tells.
        }
    }
}

void writeDayCounters(std::string_view screen, const DayCounters& counters) {
    const std::string line = saveLine(screen, counters);
    const pos::FileStamp stamp = pos::fileStamp(dayCountersFile);
    if (!stamp.exists || stamp.size + line.size() + 2 <= compactAt) {
        // A kill after the write keeps the line; a power cut may lose it. A
        // line cut short (a power cut, or a kill during the write) fails its
        // check, so the screen's line before it stands.
        pos::appendLine(dayCountersFile, line, pos::AppendMode::Cached);
        return;
    }
    std::string text;
    for (const auto& [name, kept] : readDayCountersText(pos::readAll(dayCountersFile)))
        if (name != screen) text += saveLine(name, kept) + "\r\n";
    pos::writeWhole(dayCountersFile, text + line + "\r\n");
}

} // namespace screen
