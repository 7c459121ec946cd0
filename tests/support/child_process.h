#pragma once
// Running part of a test in a child process, for tests that end the program
// abruptly (a crash point of the file layer, a real kill) and then look at
// what it left on the disk.
#include "common/files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fakes {

// A new empty folder, in memory when the system has one: the crash tests
// flush thousands of files.
inline std::filesystem::path freshFolder() {
    namespace fs = std::filesystem;
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "pos-crash-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

// How a child ended: its exit code, or -signal when it was killed.
inline int childEnd(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Starts body in a child process on the program folder and returns its id
// at once. The child never returns into the test runner: it ends with 0
// after body, 99 when body throws.
template <class F> pid_t startChild(const std::filesystem::path& folder, F&& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            pos::setProgramFolder(folder);
            body();
        } catch (...) {
            ::_exit(99);
        }
        ::_exit(0);
    }
    return pid;
}

// Runs body in a child process on the program folder and returns how it
// ended (childEnd).
template <class F> int inChild(const std::filesystem::path& folder, F&& body) {
    return childEnd(startChild(folder, std::forward<F>(body)));
}

} // namespace fakes
