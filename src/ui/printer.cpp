/*
 * Lays out text for a printer whose measuring, page size and delivery come from a subclass. Print
 * and NewPage open a document lazily through begin and add positioned lines and a page count to
 * doc_. EndDoc hands that document to submit and clears it. The device is asked of defaultPrinter
 * once, on first need, unless select chose one first.
 */
#include "ui/printer.h"

namespace ui {

std::string Printer::DeviceName() {
    if (!currentChosen_) {
        current_ = defaultPrinter();
        currentChosen_ = true;
    }
    return current_;
}

bool Printer::select(const std::string& deviceName) {
    for (const auto& name : installed()) {
        if (name == deviceName) {
            current_ = name;
            currentChosen_ = true;
            return true;
        }
    }
    return false;
}

void Printer::begin() {
    if (open_) return;
    open_ = true;
    doc_ = PrintedDocument{};
    doc_.device = DeviceName();
    page_ = 0;
}

void Printer::Print(const std::string& text, bool newline) {
    begin();
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        bool last = end == std::string::npos;
        double height = lineHeight(font);
        // A line that would run past the bottom moves to a new page, but not at the top of a page,
        // so a line taller than the page still prints there.
        if (CurrentY + height > pageHeight() && CurrentY > 0) NewPage();
        // Empty lines add no entry but still move CurrentY down a line.
        if (!line.empty()) doc_.lines.push_back({page_, CurrentX, CurrentY, line, font});
        if (last && !newline) {
            CurrentX += measure(line, font);
            break;
        }
        CurrentX = 0;
        CurrentY += height;
        if (last) break;
        start = end + 1;
    }
}

void Printer::NewPage() {
    begin();
    ++page_;
    // pages counts from 1 while page_ counts from 0, so after two NewPage calls page_ is 2 and
    // pages is 3.
    doc_.pages = page_ + 1;
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::EndDoc() {
    if (!open_) return;
    open_ = false;
    CurrentX = 0;
    CurrentY = 0;
    submit(doc_);
    doc_ = PrintedDocument{};
}

} // namespace ui
