#include "open_orders/kitchen_tickets.h"

#include "common/data_paths.h"
#include "common/errors.h"
#include "common/open_order_files.h"
#include "common/strings.h"
#include "sale/sale_record.h"

#include <algorithm>

namespace kitchen {

namespace {

constexpr const char* journalName = "mytodaydata.txt";

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

std::optional<std::filesystem::path> folderFile(const std::string& folder, const std::string& name) {
    // The folder is checked part by part as the shared folder is, so the
    // name goes inside it even when it was typed without its closing
    // separator ("/mnt/main/data" must not read
    // "/mnt/main/datamytodaydata.txt"). A relative folder is checked the
    // same way, as if it hung from the root, and then put in the program
    // folder.
    const bool relative = folder.empty() || (folder.front() != '/' && folder.front() != '\\');
    const std::optional<std::filesystem::path> checked = pos::sharedFolder(relative ? "/" + folder : folder);
    if (!checked) return std::nullopt;
    std::filesystem::path place = *checked;
    if (relative) {
        place = pos::programFolder();
        if (!checked->relative_path().empty()) place /= checked->relative_path();
    }
    return pos::sharedFile(place, name);
}

std::vector<std::string> completeLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        if (end > start) lines.push_back(text.substr(start, end - start));
    return lines;
}

void TicketSource::setFolder(const std::string& folder) {
    if (folder == folder_ && !fresh_) return;
    folder_ = folder;
    fresh_ = true;
    named_ = true;
    // The names are made once per folder, not at every tick.
    for (size_t f = 0; f < files_.size(); ++f)
        files_[f].path = folderFile(folder_, f == 0 ? journalName : pos::openOrderFileName(int(f) - 1))
                             .value_or(std::filesystem::path());
}

bool TicketSource::poll() {
    bool changed = fresh_;
    if (!named_) setFolder(folder_);
    // A refused folder names no file: it is a folder not found.
    const bool refused = files_[0].path.empty();
    folderFound_ = !refused && pos::folderExists(files_[0].path.parent_path());
    for (FileState& file : files_) {
        const std::filesystem::path& path = file.path;
        const pos::FileStamp stamp = path.empty() ? pos::FileStamp{} : pos::fileStamp(path);
        if (stamp == file.stamp && !fresh_) continue;
        file.stamp = stamp;
        std::vector<std::string> lines;
        if (stamp.exists) {
            try {
                lines = completeLines(pos::readAll(path));
            } catch (const pos::RuntimeError&) {
                // Unreadable now: looked at again at the next poll.
                file.stamp = {};
            }
        }
        if (lines != file.lines) {
            file.lines = std::move(lines);
            changed = true;
        }
    }
    fresh_ = false;
    if (changed) gather();
    return changed;
}

void TicketSource::gather() {
    lines_.clear();
    for (size_t f = files_.size(); f-- > 1;)
        lines_.insert(lines_.end(), files_[f].lines.rbegin(), files_[f].lines.rend());
    lines_.insert(lines_.end(), files_[0].lines.rbegin(), files_[0].lines.rend());
}

std::vector<std::vector<std::string>> tickets(const std::vector<std::string>& lines,
                                              const std::vector<std::string>& done, int lists) {
    std::vector<std::vector<std::string>> shown;
    for (const std::string& line : lines) {
        if (int(shown.size()) >= lists) break;
        std::vector<std::string>& ticket = shown.emplace_back();
        const std::vector<std::string> fields = split(line, ',');
        if (fields.size() < 2) continue;
        const std::string& key = fields[1];
        if (std::find(done.begin(), done.end(), key) != done.end()) continue;
        ticket.push_back(key);
        if (fields.size() < 3) continue;
        for (std::string_view item : order::orderedItemParts(fields[2]))
            ticket.emplace_back(item);
    }
    return shown;
}

} // namespace kitchen
