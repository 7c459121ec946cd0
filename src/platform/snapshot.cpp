#include "platform/snapshot.h"

#include "platform/form_window.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <clocale>
#include <iostream>
#include <string>

namespace platform {

namespace {

bool ensureApplication() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
    if (QCoreApplication::instance()) return false; // a console application cannot draw widgets
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application sets the locale from the environment; the caller's
    // number formatting stays as it was.
    std::string locale = std::setlocale(LC_ALL, nullptr);
    static int argc = 1;
    static char name[] = "pos";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv); // lives as long as the process
    app->setQuitOnLastWindowClosed(false);
    std::setlocale(LC_ALL, locale.c_str());
    return true;
}

} // namespace

bool snapshotForm(ui::Form& form, const std::string& pngPath) {
    if (!form.loaded()) {
        std::cerr << "pos: cannot picture " << form.name() << ": it is not loaded\n";
        return false;
    }
    if (!ensureApplication()) {
        std::cerr << "pos: cannot picture " << form.name() << ": no widget application\n";
        return false;
    }
    FormWindow window(form, false);
    QWidget* w = window.window();
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->resize(window.clientSize());
    w->show();
    // Scroll areas settle their scroll bars once the layout events are in.
    QApplication::processEvents();
    QPixmap picture = w->grab();
    w->hide();
    if (!picture.save(QString::fromLocal8Bit(pngPath.c_str()), "PNG")) {
        std::cerr << "pos: cannot write " << pngPath << "\n";
        return false;
    }
    return true;
}

} // namespace platform
