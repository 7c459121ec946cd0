// The real program started twice on one folder, off screen: the second is
// refused at start, names the folder and exits non-zero, while the first
// goes on.
#include "common/folder_lock.h"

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
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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
            endWithin(10s);
        }
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    // How it ended within the time given: its exit code, -signal when
    // killed, or nothing while it still runs.
    std::optional<int> endWithin(std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!ended_ && pid_ > 0) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_)
                ended_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
            else if (std::chrono::steady_clock::now() > until)
                break;
            else
                std::this_thread::sleep_for(20ms);
        }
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

bool heldWithin(const fs::path& folder, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!pos::FolderLock(folder).takenByAnother()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(OneProgramPerFolder, ASecondStartOnTheSameFolderIsRefused) {
    const Folder folder, logs;
    Running first(startProgram(folder.path, logs.path / "first.txt"));
    ASSERT_TRUE(heldWithin(folder.path, 20s)) << contents(logs.path / "first.txt");

    Running second(startProgram(folder.path, logs.path / "second.txt"));
    const std::optional<int> end = second.endWithin(20s);
    EXPECT_TRUE(end.has_value() && *end > 0) << "the second program was not refused";
    const std::string told = contents(logs.path / "second.txt");
    EXPECT_NE(told.find("already running on the folder " + folder.path.string()), std::string::npos) << told;
    EXPECT_FALSE(first.endWithin(0ms).has_value()) << "the first program ended";

    first.kill();
    EXPECT_EQ(first.endWithin(10s), -SIGKILL);
    // The lock went with the program.
    EXPECT_FALSE(pos::FolderLock(folder.path).takenByAnother());
}
