#pragma once
// How long a test waits for something a correct program does at once: a
// child program to start, take a lock or exit, a server to answer, a print
// job to arrive, a Qt timer to fire. Every such wait returns as soon as the
// thing happens, so this limit costs a correct run nothing; it is only how
// long a hang takes to fail the test. It must therefore be long enough that
// a slow but correct run never reaches it: under AddressSanitizer, several
// times slower, on a machine kept busy with twice as many processes as it
// has cores (a start that takes a fraction of a second alone has taken over
// 20 s there), and short enough that a real hang fails within minutes.
#include <chrono>
#include <thread>

namespace fakes {

inline constexpr std::chrono::seconds patience{120};

// Asks `done` at once, then every `interval`, until it says yes; false when
// `limit` has passed first.
template <class Done>
bool waitUntil(Done&& done, std::chrono::milliseconds limit = patience,
               std::chrono::milliseconds interval = std::chrono::milliseconds(20)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}

} // namespace fakes
