#include "order_screen/program_start.h"

#include "common/files.h"
#include "common/shared_state.h"
#include "order_screen/day_close.h"
#include "order_screen/day_counters.h"
#include "order_screen/open_screens.h"

namespace screen {

// Only a stop of the program leaves either behind (a write or close that
// fails while the program runs cleans up or is tried again by the clock),
// so the later loads need not look at the folder or read the journal.
void startProgram() {
    bool& started = pos::shared().programStarted;
    if (started) return;
    started = true;
    pos::removeLeftoverTemporaries();
    readScreensOpenAtTheStop();
    completeCutShortClose();
    catchUpDayCounters();
}

} // namespace screen
