#pragma once
// The printer of the station: installed printers through Qt and CUPS, text
// measured with the printer's own font metrics, and finished documents
// printed with QPainter. Without an installed printer a document becomes a
// PDF file in the printouts folder (see printouts.h), on a receipt roll:
// 80 mm wide and as long as the document.
#include "ui/ports.h"
#include "ui/printer.h"

#include <memory>
#include <string>
#include <vector>

class QPrinter;

namespace platform {

class QtPrinter : public ui::Printer {
  public:
    explicit QtPrinter(ui::Clock& clock);
    ~QtPrinter() override;

    std::vector<std::string> installed() override;
    std::string defaultPrinter() override;

  protected:
    double measure(const std::string& text, const ui::PrintFont& font) override;
    double lineHeight(const ui::PrintFont& font) override;
    double pageWidth() override;
    double pageHeight() override;
    // Never throws and never blocks the program on a failure: it says so on
    // stderr and the document is dropped.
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
