// The real program started twice on one folder, off screen: the second is
// refused at start, names the folder and exits non-zero, while the first
// goes on.
#include "common/folder_lock.h"
#include "support/patience.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using fakes::patience;

namespace {

fs::path newFolder() {
    std::string pattern = (fs::temp_directory_path() / "pos-start-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

// Starts the program on the folder, its standard error going to a file and
// nothing to the test's own output.
pid_t startProgram(const fs::path& folder, const fs::path& errors) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("POS_HOME", folder.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!std::freopen(errors.c_str(), "w", stderr) || !std::freopen("/dev/null", "w", stdout))
            ::_exit(126);
        ::execl(POS_PROGRAM, POS_PROGRAM, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// A started program, ended with the test on every way out of it: one left
// running would hold the test's output open. Only the program started here
// is ever signalled, and only while it has not been waited for.
class Running {
  public:
    explicit Running(pid_t pid) : pid_(pid) {}
    ~Running() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            endWithin(patience);
        }
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    pid_t pid() const { return pid_; }
    // How it ended, as soon as it has, within the time given: its exit
    // code, -signal when killed, or nothing while it still runs.
    std::optional<int> endWithin(std::chrono::milliseconds limit) {
        fakes::waitUntil([&] { return ended().has_value(); }, limit);
        return ended_;
    }
    // How it ended, without waiting.
    std::optional<int> ended() {
        int status = 0;
        if (!ended_ && pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_)
            ended_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return ended_;
    }
    void kill() {
        if (!ended_) ::kill(pid_, SIGKILL);
    }

  private:
    pid_t pid_;
    std::optional<int> ended_;
};

// A folder removed with the test.
struct Folder {
    fs::path path = newFolder();
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Whether the process holds a lock on the folder, as the system's record of
// its open files tells (/proc/PID/fdinfo lists the locks taken through each
// one). Looking takes no lock: a test that took the lock to see, even for a
// moment, could have the program refused in that moment.
bool holdsLockOn(pid_t pid, const fs::path& folder) {
    std::error_code ec;
    const fs::path wanted = fs::canonical(folder, ec);
    if (ec) return false;
    const std::string proc = "/proc/" + std::to_string(pid);
    try {
        for (const auto& fd : fs::directory_iterator(proc + "/fd", ec)) {
            if (fs::read_symlink(fd.path(), ec) != wanted) continue;
            std::ifstream info(proc + "/fdinfo/" + fd.path().filename().string());
            for (std::string line; std::getline(info, line);)
                if (line.starts_with("lock:") && line.find(" FLOCK ") != std::string::npos &&
                    line.find(" WRITE ") != std::string::npos)
                    return true;
        }
    } catch (const fs::filesystem_error&) {
        // The process ended while its files were being listed.
    }
    return false;
}

// Waits until the program holds the folder, or has ended, or the patience
// has run out; true when it holds it.
bool holdsTheFolder(Running& program, const fs::path& folder) {
    fakes::waitUntil([&] { return program.ended() || holdsLockOn(program.pid(), folder); });
    return !program.ended() && holdsLockOn(program.pid(), folder);
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// Each wait below ends as soon as the program has done what it awaits;
// only a hang waits out the patience (support/patience.h).
TEST(OneProgramPerFolder, ASecondStartOnTheSameFolderIsRefused) {
    const Folder folder, logs;
    Running first(startProgram(folder.path, logs.path / "first.txt"));
    ASSERT_TRUE(holdsTheFolder(first, folder.path))
        << (first.ended() ? "the first program ended with " + std::to_string(*first.ended())
                          : "the first program ran " + std::to_string(patience.count()) +
                                " s without taking the folder")
        << ": " << contents(logs.path / "first.txt");

    Running second(startProgram(folder.path, logs.path / "second.txt"));
    const std::optional<int> end = second.endWithin(patience);
    ASSERT_TRUE(end.has_value()) << "the second program was not refused: still running after "
                                 << patience.count() << " s";
    EXPECT_GT(*end, 0) << "the second program was not refused: it ended with " << *end;
    const std::string told = contents(logs.path / "second.txt");
    EXPECT_NE(told.find("already running on the folder " + folder.path.string()), std::string::npos) << told;
    EXPECT_FALSE(first.ended().has_value()) << "the first program ended";

    first.kill();
    EXPECT_EQ(first.endWithin(patience), -SIGKILL);
    // The lock went with the program.
    EXPECT_FALSE(pos::FolderLock(folder.path).takenByAnother());
}
