#pragma once
// The Qt application the view benchmarks share with the platform tests,
// offscreen, without the offscreen platform's note at every window.
#include "platform/qt_app.h"

#include <QApplication>

namespace bench {

inline QtMessageHandler standardMessages = nullptr;

inline void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (standardMessages) standardMessages(type, context, message);
}

inline void ensureQtApp() {
    if (!QApplication::instance()) standardMessages = qInstallMessageHandler(quietOffscreen);
    platformtest::ensureQtApp();
}

// Lets the view settle as the event loop would: layouts, paints, deferred work.
inline void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace bench
