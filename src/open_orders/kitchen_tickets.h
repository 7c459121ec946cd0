#pragma once
// What the kitchen display shows, below its window: the lines of the day
// journal and the open-order files of a data folder (this station's or
// another station's shared one), read again only when a file changed, and
// the tickets made of them.
//
// The folder is only ever read: the file names are appended to the folder
// text as it was saved, and nothing is written there.
#include "common/files.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kitchen {

inline constexpr int ticketLists = 45;

// The full path of a file of the folder: the folder text (a prefix ending in
// a separator, "\" read as "/") followed by the name; a relative folder, an
// empty one included, lies in the program folder. Nothing for a folder text
// that could lead anywhere else ("." or ".." parts, control characters): the
// display then finds no folder.
std::optional<std::filesystem::path> folderFile(const std::string& folder, const std::string& name);

class TicketSource {
  public:
    // A new folder is read whole at the next poll.
    void setFolder(const std::string& folder);
    const std::string& folder() const { return folder_; }

    // Looks at the size and time of each file and reads only those that
    // changed. True when the lines differ from the last poll's.
    bool poll();
    // Whether the folder was there at the last poll.
    bool folderFound() const { return folderFound_; }
    // Every complete, non-empty line, newest first: the open-order files
    // from the highest slot down, each from its last line, then the journal
    // from its last line. A last line without its line end (a record the
    // other station is still writing) is left out until it is complete.
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    struct FileState {
        std::filesystem::path path; // empty when the folder is refused
        pos::FileStamp stamp;
        std::vector<std::string> lines; // complete, non-empty, file order
    };
    void gather();

    std::string folder_;
    bool fresh_ = true;
    bool named_ = false; // the file names are made
    bool folderFound_ = false;
    // [0] the journal, [1 + n] open-order file n.
    std::array<FileState, 1 + 138> files_{};
    std::vector<std::string> lines_;
};

// The complete, non-empty lines of a file's text.
std::vector<std::string> completeLines(const std::string& text);

// One ticket per line, newest first, up to `lists` of them: the order number
// (field 1) and the item parts of field 2 that are food, without the lines a
// payment adds (separators, cashier, gratuity, order type) or its tenders. A
// line whose order number is marked done keeps its place with an empty
// ticket.
std::vector<std::vector<std::string>> tickets(const std::vector<std::string>& lines,
                                              const std::vector<std::string>& done, int lists = ticketLists);

} // namespace kitchen
