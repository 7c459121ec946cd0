/*
 * Implements the recording fakes. The clock starts at a fixed wall time at tick 0. Message boxes
 * answer from the scripted queue. Each take() hands back what was recorded and leaves the record
 * empty.
 */
#include "support/fakes.h"

#include <utility>

namespace fakes {

FakeClock::FakeClock() {
    set(pos::DateTime{2026, 1, 15, 10, 0, 0, 0});
}

void FakeClock::advanceTo(int64_t tick) {
    // A tick equal to or earlier than the present one is ignored, so the tick never moves back.
    if (tick > tick_) tick_ = tick;
}

int RecordingMessageBoxes::show(const std::string& text, int style, const std::string& title) {
    // With no scripted answer left, the box is answered vbOK, and the recorded box keeps whichever
    // answer was given.
    int answer = ui::vbOK;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    shown_.push_back({text, style, title, answer});
    return answer;
}

std::vector<RecordingMessageBoxes::Box> RecordingMessageBoxes::take() {
    // std::exchange returns the recording and leaves an empty one, so a later take() sees only
    // what came after.
    return std::exchange(shown_, {});
}

std::vector<ui::PrintedDocument> RecordingPrinter::take() {
    return std::exchange(documents_, {});
}

bool RecordingSpooler::sendRaw(const std::string& deviceName, const std::string& title,
                               const std::vector<uint8_t>& bytes) {
    // Every job is recorded and reported as sent.
    jobs_.push_back({deviceName, title, bytes});
    return true;
}

std::vector<RecordingSpooler::Job> RecordingSpooler::take() {
    return std::exchange(jobs_, {});
}

} // namespace fakes
