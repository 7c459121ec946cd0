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
    std::filesystem::path folder = pos::programFolder() / "printouts";
    std::filesystem::create_directories(folder);
    pos::DateTime t = clock.now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d-%03d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.millisecond);
    std::string base = std::string(stamp) + "-" + safeName(document);
    std::filesystem::path path = folder / (base + extension);
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = folder / (base + "-" + std::to_string(n) + extension);
    return path;
}

} // namespace platform
