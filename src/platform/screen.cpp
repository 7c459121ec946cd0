/*
 * Gives the primary screen's size in twips by converting its pixel size through the logical dots
 * per inch. Without a GUI application or a screen, the size is 0 and the factor is 15.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

namespace {

// primaryScreen needs a QGuiApplication, so a console-only core application gets null here.
QScreen* primary() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                        : nullptr;
}

} // namespace

double twipsPerPixel() {
    QScreen* s = primary();
    if (!s || s->logicalDotsPerInch() <= 0) return 15.0;
    // There are 1440 twips to the inch, so at 96 dpi this is 1440 / 96 = 15 twips per pixel.
    return 1440.0 / s->logicalDotsPerInch();
}

int QtScreen::widthTwips() {
    QScreen* s = primary();
    // For example, 1920 pixels at 96 dpi is 1920 × 15 = 28800 twips.
    return s ? int(std::lround(s->geometry().width() * twipsPerPixel())) : 0;
}

int QtScreen::heightTwips() {
    QScreen* s = primary();
    return s ? int(std::lround(s->geometry().height() * twipsPerPixel())) : 0;
}

} // namespace platform
