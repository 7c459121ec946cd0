#include "common/folder_lock.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace fs = std::filesystem;

namespace {

fs::path newFolder() {
    std::string pattern = (fs::temp_directory_path() / "pos-lock-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

} // namespace

// Each lock opens the folder anew, as a second program would: the lock
// refuses a second holder of one folder until the first lets go, and
// folders of their own never meet.
TEST(FolderLock, OneHolderPerFolderUntilItLetsGo) {
    const fs::path till = newFolder(), kitchen = newFolder();
    {
        std::optional<pos::FolderLock> first(std::in_place, till);
        EXPECT_FALSE(first->takenByAnother());
        EXPECT_TRUE(pos::FolderLock(till).takenByAnother());
        EXPECT_TRUE(pos::FolderLock(till / ".").takenByAnother()); // another spelling of it
        EXPECT_FALSE(pos::FolderLock(kitchen).takenByAnother());
        first.reset();
        EXPECT_FALSE(pos::FolderLock(till).takenByAnother());
    }
    // A folder that is not there is no other program.
    EXPECT_FALSE(pos::FolderLock(till / "missing").takenByAnother());
    fs::remove_all(till);
    fs::remove_all(kitchen);
}
