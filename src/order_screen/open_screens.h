#pragma once
// Which order screens the program has open, kept in a file so that the next
// start knows which screens' clocks a stop cut off: a compact or retail
// screen that was open at midnight would have closed the day then
// (day_close.h, closeMissedWhileStopped).
//
//   data/openscreens.txt   the form names of the order screens open, one
//                          a line; written whole as a screen opens or
//                          closes, begun afresh by each start
//
// An Exit of the program leaves the file as it was while it ran: a stop is
// a stop, whether by Exit, a kill or a power cut.
#include <string>
#include <string_view>
#include <vector>

namespace screen {

inline constexpr const char* openScreensFile = "data/openscreens.txt";

// At the start, before a screen notes itself: the screens the file names
// (nothing when it is missing or cannot be read), kept for
// screensOpenAtTheStop.
void readScreensOpenAtTheStop();
const std::vector<std::string>& screensOpenAtTheStop();

// A screen opened or closed. The file is rewritten when the set changes;
// while the program exits (noteProgramExiting) closing screens leave it. A
// write that fails is let be: the file only tells the next start which
// closes a running till would have made, and the counters' save tells of a
// disk that fails.
void noteScreenOpen(std::string_view screen, bool open);

// Marks the program as exiting: the screens it closes now were open when
// it stopped.
void noteProgramExiting(bool exiting);

} // namespace screen
