// Recalling a parked table of many lines to the main order screen, headless:
// the "Ready To Pay" press that brings every line back to the four lists, the
// receipt box and the totals. Timed beside a floor measured in the same run:
// the same receipt text built in a bare std::string, a line at a time.
#include "common/files.h"
#include "common/money.h"
#include "common/open_order_files.h"
#include "common/parked_orders.h"
#include "sale/order_text.h"
#include "support/headless.h"
#include "timing.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bench::median;
using bench::milliseconds;

constexpr int slotNumber = 5;

std::vector<pos::ParkedLine> tableOf(int count) {
    std::vector<pos::ParkedLine> lines;
    lines.reserve(size_t(count));
    for (int k = 0; k < count; ++k)
        lines.push_back({"Item " + std::to_string(k), "1.25", "0.00", "0.08"});
    return lines;
}

// A program folder with the table parked on its slot and the open-orders
// screen showing it: what the press finds.
class RecallBench {
  public:
    RecallBench() {
        pos::writeWhole("tax.txt", "tax:0.08:\r\n");
        pos::writeWhole("allsetting.txt", "taxrate:0.08:\r\n");
    }
    // The table's record in its slot's file, as a parking writes it (each
    // line 1.25 and its tax 0.10), read back as at a start: the recall
    // rewrites that file.
    void ready(const std::vector<pos::ParkedLine>& lines) {
        ui::Runtime::reset();
        pos::Parking parking;
        parking.lines = lines;
        parking.due = pos::moneyText(1.35 * double(lines.size()));
        parking.tax = pos::moneyText(0.10 * double(lines.size()));
        parking.orderNumber = "11142015140000";
        pos::createFolder("data");
        pos::writeWhole(pos::openOrderFile(slotNumber),
                        "\r\n11/14/2015,11142015140000,Item:1.25#Cash:0,0,0,0.00,6," +
                            pos::parkingField(parking) + std::string(19, ',') + "\r\n");
        pos::parkedOrders().forget();
        if (pos::parkedOrders().slot(slotNumber).lines.size() != lines.size())
            throw std::logic_error("the table does not read back");
        ui::Form& screen = ui::rt().form("mainform");
        ui::rt().dispatch([&] { screen.Show(); });
        ui::user::click(screen.ctl("Command103"));
        ui::Form& tables = ui::rt().form("frmaddopenbig");
        ui::user::click(tables.ctl("Command8"));
        ui::user::click(tables.ctl("Command1", slotNumber));
    }
    void recall() { ui::user::click(ui::rt().form("frmaddopenbig").ctl("Command6")); }
    size_t linesShown() { return size_t(ui::rt().form("mainform").ctl("List1").ListCount()); }

  private:
    fakes::Headless env_;
};

size_t bareReceipt(const std::vector<pos::ParkedLine>& lines) {
    std::string text;
    for (const pos::ParkedLine& line : lines)
        text += order::receiptLine(line.name, line.price);
    benchmark::DoNotOptimize(text.data());
    return text.size();
}

// Each recall is followed by a floor run over the same lines, so that both
// see the same load of the machine; the counters give their medians.
void ParkedTableRecall(benchmark::State& state) {
    const std::filesystem::path before = pos::programFolder();
    {
        const std::vector<pos::ParkedLine> lines = tableOf(int(state.range(0)));
        RecallBench bench;
        std::vector<double> times, floors;
        for (auto _ : state) {
            bench.ready(lines);
            times.push_back(milliseconds([&] { bench.recall(); }));
            state.SetIterationTime(times.back() / 1000);
            if (bench.linesShown() != lines.size()) state.SkipWithError("the table was not recalled whole");
            floors.push_back(milliseconds([&] { bareReceipt(lines); }));
        }
        const double recall = median(times), floor = median(floors);
        state.counters["recall_ms"] = recall;
        state.counters["floor_ms"] = floor;
        state.counters["ratio"] = recall / floor;
        ui::Runtime::reset();
        pos::parkedOrders().forget();
    }
    pos::setProgramFolder(before);
}
BENCHMARK(ParkedTableRecall)
    ->Arg(10000)
    ->Arg(40000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
