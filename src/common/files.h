#pragma once
// The one file layer of the program. Every file the system keeps lies in or
// below the program folder and is named the way the forms name it: a
// relative name with "\" or "/" between the parts ("\data\mytodaydata.txt",
// "data/mytodaydata.txt" and "tax.txt" all lie under the program folder).
// Text files are 8-bit bytes kept exactly as they are, lines ended by CR LF.
//
// A write never leaves the program folder by a link: a link in the file's
// place is not followed by an append (a whole-file write replaces the link),
// and a file whose folder resolves outside the program folder is not
// written; either is refused with RuntimeError like any failed write.
//
// Writes are durable before they return: an appended record is flushed to
// the disk (unless the append asks otherwise, AppendMode::Cached), and a whole-file write replaces the old
// file atomically, so a crash leaves either the old or the new text, never a mix.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pos {

// The folder that holds the program's files. Until it is set it is the
// folder of the running program file.
void setProgramFolder(const std::filesystem::path& folder);
std::filesystem::path programFolder();

// Maps a relative system name into the program folder. A leading separator
// is ignored, empty and "." parts are dropped; a ".." part is refused with
// RuntimeError so that no name reaches outside the folder.
std::filesystem::path programPath(std::string_view relative);

// A file argument: a text is a system name under the program folder
// (programPath), a std::filesystem::path is a full path taken as given (for
// files that another station shares). A relative std::filesystem::path is a
// fault of the program (std::logic_error).
class FileRef {
  public:
    FileRef(const char* name) : FileRef(std::string_view(name)) {}
    FileRef(const std::string& name) : FileRef(std::string_view(name)) {}
    FileRef(std::string_view name);
    FileRef(const std::filesystem::path& fullPath);

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Throws RuntimeError, as a refused write does, when a file named inside the
// program folder would land outside it through a linked folder on the way:
// the check every writer of this layer makes, for the files another writer
// (the printer's PDF output) puts under the program folder.
void checkInsideProgramFolder(const FileRef& file);

bool fileExists(const FileRef& file);     // a regular file is there
bool folderExists(const FileRef& folder); // a folder is there
// Creates the folder (its parent must exist); an existing folder is fine.
void createFolder(const FileRef& folder);

// The whole file as bytes. Throws RuntimeError when it is missing or cannot
// be read.
std::string readAll(const FileRef& file);
// The whole file, or an empty text when it is missing or cannot be read:
// the readers that treat an unreadable file as an empty one.
std::string readAllOrEmpty(const FileRef& file);

// Up to length bytes of the file from offset on (fewer at its end): a look
// at the head or the tail of a long file without reading it whole. Empty
// when the file is missing or cannot be read.
std::string readPart(const FileRef& file, std::uintmax_t offset, size_t length);

// Splits on CR LF exactly, as records are split: "a\r\nb\r\n" gives "a", "b"
// and "", a lone CR or LF stays inside its line, and an empty text gives no
// lines.
std::vector<std::string> splitLines(const std::string& text);

// The lines a sequential reader sees: a line ends at CR LF, at a lone CR or
// at a lone LF; a last line without a line break is still a line, and a line
// break at the end starts no further line ("a\r\n" is one line, "" none).
std::vector<std::string> splitReaderLines(const std::string& text);
// splitReaderLines of the whole file; throws RuntimeError as readAll.
std::vector<std::string> readLines(const FileRef& file);

// How an append reaches the disk. Durable: flushed before the append
// returns. Cached: left to the system to write out, so that a program
// killed after the append keeps it but a power cut may lose it or cut it
// short; for records a reader can tell whole and can do without. Either
// way a kill during the write itself may cut the line short: the system
// writes a page at a time and stops between pages.
enum class AppendMode { Durable, Cached };

// Appends line and CR LF in one write, creating the file when it is
// missing, and (Durable) flushes it to the disk before returning. When the file's last
// line lost its line end (a kill or a power cut mid-write, a hand edit) the line end
// is put first, so the new record is never joined onto that line. Throws
// RuntimeError when the write fails, and then leaves the file as it was.
void appendLine(const FileRef& file, std::string_view line, AppendMode mode = AppendMode::Durable);

// Replaces the whole file with text (no line break is added): the text goes
// to a temporary file in the same folder, is flushed to the disk and then
// renamed over the old file. On failure the old file stays whole and
// RuntimeError is thrown. mode is the new file's permission bits.
void writeWhole(const FileRef& file, std::string_view text,
                std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_write |
                                              std::filesystem::perms::group_read |
                                              std::filesystem::perms::others_read);

// Creates the file holding text when it is missing, flushed to the disk,
// and tells whether it did; a file that is there is left as it is. No
// temporary file is needed, as there is no old text to keep whole. The new
// entry of the folder is made durable by flushFolder, so that files created
// together flush their folder once. Throws RuntimeError when the write
// fails, and then leaves no file behind.
bool createFile(const FileRef& file, std::string_view text);
// Makes the folder's new and renamed entries durable.
void flushFolder(const FileRef& folder);

// What a reader checks before reading a file again: whether it is there,
// its size and its time of last change. Never throws: a file that cannot be
// looked at counts as missing.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::int64_t changedNs = 0; // time of last change, nanoseconds
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const FileRef& file);

// Deletes the file; throws RuntimeError when it is missing or stays.
void removeFile(const FileRef& file);

// Names of the entries of a folder (files and folders), sorted by byte
// value. Throws RuntimeError when the folder is missing.
std::vector<std::string> listFolder(const FileRef& folder);

// Removes the temporary files of whole-file writes that a stop of the
// program cut short (a kill or a power cut between the temporary file's
// creation and its rename). For the start, once the program holds its
// folder lock, so that no write of its own is under way. Only what
// writeWhole leaves is taken: a regular file named "." + the file's name +
// "." + the six letters or digits mkstemp chose, in a folder the program
// rewrites files in: the program folder itself (settings, tax table, the
// kitchen folder file), "data" and "printouts" (raw jobs kept without a
// printer). A link of such a name stays, and what it points at; so does a
// folder, and every other folder is left alone, above all another
// station's shared kitchen folder, which that station may be rewriting in.
// A linked folder is looked in only when it resolves inside the program
// folder, as writes go there only then. Each removal is a file operation
// (Remove). Never throws: a leftover that cannot be removed, or a folder
// that cannot be read, is told on stderr and left, as it harms nothing but
// the room it takes and the next start tries again.
void removeLeftoverTemporaries();

// For tests: while on, every write to this file (append, whole-file write,
// creating it, or creating it as a folder) fails with RuntimeError as on a
// full disk. Names are compared after mapping to the full path.
void failWrites(const FileRef& file, bool on);
// For tests: while on, reading this file, when it exists, fails as on a file
// the program may not read.
void failReads(const FileRef& file, bool on);

// For tests: called with the full path of every file read whole (readAll,
// and so readAllOrEmpty and readLines), to count what a step reads. An
// empty hook removes it.
void setFileReadHook(std::function<void(const std::filesystem::path&)> hook);

// Crash points, for tests of crash safety. Every step of this layer that
// changes what the disk holds is one file operation: writing bytes to a file,
// flushing a file or a folder to the disk, renaming a file, truncating one,
// creating a folder and removing a file. Each writer of the layer reports
// every such step once it is complete, in the order it happens, so a test
// can stop the program between any two of them.
enum class FileOperation { Write, Flush, Rename, Truncate, CreateFolder, Remove };
const char* fileOperationName(FileOperation op);

// Called after each file operation with the running count (1 for the first
// one since the count was last reset), the operation and the file or folder.
// It may end the process (see crashAfterFileOperation) or throw RuntimeError
// to make the step fail as a disk would.
using FileOperationHook =
    std::function<void(long count, FileOperation op, const std::filesystem::path& file)>;
// Installs the hook (an empty one removes it) and resets the count to 0.
void setFileOperationHook(FileOperationHook hook);
// Operations counted since the hook was last set.
long fileOperationCount();

// The usual hook: once the nth file operation from now is complete, ends the
// process at once with _exit(exitCode), as a power cut or a kill would: no
// destructor runs and nothing more is written. n = 0 removes the hook.
void crashAfterFileOperation(long n, int exitCode);

} // namespace pos
