#pragma once
// One program per program folder. Two tills writing one journal lose sales
// during a close and can write a day file twice, so the program holds an
// advisory lock on its folder for as long as it runs, and a second program
// started on the same folder finds it taken. The lock is the system's: it
// goes with the process, however that ends, and leaves no file behind. A
// kitchen station has a folder of its own and only reads the till's.
#include <filesystem>

namespace pos {

class FolderLock {
  public:
    // Tries to take the lock on the folder, without waiting.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Another program holds the folder. A folder that cannot be opened, or
    // a file system that keeps no locks, is not refused: the program's own
    // file errors tell of the first, and the second is no other program.
    bool takenByAnother() const { return taken_; }

  private:
    int fd_ = -1;
    bool taken_ = false;
};

} // namespace pos
