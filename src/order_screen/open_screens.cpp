/*
 * Keeps the set of open order screens in shared state and mirrors it in a file. At start,
 * readScreensOpenAtTheStop copies the previous run's file into screensOpenAtStop, before any
 * screen notes itself. noteScreenOpen then rewrites the whole file from screensOpen.
 */
#include "order_screen/open_screens.h"

#include "common/errors.h"
#include "common/files.h"
#include "common/shared_state.h"

#include <algorithm>

namespace screen {

void readScreensOpenAtTheStop() {
    std::vector<std::string>& atStop = pos::shared().screensOpenAtStop;
    atStop.clear();
    try {
        for (std::string& line : pos::splitReaderLines(pos::readAllOrEmpty(openScreensFile)))
            if (!line.empty()) atStop.push_back(std::move(line));
    } catch (const pos::RuntimeError&) {
        // Read as none open: no close is made for a screen's clock.
    }
}

const std::vector<std::string>& screensOpenAtTheStop() {
    return pos::shared().screensOpenAtStop;
}

void noteScreenOpen(std::string_view screen, bool open) {
    pos::SharedState& state = pos::shared();
    // While exiting, a close changes neither the set nor the file, so the file still names the
    // screens open at the stop.
    if (!open && state.exitingProgram) return;
    std::vector<std::string>& screens = state.screensOpen;
    const auto at = std::find(screens.begin(), screens.end(), screen);
    // The first note since the start writes the file anew.
    if ((at != screens.end()) == open && state.screensOpenNoted) return;
    state.screensOpenNoted = true;
    if (open && at == screens.end()) screens.emplace_back(screen);
    if (!open && at != screens.end()) screens.erase(at);
    // Each name ends with CRLF, so screens "a" and "b" write "a\r\nb\r\n", and an empty set writes
    // an empty file.
    std::string text;
    for (const std::string& name : screens)
        text += name + "\r\n";
    try {
        pos::writeWhole(openScreensFile, text);
    } catch (const pos::RuntimeError&) {
    }
}

void noteProgramExiting(bool exiting) {
    pos::shared().exitingProgram = exiting;
}

} // namespace screen
