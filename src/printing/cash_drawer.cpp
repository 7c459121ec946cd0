/*
 * Opens the cash drawer by handing a fixed raw pulse to the spooler for the current printer. When
 * the spooler refuses the job, the cashier is told in a message box.
 */
#include "printing/cash_drawer.h"

#include "ui/msgbox.h"
#include "ui/runtime.h"

#include <cstdint>
#include <vector>

namespace printing {

std::string drawerNotOpenedMessage(const std::string& device) {
    // An empty device name means there is no printer, so the job was meant to be kept as a file.
    if (device.empty()) return "The cash drawer job could not be kept in the printouts folder.";
    return "The cash drawer could not be opened: the printer " + device + " did not take its job.";
}

bool openCashDrawer() {
    static const std::vector<uint8_t> pulse{27, 112, 0, 25, 30};
    ui::Runtime& rt = ui::rt();
    // The name is read once, so the spooled job and the message name the same printer.
    const std::string device = rt.printer().DeviceName();
    if (rt.spooler().sendRaw(device, "OPENCASH", pulse)) return true;
    // The cashier would otherwise stand at a shut drawer not knowing why.
    ui::MsgBox(drawerNotOpenedMessage(device), ui::vbExclamation);
    return false;
}

} // namespace printing
