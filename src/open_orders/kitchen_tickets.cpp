#include "open_orders/kitchen_tickets.h"

#include "common/errors.h"
#include "common/open_order_files.h"
#include "common/strings.h"

#include <algorithm>

namespace kitchen {

namespace {

constexpr const char* journalName = "mytodaydata.txt";
constexpr size_t droppedPieces = 5;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

std::filesystem::path folderFile(const std::string& folder, const std::string& name) {
    // The name goes inside the folder even when the folder was typed without
    // its closing separator ("/mnt/main/data" must not read
    // "/mnt/main/datamytodaydata.txt").
    const bool closed = folder.empty() || folder.back() == '/' || folder.back() == '\\';
    std::string text = folder + (closed ? "" : "/") + name;
    std::replace(text.begin(), text.end(), '\\', '/');
    std::filesystem::path path(text);
    return path.is_absolute() ? path : pos::programFolder() / path;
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
    // The names are made once per folder, not at every tick.
    for (size_t f = 0; f < files_.size(); ++f)
        files_[f].path = folderFile(folder_, f == 0 ? journalName : pos::openOrderFileName(int(f) - 1));
}

bool TicketSource::poll() {
    bool changed = fresh_;
    if (fresh_ && files_[0].path.empty()) setFolder(folder_);
    folderFound_ = pos::folderExists(files_[0].path.parent_path());
    for (FileState& file : files_) {
        const std::filesystem::path& path = file.path;
        const pos::FileStamp stamp = pos::fileStamp(path);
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
        std::vector<std::string> pieces = split(fields[2], '#');
        if (pieces.size() > droppedPieces) pieces.resize(pieces.size() - droppedPieces);
        ticket.insert(ticket.end(), pieces.begin(), pieces.end());
    }
    return shown;
}

} // namespace kitchen
