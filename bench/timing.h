#pragma once
// What the benchmarks time their runs and floors with: wall-clock
// milliseconds of one run, and the median of a series of runs.
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

template <class F> double milliseconds(F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

} // namespace bench
