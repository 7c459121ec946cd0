/*
 * Receives print jobs over loopback TCP for the tests. The constructor creates a wake pipe and a
 * listening socket on a port the kernel picks, then starts one thread running run(). That thread
 * waits on both descriptors, accepts one connection at a time, reads it to the end through
 * readConnection, and appends the bytes as a job under the mutex before waking any waitForJobs
 * caller. The destructor writes a byte to the pipe, which ends whichever poll the thread is in,
 * then joins the thread and closes the descriptors.
 */
#include "platform/cups_listener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace cupstest {

namespace {

std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

} // namespace

ByteListener::ByteListener() {
    try {
        open();
    } catch (...) {
        // A throwing constructor gets no destructor call, so whatever open() managed to create is
        // closed here; descriptors it never reached are still -1 and are skipped.
        for (int fd : {listenFd_, wakeRead_, wakeWrite_})
            if (fd >= 0) ::close(fd);
        throw;
    }
    thread_ = std::thread([this] { run(); });
}

void ByteListener::open() {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw failure("pipe");
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];

    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw failure("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // never reachable from outside
    // Port 0 lets the kernel choose a free port, which getsockname reads back below.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw failure("bind");
    if (::listen(listenFd_, 4) != 0) throw failure("listen");
    socklen_t len = sizeof addr;
    if (::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) throw failure("getsockname");
    port_ = ntohs(addr.sin_port);
}

ByteListener::~ByteListener() {
    if (thread_.joinable()) {
        char stop = 1;
        // A write interrupted by a signal is retried, so the thread is always woken before the
        // join.
        while (::write(wakeWrite_, &stop, 1) < 0 && errno == EINTR) {
        }
        thread_.join();
    }
    for (int fd : {listenFd_, wakeRead_, wakeWrite_})
        if (fd >= 0) ::close(fd);
}

std::string ByteListener::deviceUri() const {
    return "socket://127.0.0.1:" + std::to_string(port_);
}

std::vector<std::string> ByteListener::jobs() const {
    std::lock_guard lock(mutex_);
    return jobs_;
}

std::vector<std::string> ByteListener::waitForJobs(size_t count,
                                                   std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock(mutex_);
    // The predicate covers spurious wake-ups; on timeout, fewer than count jobs may come back.
    arrived_.wait_until(lock, deadline, [&] { return jobs_.size() >= count; });
    return jobs_;
}

void ByteListener::run() {
    while (true) {
        pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {listenFd_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[0].revents) return;
        if (!(fds[1].revents & POLLIN)) continue;
        int conn = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0) continue;
        std::string data;
        bool complete = readConnection(conn, data);
        ::close(conn);
        // A connection cut short by a stop request is dropped and never stored as a job.
        if (!complete) return; // told to stop
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(data));
        }
        arrived_.notify_all();
    }
}

// Reads until the sender has finished (end of file). False when the listener
// is told to stop first.
bool ByteListener::readConnection(int fd, std::string& data) {
    char buffer[65536];
    while (true) {
        pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {fd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (fds[0].revents) return false;
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero means end of file; any read error other than EINTR also ends the job with the bytes
        // read so far.
        if (n <= 0) return true; // a reset ends the job as well
        data.append(buffer, size_t(n));
    }
}

} // namespace cupstest
