// The kitchen display over hostile files: its folder file
// (kichen_display.txt, or the folder typed into its folder dialog), the
// journal and two open-order files of the folder it names. The display is
// loaded as a cook opens it and refreshed by its timer while the other
// station appends. Nothing may escape a handler, nothing may be read from
// the folders around the named one nor written anywhere but the program's
// own folder file, a line still without its line end is never shown, and
// each of the 45 lists shows the ticket of its line of the last refresh.
//
// The first byte picks how the folder is given: the shared folder followed
// by the input's text in the folder file, the input's text alone there, or
// the shared folder followed by the input's text typed into the dialog and
// saved. The next two bytes pick the two slots.
#include "fuzz_support.h"

#include "common/files.h"
#include "common/open_order_files.h"
#include "open_orders/kitchen_display.h"
#include "open_orders/kitchen_tickets.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// No part of the input holds it: a line carrying it was written here.
constexpr char mark = '\x1e';
// A line of the input ends at the mark at most: this one goes on after it.
const std::string plantedMark = std::string("planted") + mark + ",x";
const std::string planted = "11/14/2015," + plantedMark + "\r\n";

void put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void append(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::app) << text;
}

// The non-empty lines ended by CR LF, first to last.
std::vector<std::string> wholeLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
            ++i;
        } else {
            line += text[i];
        }
    }
    return lines;
}

std::vector<std::string> newestFirst(const std::string& text) {
    std::vector<std::string> lines = wholeLines(text);
    std::reverse(lines.begin(), lines.end());
    return lines;
}

std::string field(const std::string& line, size_t n) {
    size_t start = 0;
    for (size_t f = 0; f < n; ++f) {
        start = line.find(',', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return line.substr(start, line.find(',', start) - start);
}

// What the display shows against the lines it says it read: every line is
// a complete line of a file of the named folder, and list k holds the
// ticket of line k (empty when its order number is marked done).
void checkShown(KitchenDisplay& display, const std::vector<std::string>& fileLines) {
    const std::vector<std::string>& read = display.ctl("lsthold_all").items();
    for (const std::string& line : read) {
        if (line.find(plantedMark) != std::string::npos) fuzz::fail("read outside the named folder", line);
        if (std::find(fileLines.begin(), fileLines.end(), line) == fileLines.end())
            fuzz::fail("a line shown that no file holds whole", line);
    }
    const std::vector<std::string>& done = display.ctl("lstdone").items();
    for (int k = 0; k < kitchen::ticketLists; ++k) {
        const std::vector<std::string>& ticket = display.ctl("List1", k).items();
        if (size_t(k) >= read.size()) {
            if (!ticket.empty()) fuzz::fail("a ticket without a line", ticket.front());
            continue;
        }
        const std::string& line = read[size_t(k)];
        const bool hasKey = line.find(',') != std::string::npos;
        const std::string key = field(line, 1);
        const bool marked = hasKey && std::find(done.begin(), done.end(), key) != done.end();
        if (!hasKey || marked) {
            if (!ticket.empty()) fuzz::fail("a ticket shown for a done or keyless line", line);
            continue;
        }
        if (ticket.empty() || ticket.front() != key) fuzz::fail("a ticket that is not its line's", line);
        const std::string items = field(line, 2);
        if (ticket.size() > 1 + size_t(std::count(items.begin(), items.end(), '#')) + 1)
            fuzz::fail("a ticket with more pieces than its line", line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int how = data[0] % 3;
    const int slotA = data[1] % 138;
    const int slotB = (slotA + 1 + data[2] % 137) % 138;
    // A sixth part takes the rest, separators included, and is not used:
    // no part used holds the mark.
    const std::vector<std::string> parts = fuzz::texts(data + 3, size - 3, 6);
    const std::string& typed = parts[0];
    fuzz::Folder folder;
    const fs::path sandbox = folder.env.folder;
    const fs::path program = pos::programFolder();
    const fs::path shared = sandbox / "shared" / "data";
    fs::create_directories(shared);
    fs::create_directories(program / "data");

    // The folder text alone may name the program folder or one below it
    // (an empty text, "data\"): then the records lie there. The folders
    // around the named one hold records of their own.
    std::vector<fs::path> homes{shared}, around{sandbox, sandbox / "shared", program, program / "data"};
    if (how == 1) {
        homes = {program, program / "data"};
        around = {sandbox, sandbox / "shared"};
    }
    for (const fs::path& place : around) {
        put(place / "mytodaydata.txt", planted);
        put(place / pos::openOrderFileName(slotA), planted);
    }
    // The journal ends in a line still being written.
    const std::string journal = parts[1] + mark;
    for (const fs::path& place : homes) {
        put(place / "mytodaydata.txt", journal);
        put(place / pos::openOrderFileName(slotA), parts[2]);
        put(place / pos::openOrderFileName(slotB), parts[3]);
    }

    const std::string sharedText = shared.string();
    if (how == 0) folder.write(KitchenDisplay::folderFile, sharedText + typed);
    if (how == 1) folder.write(KitchenDisplay::folderFile, typed);
    if (how == 2) folder.write(KitchenDisplay::folderFile, sharedText + "/\r\n");

    // From here on the program writes, and only its folder file.
    pos::setFileOperationHook([program](long, pos::FileOperation, const fs::path& file) {
        // The folder file, its temporary file, or the program folder flushed.
        if (file != program && file.parent_path() != program)
            fuzz::fail("written outside the program folder", file.string());
    });

    ui::rt().dispatch([] { frmkichendiplay().Show(); });
    KitchenDisplay& display = frmkichendiplay();
    if (how == 2) {
        ui::user::click(display.ctl("Command2"));
        ui::rt().dispatch([&] { frmgetkichenfile().ctl("Text1").setText(sharedText + typed); });
        ui::user::click(frmgetkichenfile().ctl("Command1"));
    }
    folder.env.wait(1000);

    std::vector<std::string> fileLines;
    auto gatherFiles = [&] {
        fileLines.clear();
        for (const fs::path& place : homes)
            for (const std::string& name : {std::string("mytodaydata.txt"), pos::openOrderFileName(slotA),
                                            pos::openOrderFileName(slotB)}) {
                std::ifstream in(place / name, std::ios::binary);
                const std::string text((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
                for (const std::string& line : wholeLines(text))
                    fileLines.push_back(line);
            }
    };
    gatherFiles();
    checkShown(display, fileLines);
    for (const std::string& line : display.ctl("lsthold_all").items())
        if (line.find(mark) != std::string::npos) fuzz::fail("a line shown before its line end", line);

    // The folder named exactly: the display reads it whole, the open-order
    // files from the higher slot down, then the journal, each newest first.
    std::string rest = typed;
    if (how == 0) rest = rest.substr(0, rest.find("\r\n"));
    const bool exact = how != 1 && (rest.empty() || rest == "/" || rest == "\\");
    if (exact) {
        std::vector<std::string> expected;
        for (int slot : {std::max(slotA, slotB), std::min(slotA, slotB)})
            for (const std::string& line : newestFirst(slot == slotA ? parts[2] : parts[3]))
                expected.push_back(line);
        for (const std::string& line : newestFirst(journal))
            expected.push_back(line);
        if (display.ctl("lsthold_all").items() != expected)
            fuzz::fail("the named folder not read whole and in order", typed);
    }

    // The other station ends the line and appends more; a cook marks the
    // newest ticket done.
    for (const fs::path& place : homes)
        append(place / "mytodaydata.txt", "\r\n" + parts[4]);
    folder.env.wait(1000);
    gatherFiles();
    checkShown(display, fileLines);
    if (exact) {
        const std::vector<std::string>& read = display.ctl("lsthold_all").items();
        const std::string finished = newestFirst(journal + "\r\n").front();
        if (std::find(read.begin(), read.end(), finished) == read.end())
            fuzz::fail("a line completed is not shown", finished);
    }
    const std::vector<std::string> read = display.ctl("lsthold_all").items();
    if (!read.empty()) {
        ui::rt().dispatch([&] { display.markDone(0, field(read.front(), 1)); });
        checkShown(display, fileLines);
    }

    pos::setFileOperationHook({});
    const std::vector<std::string> errors = ui::rt().takeUnhandledErrors();
    if (!errors.empty()) fuzz::fail("an error escaped a handler", errors.front());
    return 0;
}
