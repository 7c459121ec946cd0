#pragma once
// Every file name the program builds from data (an employee's name, a date
// read from a record or from the list of closed days, the folder another
// station shares; the open-order files of the slots are named by
// open_order_files.h) is built here. A helper gives a name
// only for a value that names one file directly in the folder meant; a value
// that could reach anywhere else, or that is no valid file name on the
// stations sharing the data folder, gives nothing, and the caller treats it
// as a file it cannot use.
#include "common/datetime.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pos {

// The longest name part taken, in bytes: with an extension it stays well
// below the 255 bytes a file name may hold.
inline constexpr size_t maxNamePart = 200;

// Whether a text taken from data may stand as a file name in a folder. Refused:
// an empty text, "." and "..", more than maxNamePart bytes, "/", "\", ":",
// any of <>"|?* and any control character (NUL, tab, line breaks, DEL).
// Letters beyond ASCII are names like any other.
bool isSafeNamePart(std::string_view part);

// "data/<part><extension>" for a part isSafeNamePart takes, else nothing.
// The extension is the program's own (".txt"), never data.
std::optional<std::string> dataFile(std::string_view part, std::string_view extension = ".txt");

// The list of closed days, one "mm-dd-yyyy" a line.
inline constexpr const char* closedDaysFile = "data/data_dates.txt";

// The file of a closed day, "data/mm-dd-yyyy.txt".
std::string dayFile(const DateTime& day);
// The same from the text of a day as the list of closed days holds it: it
// must be exactly a date that exists, "mm-dd-yyyy"; else nothing.
std::optional<std::string> dayFile(std::string_view fileDate);

// The folder another station shares, from the first line of the kitchen
// display's folder file: an absolute folder, "/" or "\" between its parts, a
// separator at the end or not, no control character and no "." or ".."
// part. Anything else gives nothing.
std::optional<std::filesystem::path> sharedFolder(std::string_view line);
// A file directly in that folder, its name (extension included) checked as
// isSafeNamePart checks a part.
std::optional<std::filesystem::path> sharedFile(const std::filesystem::path& folder, std::string_view name);

} // namespace pos
