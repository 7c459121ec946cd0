#include "platform/qt_printer.h"

#include "platform/form_window.h"
#include "platform/printouts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <exception>
#include <iostream>

namespace platform {

namespace {

QFont printFont(const ui::PrintFont& f) {
    QFont font(fromRuntime(f.name));
    QString lower = font.family().toLower();
    font.setStyleHint(lower.contains(QStringLiteral("courier")) || lower.contains(QStringLiteral("mono"))
                          ? QFont::TypeWriter
                          : QFont::SansSerif);
    font.setPointSizeF(f.size > 0 ? f.size : 10);
    font.setBold(f.bold);
    return font;
}

double toTwips(double devicePixels, const QPrinter& p) {
    return devicePixels * 1440.0 / p.resolution();
}

} // namespace

QtPrinter::QtPrinter(ui::Clock& clock) : clock_(clock) {}

QtPrinter::~QtPrinter() = default;

std::vector<std::string> QtPrinter::installed() {
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        names.push_back(toRuntime(n));
    return names;
}

std::string QtPrinter::defaultPrinter() {
    return toRuntime(QPrinterInfo::defaultPrinterName());
}

bool QtPrinter::isInstalled(const std::string& name) {
    if (name.empty()) return false;
    std::vector<std::string> all = installed();
    return std::find(all.begin(), all.end(), name) != all.end();
}

QPrinter& QtPrinter::device() {
    std::string name = DeviceName();
    if (!device_ || name != deviceName_) {
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (isInstalled(name))
            device_->setPrinterName(fromRuntime(name));
        else
            device_->setOutputFormat(QPrinter::PdfFormat);
        deviceName_ = name;
    }
    return *device_;
}

double QtPrinter::measure(const std::string& text, const ui::PrintFont& font) {
    QPrinter& p = device();
    return toTwips(QFontMetricsF(printFont(font), &p).horizontalAdvance(fromRuntime(text)), p);
}

double QtPrinter::lineHeight(const ui::PrintFont& font) {
    QPrinter& p = device();
    return toTwips(QFontMetricsF(printFont(font), &p).lineSpacing(), p);
}

double QtPrinter::pageWidth() {
    return device().pageLayout().paintRect(QPageLayout::Point).width() * 20;
}

double QtPrinter::pageHeight() {
    return device().pageLayout().paintRect(QPageLayout::Point).height() * 20;
}

void QtPrinter::submit(const ui::PrintedDocument& doc) {
    try {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("Point of Sale"));
        std::string target = doc.device;
        if (isInstalled(doc.device)) {
            printer.setPrinterName(fromRuntime(doc.device));
        } else {
            // No printer to take it: the document is kept as a file instead.
            target = printoutPath(clock_, "Document", ".pdf").string();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromLocal8Bit(target.c_str()));
        }
        QPainter painter;
        if (!painter.begin(&printer)) {
            std::cerr << "pos: cannot print to " << target << "\n";
            return;
        }
        double scale = printer.resolution() / 1440.0;
        for (int page = 0; page < std::max(doc.pages, 1); ++page) {
            if (page > 0 && !printer.newPage()) break;
            for (const ui::PrintedText& line : doc.lines) {
                if (line.page != page) continue;
                painter.setFont(printFont(line.font));
                QFontMetricsF metrics(painter.font(), &printer);
                painter.drawText(QPointF(line.x * scale, line.y * scale + metrics.ascent()),
                                 fromRuntime(line.text));
            }
        }
        if (!painter.end()) std::cerr << "pos: printing to " << target << " failed\n";
    } catch (const std::exception& e) {
        std::cerr << "pos: printing failed: " << e.what() << "\n";
    }
}

} // namespace platform
