#pragma once
// Recording fakes of the runtime's ports. They drive the forms without a
// display, a printer or the wall clock, and keep what the forms did with
// them so that a test or a scenario can look at it afterwards.
#include "common/datetime.h"
#include "ui/ports.h"
#include "ui/printer.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace fakes {

// A millisecond tick that only moves when told, and a wall-clock time that is
// the tick plus an offset. Setting the time moves the offset alone, so timers
// keep their schedule when a test jumps to another day.
class FakeClock : public ui::Clock {
  public:
    FakeClock(); // 1/15/2026 10:00:00 at tick 0

    pos::DateTime now() override { return pos::DateTime::fromMillis(tick_ + offset_); }
    int64_t tickMs() override { return tick_; }

    void set(const pos::DateTime& wallClock) { offset_ = wallClock.toMillis() - tick_; }
    // The tick never runs backwards: an earlier tick leaves it where it is.
    void advanceTo(int64_t tick);

  private:
    int64_t tick_ = 0;
    int64_t offset_ = 0;
};

class FakeScreen : public ui::Screen {
  public:
    int width = 28800; // twips
    int height = 16200;

    int widthTwips() override { return width; }
    int heightTwips() override { return height; }
};

// Answers message boxes from a queue of scripted answers (OK when the queue
// is empty) and records each box shown.
class RecordingMessageBoxes : public ui::MessageBoxes {
  public:
    struct Box {
        std::string text;
        int style = 0;
        std::string title;
        int answer = 0;
    };

    void queue(int answer) { answers_.push_back(answer); }
    int show(const std::string& text, int style, const std::string& title) override;

    // The boxes shown so far; take() also forgets them.
    const std::vector<Box>& shown() const { return shown_; }
    std::vector<Box> take();

  private:
    std::deque<int> answers_;
    std::vector<Box> shown_;
};

// A printer with fixed metrics, so that layouts come out the same on every
// machine:
//   character width  FontSize * 12 twips (27 characters in size 8: 2592)
//   line height      FontSize * 24 twips
//   page             4320 twips wide, 15840 twips high
// The installed printers are "Receipt" (the default) and "Kitchen" unless a
// test sets another list; the first of a list is its default.
class RecordingPrinter : public ui::Printer {
  public:
    static constexpr double charWidthPerPoint = 12;
    static constexpr double lineHeightPerPoint = 24;
    static constexpr double width = 4320;
    static constexpr double height = 15840;

    std::vector<std::string> installed() override { return printers_; }
    std::string defaultPrinter() override { return printers_.empty() ? std::string() : printers_.front(); }
    void setInstalled(std::vector<std::string> printers) { printers_ = std::move(printers); }

    // Documents handed over so far; take() also forgets them.
    const std::vector<ui::PrintedDocument>& documents() const { return documents_; }
    std::vector<ui::PrintedDocument> take();

  protected:
    double measure(const std::string& text, const ui::PrintFont& f) override {
        return double(text.size()) * f.size * charWidthPerPoint;
    }
    double lineHeight(const ui::PrintFont& f) override { return f.size * lineHeightPerPoint; }
    double pageWidth() override { return width; }
    double pageHeight() override { return height; }
    void submit(const ui::PrintedDocument& doc) override { documents_.push_back(doc); }

  private:
    std::vector<std::string> printers_{"Receipt", "Kitchen"};
    std::vector<ui::PrintedDocument> documents_;
};

// Accepts every raw job and records it.
class RecordingSpooler : public ui::Spooler {
  public:
    struct Job {
        std::string device;
        std::string title;
        std::vector<uint8_t> bytes;
    };

    bool sendRaw(const std::string& deviceName, const std::string& title,
                 const std::vector<uint8_t>& bytes) override;

    const std::vector<Job>& jobs() const { return jobs_; }
    std::vector<Job> take();

  private:
    std::vector<Job> jobs_;
};

// Hands a modal form to whoever drives the test: the scenario runner installs
// a function that goes on reading its script until the form is closed. With
// nothing installed a modal show returns at once.
class RecordingModalLoop : public ui::ModalLoop {
  public:
    std::function<void(ui::Form&)> run;

    void runUntilClosed(ui::Form& form) override {
        if (run) run(form);
    }
};

} // namespace fakes
