/*
 * Prints documents laid out by the runtime and measures their text in twips, using the font
 * metrics of the current device. device() keeps one QPrinter for the named device, set up as a PDF
 * receipt roll when no printer of that name is installed, and measure, lineHeight, pageWidth and
 * pageHeight all read it. submit builds a new printer for each document, makes the roll as long as
 * the lowest line needs, expands the TABs of all lines together so that columns line up, and draws
 * each line on its page. Any failure is reported once the painter is finished.
 */
#include "platform/qt_printer.h"

#include "common/strings.h"
#include "platform/appearance.h"
#include "platform/form_window.h"
#include "platform/printouts.h"
#include "ui/msgbox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <exception>
#include <iostream>
#include <stdexcept>

namespace platform {

namespace {

constexpr int tabStop = 8;
constexpr int widestSharedColumn = 24;

// The stop is always past the column: column 0 and column 7 go to 8, column 8 goes to 16.
int nextTabStop(qsizetype column) {
    return int(column / tabStop + 1) * tabStop;
}

QFont printFont(const ui::PrintFont& f) {
    QFont font(fromRuntime(f.name));
    const bool fixed = namesFixedPitchFace(f.name);
    font.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
    // A size of zero or less falls back to 10 points.
    font.setPointSizeF(f.size > 0 ? f.size : 10);
    font.setBold(f.bold);
    // Receipts and tickets are laid out in columns of characters.
    return fixed ? withFixedPitch(font) : font;
}

// Twips are 1440 per inch, so on a device of 1200 dpi, 600 device pixels are 720 twips.
double toTwips(double devicePixels, const QPrinter& p) {
    return devicePixels * 1440.0 / p.resolution();
}

// Without a printer, documents go on a receipt roll as the station's printer
// would print them: 80 mm wide, 72 mm of it printable, and as long as what
// is printed. While a document is laid out the roll counts as 5 m long, well
// within what a PDF page may measure; a longer one goes on over more pages.
constexpr double rollWidthMm = 80;
// A margin of 4 mm on each side of the 80 mm roll leaves 72 mm printable.
constexpr double rollMarginMm = 4;
constexpr double rollLayoutLengthMm = 5000;

QPageLayout rollLayout(double lengthMm) {
    // ExactMatch keeps the given size instead of rounding it to a standard page size.
    QPageSize size(QSizeF(rollWidthMm, lengthMm), QPageSize::Millimeter, QStringLiteral("Receipt roll"),
                   QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait,
                       QMarginsF(rollMarginMm, rollMarginMm, rollMarginMm, rollMarginMm),
                       QPageLayout::Millimeter);
}

// The roll's length for a document: its lowest line and the margins.
double rollLength(const ui::PrintedDocument& doc, QPrinter& printer) {
    // The bottom of the document is the top of its lowest line plus that line's spacing. For
    // example, a line at y 1440 with 240 twips of spacing ends at 1680 twips, which is 29.6 mm;
    // with both margins the roll is 37.6 mm. An empty document gets the lower bound of 12 mm.
    double bottomTwips = 0;
    for (const ui::PrintedText& line : doc.lines) {
        QFontMetricsF metrics(printFont(line.font), &printer);
        bottomTwips = std::max(bottomTwips, line.y + toTwips(metrics.lineSpacing(), printer));
    }
    const double length = bottomTwips * 25.4 / 1440 + 2 * rollMarginMm;
    return std::clamp(length, 3 * rollMarginMm, rollLayoutLengthMm);
}

} // namespace

// Each line starts as its text before the first TAB, and round n appends the n-th cell of every
// line that has one. For example, "Tea\t1.50" reaches stop 8 and "Chocolate cake\t2.00" reaches
// stop 16, so the shared stop is 16 and both amounts start at column 16. A 30-character text
// reaches stop 32, which is past 24, so it is left out of the shared stop and goes on at its own
// stop 32.
std::vector<QString> withTabsExpanded(const std::vector<QString>& lines) {
    struct Row {
        QStringList cells;
        QString printed;
    };
    std::vector<Row> rows;
    for (const QString& line : lines) {
        QStringList cells = line.split(QLatin1Char('\t'));
        rows.push_back({cells, cells.front()});
    }
    // The rounds end when no line has a cell left for this TAB.
    for (qsizetype tab = 1;; ++tab) {
        bool more = false;
        int shared = 0;
        for (const Row& r : rows) {
            if (r.cells.size() <= tab) continue;
            more = true;
            const int stop = nextTabStop(r.printed.size());
            if (stop <= widestSharedColumn) shared = std::max(shared, stop);
        }
        if (!more) break;
        for (Row& r : rows) {
            if (r.cells.size() <= tab) continue;
            const int stop = std::max(shared, nextTabStop(r.printed.size()));
            // The stop is always past the text so far, so each TAB gives at least one blank.
            r.printed += QString(stop - r.printed.size(), QLatin1Char(' ')) + r.cells[tab];
        }
    }
    std::vector<QString> printed;
    for (Row& r : rows)
        printed.push_back(std::move(r.printed));
    return printed;
}

QString printedText(const std::string& text) {
    return pos::readsAsUtf8(text) ? QString::fromUtf8(text.data(), qsizetype(text.size()))
                                  : fromRuntime(text);
}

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

// The device is built again whenever the current device name differs from the one it was made for.
// An unknown name gives the roll with its 5 m layout length, which pageHeight then reports.
QPrinter& QtPrinter::device() {
    std::string name = DeviceName();
    if (!device_ || name != deviceName_) {
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (isInstalled(name)) {
            device_->setPrinterName(fromRuntime(name));
        } else {
            device_->setOutputFormat(QPrinter::PdfFormat);
            device_->setPageLayout(rollLayout(rollLayoutLengthMm));
        }
        deviceName_ = name;
    }
    return *device_;
}

double QtPrinter::measure(const std::string& text, const ui::PrintFont& font) {
    QPrinter& p = device();
    const QString printed = withTabsExpanded({printedText(text)}).front();
    return toTwips(QFontMetricsF(printFont(font), &p).horizontalAdvance(printed), p);
}

double QtPrinter::lineHeight(const ui::PrintFont& font) {
    QPrinter& p = device();
    return toTwips(QFontMetricsF(printFont(font), &p).lineSpacing(), p);
}

double QtPrinter::pageWidth() {
    // A point is 20 twips, so the 72 mm printable width (about 204 points) is about 4082 twips.
    return device().pageLayout().paintRect(QPageLayout::Point).width() * 20;
}

double QtPrinter::pageHeight() {
    return device().pageLayout().paintRect(QPageLayout::Point).height() * 20;
}

void QtPrinter::submit(const ui::PrintedDocument& doc) {
    // What the file layer says of a file it cannot write.
    static constexpr const char* accessError = "Path/File access error";
    // Whether the device is an installed printer is decided once, and that choice also picks the
    // failure message below.
    const bool onPrinter = isInstalled(doc.device);
    // Told once the painter is let go, so that no page is held open while
    // the box waits for the user.
    std::string failure;
    try {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("Point of Sale"));
        if (onPrinter) {
            printer.setPrinterName(fromRuntime(doc.device));
        } else {
            // No printer to take it: the document is kept as a file instead.
            const std::string target = printoutPath(clock_, "Document", ".pdf").string();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromLocal8Bit(target.c_str()));
            // The roll's length is measured with this printer's own metrics and must be set before
            // the painter begins.
            printer.setPageLayout(rollLayout(rollLength(doc, printer)));
        }
        QPainter painter;
        if (!painter.begin(&printer)) throw std::runtime_error(accessError);
        std::vector<QString> texts;
        for (const ui::PrintedText& line : doc.lines)
            texts.push_back(printedText(line.text));
        // All lines are expanded in one call, so the columns line up across the whole document,
        // every page included.
        texts = withTabsExpanded(texts);
        // The factor that turns twips into device pixels.
        double scale = printer.resolution() / 1440.0;
        // At least one page is printed even when the document gives zero pages, and a page that
        // cannot be started ends the printing.
        for (int page = 0; page < std::max(doc.pages, 1); ++page) {
            if (page > 0 && !printer.newPage()) break;
            for (size_t i = 0; i < doc.lines.size(); ++i) {
                const ui::PrintedText& line = doc.lines[i];
                if (line.page != page) continue;
                painter.setFont(printFont(line.font));
                QFontMetricsF metrics(painter.font(), &printer);
                // The line's y is the top of the line, while drawText places the text by its
                // baseline, so the ascent is added.
                painter.drawText(QPointF(line.x * scale, line.y * scale + metrics.ascent()), texts[i]);
            }
        }
        if (!painter.end()) throw std::runtime_error(accessError);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // By this point the printer and painter have gone out of scope, so no page is held open while
    // the message box waits.
    if (failure.empty()) return;
    const std::string text =
        onPrinter ? notPrintedMessage + doc.device + "." : std::string(notKeptMessage) + failure;
    std::cerr << "pos: " << text << "\n";
    ui::MsgBox(text, ui::vbExclamation);
}

} // namespace platform
