// A durable cash sale on the main order screen, headless, in a program
// folder on the disk: the press of "Cash", which flushes the journal record
// before the sale shows complete, raises the day counters and prints the
// receipt. Timed beside the floor, one bare append and flush of the same
// record to a file of the same folder, alternated in the same run.
#include "common/files.h"
#include "common/shared_state.h"
#include "support/headless.h"
#include "support/till_actions.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::time_point from) {
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

// One order rung (not timed), its "Cash" (timed) and the clear for the next
// order (not timed); the order type is not asked.
double timedSale() {
    till::show("mainform");
    till::click("mainform", "Command78");
    const Clock::time_point start = Clock::now();
    till::click("mainform", "cmdcash");
    const double us = microseconds(start);
    till::click("mainform", "Command6");
    return us;
}

void DurableSale(benchmark::State& state) {
    fakes::Headless env;
    // The default settings, whose menu prices the first side order.
    till::show("editsetting");
    till::click("editsetting", "Command1reload");
    till::show("mainform");
    pos::shared().skipordertype = std::string(1, '1');
    timedSale();
    const std::vector<std::string> journal = pos::readLines("data/mytodaydata.txt");
    const std::string record = journal.back();
    for (auto _ : state)
        timedSale();
    // Alternated in rounds, so that both meet the disk in the same mood.
    constexpr int rounds = 10, runs = 20;
    double saleUs = 0, bareUs = 0;
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < runs; ++k) {
            saleUs += timedSale();
            const Clock::time_point start = Clock::now();
            pos::appendLine("data/bare.txt", record);
            bareUs += microseconds(start);
        }
    state.counters["sale_us"] = saleUs / (rounds * runs);
    state.counters["bare_append_us"] = bareUs / (rounds * runs);
    state.counters["ratio"] = saleUs / bareUs;
}
BENCHMARK(DurableSale)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace
