// The start of the program with a long day in its journal: the first load
// of the main order screen (which looks for leftover temporary files and a
// close cut short) on a journal of 40,000 records of today, timed against
// the same start on an empty journal in the same run; the counters give
// both and their ratio.
#include "common/files.h"
#include "support/headless.h"
#include "ui/runtime.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int records = 40000;

// A program folder as the till leaves it in the evening: settings, one
// closed day, and a journal of today (the fake clock's 1/15/2026).
class StartFolder {
  public:
    StartFolder(const std::string& name, int sales)
        : path_(fs::temp_directory_path() / ("pos-bench-start-" + name + "-" + std::to_string(::getpid()))) {
        fs::create_directories(path_ / "data");
        pos::setProgramFolder(path_);
        pos::writeWhole("tax.txt", "tax:0.08:\r\n");
        std::string settings = "taxrate:0.08:";
        for (int k = 1; k <= 19; ++k)
            settings += "Plate " + std::to_string(k) + ":" + std::to_string(500 + k) + ":";
        pos::writeWhole("allsetting.txt", settings + "Chicken Wrap:899:Soda:150:\r\n");
        pos::writeWhole("data/data_dates.txt", "01-14-2026\r\n");
        pos::writeWhole("data/01-14-2026.txt",
                        "\r\n1/14/2026,1142026120000,Soda:1.50#Cash:1.62,1.62,0.12,0.00\r\n\r\n");
        std::string journal = "\r\n";
        for (int s = 0; s < sales; ++s)
            journal += "1/15/2026,115202608" + std::to_string(100000 + s) +
                       ",Chicken Wrap:8.99#Soda:1.50#--------------------:0#!Ann:0#--------------------:0#"
                       "Carry-out:0#Cash:11.33,11.33,0.84,0.00,,,,,,,,,,,,,,,,,,,,,\r\n";
        pos::writeWhole("data/mytodaydata.txt", journal);
    }
    ~StartFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// One start: a new runtime on the folder, and the main screen shown.
void startOnce(const fs::path& folder) {
    fakes::Headless env;
    fs::remove_all(env.folder);
    env.folder.clear();
    pos::setProgramFolder(folder);
    ui::rt().dispatch([] { ui::rt().form("mainform").Show(); });
    benchmark::DoNotOptimize(ui::rt().form("mainform").loaded());
}

double millisecondsPerStart(const fs::path& folder, int starts) {
    const auto begin = std::chrono::steady_clock::now();
    for (int k = 0; k < starts; ++k)
        startOnce(folder);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count() /
           starts;
}

// The start on the long journal, with the start on an empty journal (the
// floor) timed in turn with it, so that both see the same load.
void StartUpWithLongJournal(benchmark::State& state) {
    static const StartFolder longDay("long", records), emptyDay("empty", 0);
    for (auto _ : state)
        startOnce(longDay.path());
    constexpr int rounds = 10, startsPerRound = 3;
    double longMs = 0, emptyMs = 0;
    for (int r = 0; r < rounds; ++r) {
        longMs += millisecondsPerStart(longDay.path(), startsPerRound) / rounds;
        emptyMs += millisecondsPerStart(emptyDay.path(), startsPerRound) / rounds;
    }
    state.counters["start_ms"] = longMs;
    state.counters["empty_journal_start_ms"] = emptyMs;
    state.counters["ratio"] = longMs / emptyMs;
}
BENCHMARK(StartUpWithLongJournal)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
