#pragma once
// One widget application for all platform tests and the benchmarks through
// the view, on the offscreen platform.
#include <QApplication>
#include <clocale>

namespace platformtest {

inline void ensureQtApp() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv); // lives as long as the process
    app->setQuitOnLastWindowClosed(false);
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace platformtest
