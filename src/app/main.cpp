// The point-of-sale program: the forms on screen, with the station's clock,
// printers and cash drawer.
#include "common/files.h"
#include "common/folder_lock.h"
#include "platform/clock.h"
#include "platform/cups_spooler.h"
#include "platform/message_boxes.h"
#include "platform/qt_printer.h"
#include "platform/qt_view.h"
#include "platform/screen.h"
#include "ui/runtime.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    // The program's files live beside the program unless POS_HOME names
    // another folder.
    if (const char* home = std::getenv("POS_HOME"); home && *home) {
        std::error_code ec;
        std::filesystem::create_directories(home, ec);
        if (!std::filesystem::is_directory(home)) {
            std::cerr << "pos: cannot use the folder " << home << ": " << ec.message() << "\n";
            return 1;
        }
        pos::setProgramFolder(std::filesystem::absolute(home));
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Point of Sale"));
    // The forms decide when the program ends: closing a message box that
    // happens to be the last window must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // The files always write numbers with ".", whatever the desktop's locale.
    std::setlocale(LC_NUMERIC, "C");

    // A second program on the same folder would write the same journal.
    const pos::FolderLock folderLock(pos::programFolder());
    if (folderLock.takenByAnother()) {
        const std::string text = "The point of sale is already running on the folder " +
                                 pos::programFolder().string() +
                                 ". Only one may run on a folder at a time: use the one that is open.";
        std::cerr << "pos: " << text << "\n";
        // Off screen no one could answer the box; the message above tells.
        if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
            platform::QtMessageBoxes().show(text, ui::vbCritical, "");
        return 2;
    }

    platform::SystemClock clock;
    platform::QtScreen screen;
    platform::QtMessageBoxes messages;
    platform::QtView view;
    platform::QtModalLoop modal(view);
    platform::QtPrinter printer(clock);
    platform::CupsSpooler spooler(clock);
    ui::Ports& ports = ui::rt().ports();
    ports = {&clock, &screen, &messages, &modal, &view, &printer, &spooler};

    int status = 0;
    if (!ui::rt().isForm("mainform")) {
        std::cerr << "pos: the start-up form is missing from this build\n";
        status = 1;
    } else {
        platform::TimerPump timers(clock);
        // The main screen's first load does the start's work
        // (order_screen/program_start.h): the folder is this program's alone.
        ui::rt().dispatch([] { ui::rt().form("mainform").Show(); });
        if (!ui::rt().Forms().empty()) status = app.exec();
    }
    ports = {};
    return status;
}
