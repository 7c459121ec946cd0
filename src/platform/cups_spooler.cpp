/*
 * Sends raw bytes to a CUPS queue or, while CUPS knows no printer, keeps them as a .bin file named
 * from the clock and title. A job goes create, start document, write, finish; any failure after
 * creation cancels it.
 */
#include "platform/cups_spooler.h"

#include "common/files.h"
#include "platform/printouts.h"

#include <cups/cups.h>
#include <exception>
#include <iostream>

namespace platform {

bool CupsSpooler::printersInstalled() {
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    // The list is freed at once; only its count matters.
    cupsFreeDests(count, dests);
    return count > 0;
}

bool CupsSpooler::sendRaw(const std::string& deviceName, const std::string& title,
                          const std::vector<uint8_t>& bytes) {
    try {
        if (!printersInstalled()) {
            std::filesystem::path file = printoutPath(clock_, title, ".bin");
            pos::writeWhole(file,
                            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            return true;
        }
    } catch (const std::exception& e) {
        std::cerr << "pos: cannot keep the raw job " << title << ": " << e.what() << "\n";
        return false;
    }

    const char* device = deviceName.c_str();
    int job = cupsCreateJob(CUPS_HTTP_DEFAULT, device, title.c_str(), 0, nullptr);
    if (job == 0) {
        std::cerr << "pos: no raw job on " << deviceName << ": " << cupsLastErrorString() << "\n";
        return false;
    }
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, device, job, title.c_str(), CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
        std::cerr << "pos: raw job on " << deviceName << " not started: " << cupsLastErrorString() << "\n";
        cupsCancelJob2(CUPS_HTTP_DEFAULT, device, job, 0);
        return false;
    }
    // An empty job writes nothing yet still finishes its document, so it counts as sent when CUPS
    // accepts the finish.
    bool written =
        bytes.empty() || cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(bytes.data()),
                                              bytes.size()) == HTTP_STATUS_CONTINUE;
    // The finish is evaluated first, so it runs even after a failed write; both must succeed for
    // the job to stand.
    bool sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, device) == IPP_STATUS_OK && written;
    if (!sent) {
        std::cerr << "pos: raw job on " << deviceName << " failed: " << cupsLastErrorString() << "\n";
        cupsCancelJob2(CUPS_HTTP_DEFAULT, device, job, 0);
    }
    return sent;
}

} // namespace platform
