#pragma once
// What the tests against a private CUPS server share: the server with its
// client side, two printers listening on 127.0.0.1, and the program's real
// Qt printer and raw spooler installed where the forms reach them. A test
// adds the queues it needs. Skipped where cupsd is not installed; CI
// installs it.
#include "platform/cups_listener.h"
#include "platform/cups_server.h"
#include "platform/cups_spooler.h"
#include "platform/qt_printer.h"
#include "support/headless.h"
#include "support/patience.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace cupstest {

// How long a test waits for the server, a job or a printer's bytes; each
// wait ends as soon as they are there.
using fakes::patience;

std::vector<std::string> jobNames(const std::vector<PrivateCupsd::Job>& jobs);
// The queue's jobs once they have all finished (or the patience ran out).
std::vector<PrivateCupsd::Job> finishedJobs(PrivateCupsd& cups, const std::string& queue);

class CupsFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Torn down in reverse: the program's printer, the server with its jobs,
    // then the printers it printed to and the environment.
    fakes::Headless env; // the clock stands at 1/15/2026 10:00:00.000
    ByteListener receiptPrinter, kitchenPrinter;
    std::unique_ptr<PrivateCupsd> cups;
    std::unique_ptr<ServerForThisProcess> client;
    std::unique_ptr<platform::QtPrinter> printer;
    std::unique_ptr<platform::CupsSpooler> spooler;
};

} // namespace cupstest
