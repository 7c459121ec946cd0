#pragma once
// A private CUPS server for one test: /usr/sbin/cupsd in the foreground with
// its own configuration, spool, state and logs in a temporary folder,
// listening only on a Unix socket there. Queues are added and inspected
// with IPP requests through libcups; nothing goes through a shell or a
// command line.
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace cupstest {

class PrivateCupsd {
  public:
    static constexpr const char* program = "/usr/sbin/cupsd";
    static bool installed();

    // Starts the server and waits until it answers. Throws std::runtime_error
    // (with the server's own log) when it does not come up.
    PrivateCupsd();
    // Stops the server (and the jobs it runs) and removes the folder.
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& socketPath() const { return socket_; }

    // A raw queue (no driver: the bytes go to the device unchanged),
    // enabled and accepting jobs. Throws when the server refuses.
    void addRawQueue(const std::string& name, const std::string& deviceUri);
    void setDefault(const std::string& name);
    void rejectJobs(const std::string& name);

    struct Job {
        int id = 0;
        std::string name;
        int state = 0; // ipp_jstate_t
    };
    // Every job of the queue, finished ones included, oldest first.
    std::vector<Job> jobs(const std::string& queue);

    // The server's error log and its standard error, for failure messages.
    std::string log() const;

  private:
    void writeConfiguration();
    void start();
    void stop();
    // Sends a request for the queue; throws with the server's answer unless it succeeded.
    void administer(int operation, const std::string& queue, const std::string& deviceUri = {});

    std::filesystem::path folder_;
    std::filesystem::path socket_;
    pid_t pid_ = -1;
};

// Points libcups, and Qt through it, at a private server for the rest of the
// test: CUPS_SERVER names its socket, the client configuration (client.conf,
// lpoptions) is read from an empty folder and the printer named by LPDEST or
// PRINTER is ignored. The previous environment comes back at the end.
class ServerForThisProcess {
  public:
    ServerForThisProcess(const std::filesystem::path& socket, const std::filesystem::path& clientFolder);
    ~ServerForThisProcess();
    ServerForThisProcess(const ServerForThisProcess&) = delete;
    ServerForThisProcess& operator=(const ServerForThisProcess&) = delete;

  private:
    struct Saved {
        const char* name;
        bool set;
        std::string value;
    };
    std::vector<Saved> saved_;
};

} // namespace cupstest
