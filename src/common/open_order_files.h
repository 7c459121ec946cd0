#pragma once
// The open-order files of the parking slots, and where the payment writes a
// completed sale: the day journal, or while an order is being parked, the
// file of the slot it is parked on.
#include <string>

namespace pos {

// Slot buttons are numbered 0 to 131; files exist for 0 to 137 (the kitchen
// display reads them all, the day close empties them from 1 on). Slot 0 is
// never parked on: the day close would never empty its file.
inline constexpr int firstParkingSlot = 1;
inline constexpr int lastParkingSlot = 131;
inline constexpr int lastOpenOrderFile = 137;

// "\data\opentablefile<n>.txt" for n from 0 to 137; any other n is a fault
// of the program (std::logic_error).
std::string openOrderFile(int n);
// The bare file name "opentablefile<n>.txt", for a folder other than ours.
std::string openOrderFileName(int n);

// The day journal, "\data\mytodaydata.txt".
inline constexpr const char* journalFile = "\\data\\mytodaydata.txt";

// Where a completed sale is appended: held as "journal" or "slot n", never
// as a path, so that no text can point the payment at another file.
class JournalTarget {
  public:
    static JournalTarget journal() { return JournalTarget(0); }
    // Throws RuntimeError unless n is a parking slot (1 to 131).
    static JournalTarget slot(int n);
    // "journal" or "slot n" (the form text() gives); throws RuntimeError on
    // anything else.
    static JournalTarget parse(const std::string& text);

    bool isJournal() const { return slot_ == 0; }
    int slotNumber() const { return slot_; }
    // The system name of the file under the program folder.
    std::string path() const;
    std::string text() const;
    bool operator==(const JournalTarget&) const = default;

  private:
    explicit JournalTarget(int slot) : slot_(slot) {}
    int slot_ = 0;
};

} // namespace pos
