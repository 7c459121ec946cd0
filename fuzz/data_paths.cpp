// File names built from data: any text given to a helper names a file
// directly in the folder meant (the data folder, or the folder another
// station shares as the kitchen folder file names it), or nothing.
#include "fuzz_support.h"

#include "common/data_paths.h"
#include "common/files.h"
#include "common/staff_names.h"
#include "open_orders/kitchen_tickets.h"

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

void checkInData(const std::optional<std::string>& name, const std::string& value) {
    if (!name) return;
    const fs::path file = pos::FileRef(*name).path();
    if (file.parent_path() != pos::programFolder() / "data")
        fuzz::fail("a name outside the data folder", value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool folderSet = [] {
        pos::setProgramFolder("/nonexistent/pos");
        return true;
    }();
    (void)folderSet;
    const std::vector<std::string> parts = fuzz::texts(data, size, 2);
    const std::string& value = parts[0];
    checkInData(pos::dataFile(value), value);
    checkInData(pos::employeeLogFile(value), value);
    checkInData(pos::cashierLogFile(value), value);
    checkInData(pos::dayFile(std::string_view(value)), value);

    // The first line of the kitchen folder file, then a file name in it.
    if (std::optional<fs::path> folder = pos::sharedFolder(value)) {
        if (!folder->is_absolute() || folder->lexically_normal() != *folder)
            fuzz::fail("a shared folder that is not plain", value);
        for (const auto& part : *folder)
            if (part == "..") fuzz::fail("a shared folder going up", value);
        if (std::optional<fs::path> file = pos::sharedFile(*folder, parts[1]))
            if (file->parent_path() != *folder) fuzz::fail("a file outside the shared folder", parts[1]);
    }

    // The kitchen display's folder as typed: a journal directly in a plain
    // folder, and one inside the program folder when the text is relative.
    if (std::optional<fs::path> journal = kitchen::folderFile(value, "mytodaydata.txt")) {
        if (!journal->is_absolute() || journal->lexically_normal() != *journal ||
            journal->filename() != "mytodaydata.txt")
            fuzz::fail("a kitchen folder file that is not plain", value);
        for (const auto& part : *journal)
            if (part == "..") fuzz::fail("a kitchen folder going up", value);
        const bool relative = value.empty() || (value.front() != '/' && value.front() != '\\');
        const fs::path inside = journal->lexically_relative(pos::programFolder());
        if (relative && (inside.empty() || *inside.begin() == ".."))
            fuzz::fail("a relative kitchen folder outside the program folder", value);
    }
    return 0;
}
