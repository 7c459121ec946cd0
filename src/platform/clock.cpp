/*
 * Gives local wall time split into calendar fields with its millisecond, and a steady millisecond
 * tick that setting the clock cannot move.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {

pos::DateTime SystemClock::now() {
    using namespace std::chrono;
    auto t = system_clock::now();
    auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
    std::time_t secs = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    pos::DateTime d;
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec;
    // Adding 1000 keeps it in 0..999 for a time before the epoch, where % yields a negative
    // remainder.
    d.millisecond = int(((ms % 1000) + 1000) % 1000);
    return d;
}

int64_t SystemClock::tickMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace platform
