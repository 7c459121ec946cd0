#pragma once
// A clean, headless runtime for one test: every port is a recording fake,
// no form is loaded, the shared state is new and the program folder is a
// fresh temporary folder, removed again at the end.
//
//   class Orders : public ::testing::Test {
//   protected:
//       fakes::Headless env;
//   };
#include "support/fakes.h"

#include <cstdint>
#include <filesystem>

namespace fakes {

struct Headless {
    FakeClock clock;
    FakeScreen screen;
    RecordingMessageBoxes messages;
    RecordingPrinter printer;
    RecordingSpooler spooler;
    RecordingModalLoop modal;
    std::filesystem::path folder; // the program folder

    Headless();
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    // Lets `ms` milliseconds pass: every timer that falls due meanwhile fires
    // in time order, at its own tick, and the clock ends `ms` later.
    void wait(int64_t ms);
};

} // namespace fakes
