#pragma once
// The printer of the station: installed printers through Qt and CUPS, text
// measured with the printer's own font metrics, and finished documents
// printed with QPainter. Without an installed printer a document becomes a
// PDF file in the printouts folder (see printouts.h), on a receipt roll:
// 80 mm wide and as long as the document.
#include "ui/ports.h"
#include "ui/printer.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

class QPrinter;

namespace platform {

// The lines of one document as they go on paper: each TAB becomes blanks up
// to a column stop of the fixed-pitch face (every eight characters). So that
// a report's amounts stand in one column, the n-th TAB of every line goes to
// one stop, the first past the longest text before it; a text that reaches
// past the 24th column does not push the others along (their amounts would
// run off the roll) and goes on at its own next stop.
std::vector<QString> withTabsExpanded(const std::vector<QString>& lines);

// A text of the program as printed: 8-bit text in the code page, or UTF-8
// when it reads whole as that (see pos::readsAsUtf8).
QString printedText(const std::string& text);

class QtPrinter : public ui::Printer {
  public:
    explicit QtPrinter(ui::Clock& clock);
    ~QtPrinter() override;

    std::vector<std::string> installed() override;
    std::string defaultPrinter() override;

    // The printer's name and "." follow.
    static constexpr const char* notPrintedMessage = "The print-out could not be printed on ";
    // The reason follows.
    static constexpr const char* notKeptMessage = "The print-out could not be kept in the printouts folder: ";

  protected:
    double measure(const std::string& text, const ui::PrintFont& font) override;
    double lineHeight(const ui::PrintFont& font) override;
    double pageWidth() override;
    double pageHeight() override;
    // Never throws: a document that cannot be printed or kept is dropped
    // and the user is told in a message box.
    void submit(const ui::PrintedDocument& doc) override;

  private:
    bool isInstalled(const std::string& device);
    // The device set up for the current printer (the receipt roll without one).
    QPrinter& device();

    ui::Clock& clock_;
    std::unique_ptr<QPrinter> device_;
    std::string deviceName_;
};

} // namespace platform
