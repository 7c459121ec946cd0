/*
 * Checks text taken from data before it becomes part of a path, then builds data-folder, day-file
 * and shared-folder paths from it; each builder gives nothing instead of a path when its input
 * fails. dataFile and sharedFile rest on isSafeNamePart, and dayFile rests on the strict day-file
 * date reader.
 */
#include "common/data_paths.h"

#include "common/dates.h"

#include <algorithm>

namespace pos {

namespace {

bool isControl(char c) {
    // The cast keeps bytes above 0x7F, such as UTF-8 letters, from reading as negative and so as
    // control characters.
    unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

} // namespace

bool isSafeNamePart(std::string_view part) {
    if (part.empty() || part == "." || part == ".." || part.size() > maxNamePart) return false;
    // Any one of these refuses the whole part; a dot inside a name, as in "a.b", is allowed.
    constexpr std::string_view refused = "/\\:<>\"|?*";
    return std::none_of(part.begin(), part.end(),
                        [&](char c) { return isControl(c) || refused.find(c) != std::string_view::npos; });
}

std::optional<std::string> dataFile(std::string_view part, std::string_view extension) {
    if (!isSafeNamePart(part)) return std::nullopt;
    return "data/" + std::string(part) + std::string(extension);
}

std::string dayFile(const DateTime& day) {
    return "data/" + fileDate(day) + ".txt";
}

std::optional<std::string> dayFile(std::string_view text) {
    std::optional<DateTime> day = parseFileDate(text);
    if (!day) return std::nullopt;
    return dayFile(*day);
}

std::optional<std::filesystem::path> sharedFolder(std::string_view line) {
    if (line.empty() || std::any_of(line.begin(), line.end(), isControl)) return std::nullopt;
    std::string text(line);
    // Backslashes become slashes first, so a line written with either separator gives the same
    // folder; a line not starting with one is relative and refused.
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.front() != '/') return std::nullopt;
    std::filesystem::path folder("/");
    size_t start = 1;
    // Each part between separators is taken in turn, and empty parts are skipped: "/a//b/" gives
    // "/a/b". A "." or ".." part anywhere refuses the whole line.
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        std::string_view part = std::string_view(text).substr(start, end - start);
        if (part == "." || part == "..") return std::nullopt;
        if (!part.empty()) folder /= std::string(part);
        start = end + 1;
    }
    return folder;
}

std::optional<std::filesystem::path> sharedFile(const std::filesystem::path& folder, std::string_view name) {
    // Only an absolute folder is joined, and the name holds no separator, so the file sits
    // directly in that folder.
    if (!folder.is_absolute() || !isSafeNamePart(name)) return std::nullopt;
    return folder / std::string(name);
}

} // namespace pos
