#pragma once
// A stand-in for a network receipt printer: a TCP listener on 127.0.0.1 (an
// ephemeral port) that takes connections one after the other, as a printer on
// port 9100 does, and keeps every byte that arrives on each of them.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cupstest {

class ByteListener {
  public:
    // Throws std::runtime_error when no socket can be bound.
    ByteListener();
    ~ByteListener(); // stops the listener and closes every socket
    ByteListener(const ByteListener&) = delete;
    ByteListener& operator=(const ByteListener&) = delete;

    int port() const { return port_; }
    // "socket://127.0.0.1:PORT", the device of a queue that prints here.
    std::string deviceUri() const;

    // The bytes of each connection the sender has closed, in arrival order.
    std::vector<std::string> jobs() const;
    // Waits until `count` connections have been closed or the deadline
    // passed; returns the jobs received by then.
    std::vector<std::string> waitForJobs(size_t count, std::chrono::steady_clock::time_point deadline) const;

  private:
    void open();
    void run();
    bool readConnection(int fd, std::string& data);

    int listenFd_ = -1;
    int wakeRead_ = -1, wakeWrite_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<std::string> jobs_;
    std::thread thread_;
};

} // namespace cupstest
