#pragma once
// The printer object the forms print with, and the raw spooler for the cash
// drawer pulse. One current printer serves the whole program; it starts as the
// default printer. Text is laid out here (positions in twips, line by line,
// page breaks); what a finished document becomes is the implementation's.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct PrintFont {
    std::string name = "Arial";
    double size = 10;
    bool bold = false;
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

struct PrintedText {
    int page = 0;
    double x = 0, y = 0; // twips from the top-left of the printable area
    std::string text;    // 8-bit text as the program holds it
    PrintFont font;
};

struct PrintedDocument {
    std::string device;
    std::vector<PrintedText> lines;
    int pages = 1;
};

class Printer {
  public:
    virtual ~Printer() = default;

    // Installed printers, by device name; the first default is current at start.
    virtual std::vector<std::string> installed() = 0;
    virtual std::string defaultPrinter() = 0;

    std::string DeviceName();
    // Makes the first installed printer whose name matches exactly the current
    // one; returns false and leaves the current printer when none matches.
    bool select(const std::string& deviceName);

    // Drawing state, as the forms set it before printing.
    PrintFont font;
    double CurrentX = 0;
    double CurrentY = 0;

    double ScaleWidth() { return pageWidth(); }
    double ScaleHeight() { return pageHeight(); }
    double TextWidth(const std::string& text) { return measure(text, font); }
    double TextHeight() { return lineHeight(font); }

    // Prints text at the current position; each line of a multi-line text goes
    // on its own line. With `newline` the position moves to the start of the
    // next line, otherwise it stays after the text.
    void Print(const std::string& text = "", bool newline = true);
    void NewPage();
    // Ends the document and hands it over; with nothing printed since the
    // last EndDoc there is no document and nothing happens.
    void EndDoc();

  protected:
    virtual double measure(const std::string& text, const PrintFont& font) = 0;
    virtual double lineHeight(const PrintFont& font) = 0;
    virtual double pageWidth() = 0;
    virtual double pageHeight() = 0;
    virtual void submit(const PrintedDocument& doc) = 0;

  private:
    void begin();
    std::string current_;
    bool currentChosen_ = false;
    bool open_ = false;
    PrintedDocument doc_;
    int page_ = 0;
};

class Spooler {
  public:
    virtual ~Spooler() = default;
    // Sends the bytes unchanged as one raw job; false when the job could not
    // be handed to the printer.
    virtual bool sendRaw(const std::string& deviceName, const std::string& title,
                         const std::vector<uint8_t>& bytes) = 0;
};

} // namespace ui
