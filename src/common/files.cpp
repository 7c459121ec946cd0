#include "common/files.h"

#include "common/errors.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pos {

namespace {

fs::path& folderSetting() {
    static fs::path folder;
    return folder;
}

struct OperationWatch {
    FileOperationHook hook;
    long count = 0;
};

OperationWatch& watch() {
    static OperationWatch w;
    return w;
}

// Reports a completed file operation to the test hook.
void done(FileOperation op, const fs::path& file) {
    OperationWatch& w = watch();
    ++w.count;
    if (w.hook) w.hook(w.count, op, file);
}

std::set<std::string>& failingFiles() {
    static std::set<std::string> names;
    return names;
}

std::set<std::string>& unreadableFiles() {
    static std::set<std::string> names;
    return names;
}

// The messages a user is shown for file trouble.
[[noreturn]] void fileError(int err) {
    switch (err) {
    case ENOENT:
        throw RuntimeError("File not found");
    case ENOTDIR:
        throw RuntimeError("Path not found");
    case ENOSPC:
    case EDQUOT:
        throw RuntimeError("Disk full");
    case EACCES:
    case EPERM:
    case EROFS:
        throw RuntimeError("Permission denied");
    default:
        throw RuntimeError("Path/File access error");
    }
}

// A missing folder on the way to a file is a missing path, not a missing file.
[[noreturn]] void writeError(const fs::path& file, int err) {
    if (err == ENOENT && !fs::is_directory(file.parent_path())) fileError(ENOTDIR);
    fileError(err);
}

void checkWritable(const fs::path& file) {
    if (failingFiles().count(file.string())) fileError(ENOSPC);
}

bool startsWithFolder(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty() && std::next(f) == folder.end()) break; // a trailing separator
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

// Whether a folder named inside the program folder lies there once the
// links on the way are followed.
bool resolvesInsideProgramFolder(const fs::path& folder) {
    std::error_code ec;
    const fs::path realFolder = fs::weakly_canonical(programFolder(), ec);
    if (ec) return true;
    const fs::path real = fs::weakly_canonical(folder, ec);
    return !ec && startsWithFolder(real, realFolder);
}

// A file named inside the program folder is written only there: a linked
// folder on the way (data/ pointing anywhere else) is refused, as on a path
// the program may not use. A full path outside the folder (another
// station's shared folder) is taken as given.
void checkStaysInProgramFolder(const fs::path& file) {
    if (startsWithFolder(file, programFolder()) && !resolvesInsideProgramFolder(file.parent_path()))
        fileError(ELOOP);
}

// writeWhole's temporary file for a file: "." + the file's name + "." +
// what mkstemp puts in place of the X's, six letters or digits.
constexpr std::string_view temporaryEnd = ".XXXXXX";

std::string temporaryPattern(const fs::path& file) {
    // Appended piece by piece: GCC 12 takes "." + a temporary string for an
    // overlapping copy (a false -Wrestrict in the optimised build).
    std::string name = ".";
    name += file.filename().string();
    name += temporaryEnd;
    return (file.parent_path() / name).string();
}

bool isTemporaryName(std::string_view name) {
    if (name.size() < 2 + temporaryEnd.size() || name.front() != '.') return false;
    const std::string_view end = name.substr(name.size() - temporaryEnd.size());
    return end.front() == '.' && std::all_of(end.begin() + 1, end.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error a delayed write may surface here.
    int close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// Writes all bytes; one call unless the system takes fewer at a time.
int writeAllBytes(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(size_t(n));
    }
    return 0;
}

// Makes a new or renamed entry of the folder durable. Some file systems
// cannot sync a folder; the file's own data is synced already.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
    done(FileOperation::Flush, folder);
}

// done() for the steps that must clean up their temporary file when the hook
// makes them fail: the failure comes back as an error number.
int afterOperation(FileOperation op, const fs::path& file) {
    try {
        done(op, file);
        return 0;
    } catch (const RuntimeError&) {
        return EIO;
    }
}

} // namespace

void setProgramFolder(const fs::path& folder) {
    folderSetting() = fs::absolute(folder).lexically_normal();
}

fs::path programFolder() {
    fs::path& folder = folderSetting();
    if (folder.empty()) {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        folder = ec ? fs::current_path() : exe.parent_path();
    }
    return folder;
}

fs::path programPath(std::string_view relative) {
    fs::path result = programFolder();
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        if (part == "..") throw RuntimeError("Path not found");
        if (!part.empty() && part != ".") result /= fs::path(std::string(part));
        start = end + 1;
    }
    return result;
}

FileRef::FileRef(std::string_view name) : path_(programPath(name).lexically_normal()) {}

FileRef::FileRef(const fs::path& fullPath) : path_(fullPath.lexically_normal()) {
    if (path_.is_relative()) throw std::logic_error("file path is not absolute: " + fullPath.string());
}

void checkInsideProgramFolder(const FileRef& file) {
    checkStaysInProgramFolder(file.path());
}

bool fileExists(const FileRef& file) {
    std::error_code ec;
    return fs::is_regular_file(file.path(), ec);
}

// One status call per file: a reader polling many files each second looks
// at them all.
FileStamp fileStamp(const FileRef& file) {
    struct stat st {};
    if (::stat(file.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return {true, std::uintmax_t(st.st_size),
            std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool folderExists(const FileRef& folder) {
    std::error_code ec;
    return fs::is_directory(folder.path(), ec);
}

void createFolder(const FileRef& folder) {
    checkWritable(folder.path());
    if (::mkdir(folder.path().c_str(), 0777) == 0) {
        done(FileOperation::CreateFolder, folder.path());
        syncFolder(folder.path().parent_path());
        return;
    }
    int err = errno;
    if (err == EEXIST && folderExists(folder)) return;
    if (err == EEXIST) fileError(EIO);
    writeError(folder.path(), err);
}

std::string readAllOrEmpty(const FileRef& file) {
    if (!fileExists(file)) return {};
    try {
        return readAll(file);
    } catch (const RuntimeError&) {
        return {};
    }
}

namespace {
std::function<void(const fs::path&)>& readHook() {
    static std::function<void(const fs::path&)> hook;
    return hook;
}
} // namespace

void setFileReadHook(std::function<void(const fs::path&)> hook) {
    readHook() = std::move(hook);
}

std::string readAll(const FileRef& file) {
    if (readHook()) readHook()(file.path());
    if (unreadableFiles().count(file.path().string()) && fileExists(file)) fileError(EACCES);
    Fd fd(::open(file.path().c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        int err = errno;
        if (err == ENOENT && !fs::is_directory(file.path().parent_path())) fileError(ENOTDIR);
        fileError(err);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) fileError(errno);
    if (!S_ISREG(st.st_mode)) fileError(EISDIR);
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            fileError(errno);
        }
        if (n == 0) break;
        text.append(buf, size_t(n));
    }
    return text;
}

std::string readPart(const FileRef& file, std::uintmax_t offset, size_t length) {
    if (unreadableFiles().count(file.path().string()) && fileExists(file)) return {};
    Fd fd(::open(file.path().c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    std::string text(length, '\0');
    size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd.get(), text.data() + got, length - got, off_t(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    text.resize(got);
    return text;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    for (;;) {
        size_t at = text.find("\r\n", start);
        if (at == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
}

std::vector<std::string> splitReaderLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0, i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> readLines(const FileRef& file) {
    return splitReaderLines(readAll(file));
}

namespace {

// What must come before a new record so that it starts a line of its own:
// nothing in an empty file or after CR LF, LF after a lone CR (only the LF
// of the last record was lost), CR LF after anything else (the last record
// was cut short by a kill or a power cut, or edited by hand).
std::string_view breakBeforeAppend(int fd, off_t size) {
    if (size == 0) return {};
    char tail[2] = {0, 0};
    const off_t from = size >= 2 ? size - 2 : 0;
    const size_t want = size_t(size - from);
    ssize_t n;
    do
        n = ::pread(fd, tail, want, from);
    while (n < 0 && errno == EINTR);
    if (n != ssize_t(want)) fileError(n < 0 ? errno : EIO);
    const char last = tail[want - 1];
    if (last == '\r') return "\n";
    if (last == '\n' && want == 2 && tail[0] == '\r') return {};
    return "\r\n";
}

// Undoes an append that failed part way, so that a failure the user is told
// of leaves no fragment behind and a retry does not record twice. A file the
// append created goes away again.
void takeBackAppend(int fd, off_t oldSize, bool existed, const fs::path& path) {
    if (!existed) {
        if (::unlink(path.c_str()) == 0) afterOperation(FileOperation::Remove, path);
        return;
    }
    if (::ftruncate(fd, oldSize) != 0) return;
    afterOperation(FileOperation::Truncate, path);
    ::fsync(fd);
}

} // namespace

void appendLine(const FileRef& file, std::string_view line, AppendMode mode) {
    const fs::path& path = file.path();
    checkWritable(path);
    checkStaysInProgramFolder(path);
    bool existed = fileExists(file);
    // Read access too: the end of the file is looked at before appending.
    // A link in the file's place is refused, never followed to its target.
    Fd fd(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (fd.get() < 0) writeError(path, errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) fileError(errno);
    std::string data(breakBeforeAppend(fd.get(), st.st_size));
    data += line;
    data += "\r\n";
    int err = writeAllBytes(fd.get(), data);
    if (!err) err = afterOperation(FileOperation::Write, path);
    const bool durable = mode == AppendMode::Durable;
    if (!err && durable && ::fsync(fd.get()) != 0) err = errno;
    if (!err && durable) err = afterOperation(FileOperation::Flush, path);
    if (err) {
        takeBackAppend(fd.get(), st.st_size, existed, path);
        fileError(err);
    }
    // The record is on the disk now (or, cached, with the system); closing
    // cannot lose it.
    fd.close();
    if (!existed && durable) syncFolder(path.parent_path());
}

void writeWhole(const FileRef& file, std::string_view text, fs::perms mode) {
    const fs::path& path = file.path();
    checkWritable(path);
    // The rename replaces a link in the file's place; only the folder is checked.
    checkStaysInProgramFolder(path);
    fs::path folder = path.parent_path();
    std::string temp = temporaryPattern(path);
    Fd fd(::mkstemp(temp.data()));
    if (fd.get() < 0) writeError(path, errno);
    int err = 0;
    if (::fchmod(fd.get(), mode_t(mode & fs::perms::mask)) != 0) err = errno;
    if (!err) err = writeAllBytes(fd.get(), text);
    if (!err) err = afterOperation(FileOperation::Write, temp);
    if (!err && ::fsync(fd.get()) != 0) err = errno;
    if (!err) err = afterOperation(FileOperation::Flush, temp);
    if (int closeErr = fd.close(); !err) err = closeErr;
    if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(temp.c_str());
        fileError(err);
    }
    done(FileOperation::Rename, path);
    syncFolder(folder);
}

bool createFile(const FileRef& file, std::string_view text) {
    const fs::path& path = file.path();
    checkWritable(path);
    checkStaysInProgramFolder(path);
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        if (errno == EEXIST) return false;
        writeError(path, errno);
    }
    int err = writeAllBytes(fd.get(), text);
    if (!err) err = afterOperation(FileOperation::Write, path);
    if (!err && ::fsync(fd.get()) != 0) err = errno;
    if (!err) err = afterOperation(FileOperation::Flush, path);
    if (int closeErr = fd.close(); !err) err = closeErr;
    if (err) {
        if (::unlink(path.c_str()) == 0) afterOperation(FileOperation::Remove, path);
        fileError(err);
    }
    return true;
}

void flushFolder(const FileRef& folder) {
    syncFolder(folder.path());
}

void removeFile(const FileRef& file) {
    if (::unlink(file.path().c_str()) != 0) fileError(errno == EISDIR ? EIO : errno);
    done(FileOperation::Remove, file.path());
}

std::vector<std::string> listFolder(const FileRef& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder.path(), ec);
    if (ec) fileError(ec.value() == ENOENT ? ENOTDIR : ec.value());
    std::vector<std::string> names;
    try {
        for (const fs::directory_entry& entry : it)
            names.push_back(entry.path().filename().string());
    } catch (const fs::filesystem_error& e) {
        fileError(e.code().value());
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// The folders of the program folder that whole-file writes write in ("" is
// the program folder itself); see removeLeftoverTemporaries.
constexpr std::array<std::string_view, 3> rewrittenFolders = {"", "data", "printouts"};

void tellLeftoverTrouble(const char* what, const fs::path& path, int err) {
    std::cerr << "pos: " << what << " " << path.string() << ": " << std::strerror(err) << "\n";
}

void removeLeftoversIn(const fs::path& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
        if (errno != ENOENT)
            tellLeftoverTrouble("cannot look for leftover temporary files in", folder, errno);
        return;
    }
    // The names first: the folder is not changed while it is being read.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir.get()))
        if (isTemporaryName(entry->d_name)) names.emplace_back(entry->d_name);
    const int fd = ::dirfd(dir.get());
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        // Even if the entry changed since, unlinkat removes no folder, and
        // a link itself rather than what it points at.
        if (::unlinkat(fd, name.c_str(), 0) != 0) {
            tellLeftoverTrouble("cannot remove the leftover temporary file", folder / name, errno);
            continue;
        }
        // The file is gone whatever a test's hook makes of the step.
        afterOperation(FileOperation::Remove, folder / name);
    }
}

} // namespace

void removeLeftoverTemporaries() {
    for (std::string_view name : rewrittenFolders) {
        const fs::path folder = programPath(name);
        if (resolvesInsideProgramFolder(folder)) removeLeftoversIn(folder);
    }
}

void failWrites(const FileRef& file, bool on) {
    if (on) {
        failingFiles().insert(file.path().string());
    } else {
        failingFiles().erase(file.path().string());
    }
}

void failReads(const FileRef& file, bool on) {
    if (on) {
        unreadableFiles().insert(file.path().string());
    } else {
        unreadableFiles().erase(file.path().string());
    }
}

const char* fileOperationName(FileOperation op) {
    switch (op) {
    case FileOperation::Write:
        return "write";
    case FileOperation::Flush:
        return "flush";
    case FileOperation::Rename:
        return "rename";
    case FileOperation::Truncate:
        return "truncate";
    case FileOperation::CreateFolder:
        return "create folder";
    case FileOperation::Remove:
        return "remove";
    }
    return "?";
}

void setFileOperationHook(FileOperationHook hook) {
    watch().hook = std::move(hook);
    watch().count = 0;
}

long fileOperationCount() {
    return watch().count;
}

void crashAfterFileOperation(long n, int exitCode) {
    if (n <= 0) {
        setFileOperationHook({});
        return;
    }
    setFileOperationHook([n, exitCode](long count, FileOperation, const fs::path&) {
        if (count == n) ::_exit(exitCode);
    });
}

} // namespace pos
