/*
 * Sets each CUPS test up against a private cupsd, undoes it afterwards, and gives two helpers for
 * reading the server's job lists. SetUp skips when cupsd is absent, starts the server and a client
 * bound to its socket, then points the runtime's printer and spooler ports at real Qt and CUPS
 * objects. TearDown points those ports back at the headless fakes; it runs before the fixture's
 * members are destroyed, so the runtime is never left holding a pointer to a freed printer.
 */
#include "platform/cups_fixture.h"

#include "platform/qt_app.h"
#include "ui/runtime.h"

#include <cups/ipp.h>
#include <thread>

namespace cupstest {

std::vector<std::string> jobNames(const std::vector<PrivateCupsd::Job>& jobs) {
    std::vector<std::string> names;
    for (const auto& j : jobs)
        names.push_back(j.name);
    return names;
}

// Polls every 50 ms. An empty queue counts as finished at once, and on timeout the jobs come back
// with whatever states they had.
std::vector<PrivateCupsd::Job> finishedJobs(PrivateCupsd& cups, const std::string& queue) {
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        std::vector<PrivateCupsd::Job> jobs = cups.jobs(queue);
        bool done = true;
        for (const auto& j : jobs)
            done = done && j.state == IPP_JSTATE_COMPLETED;
        if (done || std::chrono::steady_clock::now() > deadline) return jobs;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void CupsFixture::SetUp() {
    if (!PrivateCupsd::installed())
        GTEST_SKIP() << PrivateCupsd::program
                     << " is not installed (Debian package cups, installed by "
                        "scripts/install-deps.sh --tests): no CUPS server to print through";
    platformtest::ensureQtApp();
    try {
        cups = std::make_unique<PrivateCupsd>();
        client = std::make_unique<ServerForThisProcess>(cups->socketPath(), cups->folder() / "client");
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    // The program's own printer and spooler, where the forms reach them.
    printer = std::make_unique<platform::QtPrinter>(env.clock);
    spooler = std::make_unique<platform::CupsSpooler>(env.clock);
    ui::rt().ports().printer = printer.get();
    ui::rt().ports().spooler = spooler.get();
}

void CupsFixture::TearDown() {
    ui::rt().ports().printer = &env.printer;
    ui::rt().ports().spooler = &env.spooler;
}

} // namespace cupstest
