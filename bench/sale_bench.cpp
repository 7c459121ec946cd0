// A durable cash sale on the main order screen, headless, in a program
// folder on the disk: the journal record flushed before the sale shows
// complete, the day counters it raises and the receipt. Timed beside the
// floor, one bare append and flush of the same record to a file of the same
// folder, in the same run.
#include "common/files.h"
#include "common/shared_state.h"
#include "support/headless.h"
#include "support/till_actions.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

// The order type is not asked (set once, before the first sale).
void sale() {
    till::show("mainform");
    till::click("mainform", "Command78");
    till::click("mainform", "cmdcash");
    till::click("mainform", "Command6");
}

template <class F> double microsecondsPerRun(F&& run, int runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < runs; ++r)
        run();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / runs;
}

void DurableSale(benchmark::State& state) {
    fakes::Headless env;
    // The default settings, whose menu prices the first side order.
    till::show("editsetting");
    till::click("editsetting", "Command1reload");
    till::show("mainform");
    pos::shared().skipordertype = std::string(1, '1');
    sale();
    const std::vector<std::string> journal = pos::readLines("data/mytodaydata.txt");
    const std::string record = journal.back();
    for (auto _ : state)
        sale();
    // Alternated in rounds, so that both meet the disk in the same mood.
    constexpr int rounds = 10, runs = 20;
    double saleUs = 0, bareUs = 0;
    for (int r = 0; r < rounds; ++r) {
        saleUs += microsecondsPerRun(sale, runs);
        bareUs += microsecondsPerRun([&] { pos::appendLine("data/bare.txt", record); }, runs);
    }
    state.counters["sale_us"] = saleUs / rounds;
    state.counters["bare_append_us"] = bareUs / rounds;
    state.counters["ratio"] = saleUs / bareUs;
}
BENCHMARK(DurableSale)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace
