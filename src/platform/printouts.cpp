#include "platform/printouts.h"

#include "common/files.h"

#include <cctype>
#include <cstdio>

namespace platform {

namespace {

std::string safeName(const std::string& document) {
    std::string name;
    for (unsigned char ch : document.substr(0, 64)) {
        bool keep = std::isalnum(ch) || ch == ' ' || ch == '-' || ch == '_' || (ch == '.' && !name.empty());
        name += keep && ch < 128 ? char(ch) : '_';
    }
    return name.empty() ? std::string("Document") : name;
}

} // namespace

std::filesystem::path printoutPath(ui::Clock& clock, const std::string& document,
                                   const std::string& extension) {
    const pos::FileRef folderRef("printouts");
    pos::createFolder(folderRef);
    const std::filesystem::path& folder = folderRef.path();
    pos::DateTime t = clock.now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d-%03d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.millisecond);
    std::string base = std::string(stamp) + "-" + safeName(document);
    std::filesystem::path path = folder / (base + extension);
    // Any entry counts as taken, a link to nowhere too: the printer would
    // follow it wherever it points.
    auto taken = [](const std::filesystem::path& p) {
        std::error_code ec;
        const std::filesystem::file_type type = std::filesystem::symlink_status(p, ec).type();
        return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
    };
    for (int n = 2; taken(path); ++n)
        path = folder / (base + "-" + std::to_string(n) + extension);
    // A printouts folder linked out of the program folder is refused like
    // any other folder of the program.
    pos::checkInsideProgramFolder(path);
    return path;
}

} // namespace platform
