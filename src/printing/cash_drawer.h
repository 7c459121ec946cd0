#pragma once
// The cash drawer hangs on the receipt printer: a short raw pulse sent to the
// current printer opens it.
#include <string>

namespace printing {

// Sends the drawer pulse (27 112 0 25 30, as the job "OPENCASH") to the
// current printer. A job that could not be handed over (or, with no printer,
// kept in the printouts folder) is told in a message box; false then.
bool openCashDrawer();

// The message of a refused pulse on that printer; with no printer ("") the
// pulse is kept as a file, and the message says it could not be.
std::string drawerNotOpenedMessage(const std::string& device);

} // namespace printing
