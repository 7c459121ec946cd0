// The open-orders screen through the real view: the Qt widgets of the
// program (offscreen), built and shown by QtView as src/app/main.cpp does.
//
//   OpenOrdersFirstOpen   frmaddopenbig loaded and shown as at its first open
//                         after a start, until the event loop is idle again
//
// Timed beside its floor, measured in the same run (a floor run after each
// window run): a bare shown window of the same size with the screen's 132
// slot buttons, each with its caption. The counters give the medians in
// milliseconds and their ratio.
#include "common/files.h"
#include "open_orders/open_orders_screen.h"
#include "platform/qt_view.h"
#include "platform/screen.h"
#include "qt_bench.h"
#include "support/headless.h"
#include "timing.h"
#include "ui/form.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using bench::ensureQtApp;
using bench::median;
using bench::milliseconds;
using bench::settle;

constexpr int slotButtons = 132;

// The floor: a window of the screen's size with its 132 slot buttons, in
// three columns of eleven per frame, all shown, and settled.
void bareWindow() {
    auto window = std::make_unique<QWidget>();
    window->resize(792, 564);
    for (int n = 0; n < slotButtons; ++n) {
        auto* button =
            new QPushButton(QString::fromStdString(OpenOrdersScreen::slotCaption(n)), window.get());
        const int k = n % 33;
        button->setGeometry(6 + (k / 11) * 144, 20 + (k % 11) * 43, 138, 40);
    }
    window->show();
    settle();
}

void OpenOrdersFirstOpen(benchmark::State& state) {
    ensureQtApp();
    const std::filesystem::path before = pos::programFolder();
    {
        fakes::Headless env;
        platform::QtScreen screen;
        platform::QtView view;
        platform::QtModalLoop modal{view};
        ui::Ports& p = ui::rt().ports();
        p.screen = &screen;
        p.view = &view;
        p.modal = &modal;
        view.setQuitWhenLastUnloaded(false);
        ui::Form& form = ui::rt().form("frmaddopenbig");
        std::vector<double> times, floors;
        for (auto _ : state) {
            times.push_back(milliseconds([&] {
                ui::rt().dispatch([&] { form.Show(); });
                settle();
            }));
            state.SetIterationTime(times.back() / 1000);
            // The screen only hides when asked to close; ending the program
            // unloads it, so that the next run is a first open again.
            ui::rt().dispatch([&] { form.Unload(ui::vbAppWindows); });
            settle();
            floors.push_back(milliseconds(bareWindow));
        }
        const double window = median(times), floor = median(floors);
        state.counters["window_ms"] = window;
        state.counters["floor_ms"] = floor;
        state.counters["ratio"] = window / floor;
        p.view = nullptr;
        p.modal = &env.modal;
        p.screen = &env.screen;
    }
    pos::setProgramFolder(before);
}
BENCHMARK(OpenOrdersFirstOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
