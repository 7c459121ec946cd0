// The kitchen display's refresh against a day's data folder: a journal of
// 1,000 sales and 137 open-order files. Timed beside a bare read of the same
// files, and again when nothing changed since the last tick.
#include "common/files.h"
#include "common/open_order_files.h"
#include "open_orders/kitchen_tickets.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int sales = 1000;

// A folder of the size a busy day leaves: every slot holds a parked order
// and one addition.
class DayFolder {
  public:
    DayFolder() : path_(fs::temp_directory_path() / ("pos-bench-kitchen-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
        std::string journal;
        for (int s = 0; s < sales; ++s)
            journal +=
                "11/14/2015,1114201510" + std::to_string(1000 + s) +
                ",Chicken Wrap:8.99#Fries:2.25#Soda:1.50#--------------------:0#!Ann:0#"
                "--------------------:0#Dine-in:0#Cash:13.76,13.76,1.02,0.00,6,,,,,,,,,,,,,,,,,,,,\r\n";
        write("mytodaydata.txt", journal);
        for (int n = 1; n <= pos::lastOpenOrderFile; ++n)
            write(
                pos::openOrderFileName(n),
                "\r\n11/14/2015,1114201511" + std::to_string(1000 + n) +
                    ",Burger:9.00#--------------------:0#!Ann:0#--------------------:0#openorder:0#Cash:9.72,"
                    "9.72,0.72,0.00,4,,,,,,,,,,,,,,,,,,,,\r\n0/0/0000,1114201512" +
                    std::to_string(1000 + n) + ",Coffee:2.00#Cash:0,0,0,0.00,4,,,,,,,,,,,,,,,,,,,,\r\n");
    }
    ~DayFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string prefix() const { return path_.string() + "/"; }

  private:
    void write(const std::string& name, const std::string& text) {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    fs::path path_;
};

DayFolder& folder() {
    static DayFolder f;
    return f;
}

// Reads and parses every file, as the first tick after a change does.
void refreshOnce(const std::string& prefix) {
    kitchen::TicketSource source;
    source.setFolder(prefix);
    source.poll();
    benchmark::DoNotOptimize(kitchen::tickets(source.lines(), {}));
}

// A file of the bench folder, by the same path the display reads it from.
std::filesystem::path fileOf(const std::string& prefix, const std::string& name) {
    const std::optional<std::filesystem::path> path = kitchen::folderFile(prefix, name);
    if (!path) throw std::logic_error("the bench folder " + prefix + " is refused");
    return *path;
}

// The floor: the same 138 files read whole, nothing else.
void bareReadOnce(const std::string& prefix) {
    size_t bytes = pos::readAllOrEmpty(fileOf(prefix, "mytodaydata.txt")).size();
    for (int n = 0; n <= pos::lastOpenOrderFile; ++n)
        bytes += pos::readAllOrEmpty(fileOf(prefix, pos::openOrderFileName(n))).size();
    benchmark::DoNotOptimize(bytes);
}

template <class F> double microsecondsPerRun(F&& run, int runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < runs; ++r)
        run();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / runs;
}

// The refresh, with the bare read of the same files timed in the same run:
// the counters give both in microseconds and their ratio.
void KitchenRefresh(benchmark::State& state) {
    const std::string prefix = folder().prefix();
    for (auto _ : state)
        refreshOnce(prefix);
    constexpr int runs = 200;
    const double refresh = microsecondsPerRun([&] { refreshOnce(prefix); }, runs);
    const double bare = microsecondsPerRun([&] { bareReadOnce(prefix); }, runs);
    state.counters["refresh_us"] = refresh;
    state.counters["bare_read_us"] = bare;
    state.counters["ratio"] = refresh / bare;
}
BENCHMARK(KitchenRefresh)->Unit(benchmark::kMicrosecond);

void KitchenBareRead(benchmark::State& state) {
    const std::string prefix = folder().prefix();
    for (auto _ : state)
        bareReadOnce(prefix);
}
BENCHMARK(KitchenBareRead)->Unit(benchmark::kMicrosecond);

// A tick when nothing changed: each file's size and time only.
void KitchenRefreshUnchanged(benchmark::State& state) {
    kitchen::TicketSource source;
    source.setFolder(folder().prefix());
    source.poll();
    bool changed = false;
    for (auto _ : state)
        changed |= source.poll();
    state.counters["reread"] = changed ? 1 : 0;
}
BENCHMARK(KitchenRefreshUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace
