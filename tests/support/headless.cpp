#include "support/headless.h"

#include "common/files.h"
#include "common/shared_state.h"
#include "ui/runtime.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fakes {

namespace {

std::filesystem::path makeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pos-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder: " + std::string(std::strerror(errno)));
    return pattern;
}

} // namespace

Headless::Headless() : folder(makeTempFolder()) {
    ui::Runtime::reset();
    pos::resetSharedState();
    ui::Ports& p = ui::Runtime::get().ports();
    p.clock = &clock;
    p.screen = &screen;
    p.messages = &messages;
    p.modal = &modal;
    p.view = nullptr;
    p.printer = &printer;
    p.spooler = &spooler;
    pos::setProgramFolder(folder);
}

Headless::~Headless() {
    // The forms go first: nothing may reach a port after the fakes are gone.
    ui::Runtime::reset();
    ui::Runtime::get().ports() = ui::Ports{};
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void Headless::wait(int64_t ms) {
    ui::Runtime& rt = ui::Runtime::get();
    int64_t target = clock.tickMs() + ms;
    while (true) {
        int64_t next = rt.nextDue();
        if (next > target) break;
        // A timer handler that ran a modal form may have let time pass
        // already: what is still due fires late, at the present tick.
        clock.advanceTo(next);
        rt.fireDue(clock.tickMs());
    }
    clock.advanceTo(target);
}

} // namespace fakes
