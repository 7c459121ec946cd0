// The sales report screen through the real view: the Qt widgets of the
// program (offscreen), built and shown by QtView as src/app/main.cpp does.
// Ten years of closed days are listed (3,650 lines of data/data_dates.txt);
// the last year's days hold sales of 5,000 distinct items.
//
//   Form2bigOpen          Form2big loaded and shown with its three lists,
//                         until the event loop is idle again
//   Form2bigYearlyReport  a pick of the year on the open screen: the yearly
//                         report over the 5,000 items, its work lists and
//                         its five boxes
//
// Each is timed beside its floor, measured in the same run (a floor run after
// each window run): bare QListWidgets in a shown window, filled one row at a
// time with the same rows the screen lists. The counters give the medians in
// milliseconds and their ratio.
#include "common/datetime.h"
#include "common/files.h"
#include "platform/qt_view.h"
#include "platform/screen.h"
#include "qt_bench.h"
#include "reports/report_files.h"
#include "support/headless.h"
#include "timing.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <QApplication>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bench::ensureQtApp;
using bench::median;
using bench::milliseconds;
using bench::settle;

constexpr int firstYear = 2006;
constexpr int years = 10;                         // 3,650 closed days
constexpr int reportYear = firstYear + years - 1; // the year with sales
constexpr int distinctItems = 5000;
constexpr int salesPerDay = 20;
constexpr int itemsPerSale = 2;

std::string itemName(int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Item %05d", i + 1);
    return buf;
}

// One closed day of `reportYear`: each sale names the next items in turn, so
// that the year holds every one of the distinct items.
std::string dayRecords(const pos::DateTime& day, int& nextItem) {
    const std::string date =
        std::to_string(day.month) + "/" + std::to_string(day.day) + "/" + std::to_string(day.year);
    std::string text = "\r\n";
    for (int s = 0; s < salesPerDay; ++s) {
        std::string items;
        for (int i = 0; i < itemsPerSale; ++i)
            items += itemName(nextItem++ % distinctItems) + ":2.50#";
        const std::string stamp = std::to_string(day.month) + std::to_string(day.day) +
                                  std::to_string(day.year) + "12" + std::to_string(10 + s);
        text += date + "," + stamp + "," + items +
                "--------------------:0#!Ann:0#--------------------:0#Carry-out:0#Cash:5.40,5.40,0.40,0.00" +
                std::string(21, ',') + "\r\n";
    }
    return text;
}

// The program's forms on the Qt view, over a fresh program folder holding
// the ten years of closed days.
class ViewBench {
  public:
    ViewBench() {
        ensureQtApp();
        ui::Ports& p = ui::rt().ports();
        p.screen = &screen_;
        p.view = &view_;
        p.modal = &modal_;
        view_.setQuitWhenLastUnloaded(false);
        pos::createFolder("data");
        std::string dates;
        int nextItem = 0;
        static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int y = firstYear; y < firstYear + years; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= monthDays[m - 1]; ++d) {
                    pos::DateTime t;
                    t.year = y;
                    t.month = m;
                    t.day = d;
                    dates += reports::dayText(t) + "\r\n";
                    if (y == reportYear) pos::writeWhole(reports::dayFileName(t), dayRecords(t, nextItem));
                }
        pos::writeWhole(reports::closedDaysFile, dates);
    }
    ~ViewBench() {
        for (ui::Form* f : std::vector<ui::Form*>(ui::rt().Forms()))
            ui::rt().dispatch([&] { f->Unload(); });
        settle();
        ui::Ports& p = ui::rt().ports();
        p.view = nullptr;
        p.modal = &env_.modal;
        p.screen = &env_.screen;
    }
    ViewBench(const ViewBench&) = delete;
    ViewBench& operator=(const ViewBench&) = delete;

    ui::Form& screen() { return ui::rt().form("Form2big"); }
    void open() {
        ui::rt().dispatch([&] { screen().Show(); });
        settle();
    }
    void close() {
        ui::rt().dispatch([&] { screen().Unload(); });
        settle();
    }
    void pickYear() {
        ui::Control& list = screen().ctl("List4");
        const auto& rows = list.items();
        auto it = std::find(rows.begin(), rows.end(), std::to_string(reportYear));
        if (it == rows.end()) throw std::logic_error("the report year is not listed");
        ui::user::select(list, int(it - rows.begin()));
        settle();
    }
    // The rows of the screen's lists, by control name.
    std::vector<std::vector<std::string>> rowsOf(std::initializer_list<const char*> lists) {
        std::vector<std::vector<std::string>> all;
        for (const char* name : lists)
            all.push_back(screen().ctl(name).items());
        return all;
    }

  private:
    fakes::Headless env_;
    platform::QtScreen screen_;
    platform::QtView view_;
    platform::QtModalLoop modal_{view_};
};

// The floor: a shown window of bare QListWidgets, one for each list, each
// filled one row at a time with the same rows.
void bareFill(const std::vector<std::vector<std::string>>& lists) {
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    window->resize(900, 700);
    window->show();
    for (const auto& rows : lists) {
        auto* list = new QListWidget(window.get());
        layout->addWidget(list);
        for (const std::string& row : rows)
            list->addItem(QString::fromLatin1(row.data(), qsizetype(row.size())));
    }
    settle();
}

long rowCount(const std::vector<std::vector<std::string>>& lists) {
    long n = 0;
    for (const auto& l : lists)
        n += long(l.size());
    return n;
}

// The counters: the window's median time beside the floor's, each window
// run followed by a floor run over the same rows, so that both see the same
// load of the machine.
void report(benchmark::State& state, const std::vector<double>& windowMs, const std::vector<double>& floorMs,
            const std::vector<std::vector<std::string>>& lists) {
    const double window = median(windowMs), floor = median(floorMs);
    state.counters["window_ms"] = window;
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = window / floor;
    state.counters["rows"] = double(rowCount(lists));
}

void Form2bigOpen(benchmark::State& state) {
    const std::filesystem::path before = pos::programFolder();
    {
        ViewBench bench;
        std::vector<double> times, floors;
        std::vector<std::vector<std::string>> lists;
        for (auto _ : state) {
            times.push_back(milliseconds([&] { bench.open(); }));
            state.SetIterationTime(times.back() / 1000);
            if (lists.empty()) lists = bench.rowsOf({"List2", "List3", "List4"});
            bench.close();
            floors.push_back(milliseconds([&] { bareFill(lists); }));
        }
        report(state, times, floors, lists);
    }
    pos::setProgramFolder(before);
}
BENCHMARK(Form2bigOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

void Form2bigYearlyReport(benchmark::State& state) {
    const std::filesystem::path before = pos::programFolder();
    {
        ViewBench bench;
        bench.open();
        std::vector<double> times, floors;
        std::vector<std::vector<std::string>> lists;
        for (auto _ : state) {
            times.push_back(milliseconds([&] { bench.pickYear(); }));
            state.SetIterationTime(times.back() / 1000);
            if (lists.empty())
                lists = bench.rowsOf(
                    {"lstitemname", "lstitemcount", "lstitemcost", "lstusers", "lsttotusermade"});
            floors.push_back(milliseconds([&] { bareFill(lists); }));
        }
        if (lists[0].size() < size_t(distinctItems)) throw std::logic_error("the report lists too few items");
        bench.close();
        report(state, times, floors, lists);
    }
    pos::setProgramFolder(before);
}
BENCHMARK(Form2bigYearlyReport)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
