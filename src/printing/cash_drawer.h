#pragma once
// The cash drawer hangs on the receipt printer: a short raw pulse sent to the
// current printer opens it.

namespace printing {

// Sends the drawer pulse (27 112 0 25 30, as the job "OPENCASH") to the
// current printer; false when the job could not be handed over.
bool openCashDrawer();

} // namespace printing
