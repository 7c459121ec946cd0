/*
 * Runs a private cupsd for one test and points libcups at it. PrivateCupsd's constructor makes a
 * temporary folder, writes the two configuration files, then forks and execs cupsd and polls until
 * its Unix socket accepts a connection; if any step fails, it stops the child and removes the
 * folder before rethrowing. Queue changes and job listings each open a fresh connection and send
 * IPP requests built with libcups, and a refusal carries log(), which is the child's output plus
 * the server's error log. ServerForThisProcess saves four environment variables, points
 * CUPS_SERVER and CUPS_SERVERROOT at the private server, and restores all four in its destructor,
 * resetting libcups' remembered server both times.
 */
#include "platform/cups_server.h"
#include "support/patience.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace cupstest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A file that cannot be opened reads as an empty string, so log() still works before the server
// has written either log.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    // A stream that failed to open also fails the flush, so both cases throw.
    if (!out.flush()) throw std::runtime_error("cannot write " + p.string());
}

fs::path makeTempFolder() {
    // A Unix socket path is short (108 bytes): stay near the root of /tmp
    // unless TMPDIR is short enough too.
    fs::path base = fs::temp_directory_path();
    // The socket path adds "/pos-cupsd-XXXXXX/run/cups.sock", 31 characters, to the base: a
    // 60-character base gives 91, under the 108-byte limit.
    if (base.string().size() > 60) base = "/tmp";
    std::string pattern = (base / "pos-cupsd-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside pattern's own buffer, so pattern then names the folder it
    // created.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder: " + std::string(std::strerror(errno)));
    return pattern;
}

std::string printerUri(const std::string& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.c_str());
    return uri;
}

struct HttpClose {
    void operator()(http_t* h) const { httpClose(h); }
};
struct IppDelete {
    void operator()(ipp_t* r) const { ippDelete(r); }
};
using Http = std::unique_ptr<http_t, HttpClose>;
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// A connection of its own to the server's socket, whatever CUPS_SERVER says.
// Its requests wait for the server's answer as long as the tests' patience
// (support/patience.h), not libcups' own limit.
Http connect(const fs::path& socket, std::chrono::milliseconds connectLimit = fakes::patience) {
    // libcups treats a host that begins with "/" as a Unix domain socket; connectLimit bounds only
    // the connection attempt.
    Http http(httpConnect2(socket.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                           int(connectLimit.count()), nullptr));
    if (http) httpSetTimeout(http.get(), double(fakes::patience.count()), nullptr, nullptr);
    return http;
}

} // namespace

bool PrivateCupsd::installed() {
    // Only the executable bit of the fixed path is checked; it does not show that the server will
    // start.
    return ::access(program, X_OK) == 0;
}

// socket_ is built from folder_, so folder_ must stay declared before socket_ in the class.
PrivateCupsd::PrivateCupsd() : folder_(makeTempFolder()), socket_(folder_ / "run" / "cups.sock") {
    try {
        writeConfiguration();
        start();
    } catch (...) {
        stop();
        throw;
    }
}

PrivateCupsd::~PrivateCupsd() {
    stop();
}

void PrivateCupsd::writeConfiguration() {
    const std::string root = folder_.string();
    for (const char* sub : {"state", "cache", "spool", "spool/tmp", "log", "client"})
        fs::create_directories(folder_ / sub);
    // The server lets anyone who reaches its socket do anything: only this
    // user may reach it.
    fs::create_directories(socket_.parent_path());
    // Replacing the permissions with owner_all gives the run folder mode 0700.
    fs::permissions(socket_.parent_path(), fs::perms::owner_all, fs::perm_options::replace);

    // cupsd refuses to run jobs as root: as root it runs filters and
    // backends as lp, who must be able to pass through this folder to the
    // spool (cupsd sets the rights of its own folders inside).
    std::string identity;
    if (::geteuid() == 0) {
        ::chmod(root.c_str(), 0711);
        identity = "User lp\nGroup lp\nSystemGroup root\n";
    } else {
        // An ordinary user's server runs its jobs as that user.
        const group* g = ::getgrgid(::getegid());
        // When the group has no entry, no SystemGroup line is written and cupsd falls back to its
        // own default.
        if (g) identity = "SystemGroup " + std::string(g->gr_name) + "\n";
    }
    std::string files = identity;
    const std::pair<const char*, const char*> places[] = {{"ServerRoot", ""},
                                                          {"StateDir", "/state"},
                                                          {"CacheDir", "/cache"},
                                                          {"RequestRoot", "/spool"},
                                                          {"TempDir", "/spool/tmp"},
                                                          {"ServerKeychain", "/state/ssl"},
                                                          {"AccessLog", "/log/access_log"},
                                                          {"ErrorLog", "/log/error_log"},
                                                          {"PageLog", "/log/page_log"},
                                                          {"Printcap", "/state/printcap"}};
    // An empty path gives "ServerRoot <folder>"; ErrorLog becomes <folder>/log/error_log, the file
    // log() reads.
    for (const auto& [directive, path] : places)
        files += std::string(directive) + " " + root + path + "\n";
    writeFile(folder_ / "cups-files.conf", files);

    // Only the socket, no network, no sharing, no browsing; whoever reaches
    // the socket may do anything, so the test can add its queues.
    writeFile(folder_ / "cupsd.conf", "Listen " + socket_.string() + "\n" + R"(LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
)");
}

void PrivateCupsd::start() {
    // Everything the child needs is made before the fork: between fork and
    // exec only async-signal-safe calls are allowed.
    std::string conf = (folder_ / "cupsd.conf").string();
    std::string files = (folder_ / "cups-files.conf").string();
    std::string out = (folder_ / "log" / "cupsd.out").string();
    // -f keeps cupsd in the foreground as this child, -c names cupsd.conf and -s cups-files.conf;
    // conf and files outlive the fork, so their buffers stay valid for execve.
    char* const argv[] = {const_cast<char*>(program),
                          const_cast<char*>("-f"),
                          const_cast<char*>("-c"),
                          conf.data(),
                          const_cast<char*>("-s"),
                          files.data(),
                          nullptr};
    // The server gets only this environment, so nothing from the test's environment reaches it.
    char* const envp[] = {const_cast<char*>("PATH=/usr/sbin:/usr/bin:/sbin:/bin"),
                          const_cast<char*>("LC_ALL=C"), nullptr};
    // O_CLOEXEC closes the originals at exec, while dup2 clears that flag on descriptors 0, 1 and
    // 2, so only those reach cupsd.
    int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int nullFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (outFd < 0 || nullFd < 0) {
        for (int fd : {outFd, nullFd})
            if (fd >= 0) ::close(fd);
        throw std::runtime_error("cannot open " + out + " or /dev/null");
    }
    // The parent's pid is taken before the fork so the child can tell whether the parent already
    // died before prctl took effect.
    pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid == 0) {
        // The server dies with the test process, however that ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died first, no death signal would ever come, so the child exits instead of
        // running on unattended.
        if (::getppid() != parent) ::_exit(127);
        ::dup2(nullFd, 0);
        ::dup2(outFd, 1);
        ::dup2(outFd, 2);
        ::execve(program, argv, envp);
        ::_exit(127);
    }
    ::close(outFd);
    ::close(nullFd);
    // The descriptors are closed before the failure check, so a failed fork leaks neither of them.
    if (pid < 0) throw std::runtime_error("cannot start cupsd: " + std::string(std::strerror(errno)));
    pid_ = pid;

    // It answers within a second; only a hang waits out the patience.
    auto deadline = std::chrono::steady_clock::now() + fakes::patience;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // waitpid returning the pid means the child has exited and been reaped; pid_ is cleared so
        // stop() sends no signal to a reaped pid.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("cupsd ended at start:\n" + log());
        }
        // The socket file can appear before cupsd accepts on it, so only a completed connection
        // counts; the temporary connection closes at once.
        if (fs::exists(socket_) && connect(socket_, 500ms)) return;
        std::this_thread::sleep_for(50ms);
    }
    throw std::runtime_error("cupsd did not answer on " + socket_.string() + ":\n" + log());
}

void PrivateCupsd::stop() {
    // The check excludes -1 and 0, so kill is never sent to a process group.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        auto deadline = std::chrono::steady_clock::now() + 10s;
        int status = 0;
        pid_t done = 0;
        // The server gets up to 10 s to end on SIGTERM, checked every 20 ms, before SIGKILL and a
        // blocking wait.
        while ((done = ::waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        if (done == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    std::error_code ec;
    // The error_code overload keeps stop() from throwing, which matters when the destructor calls
    // it.
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}

std::string PrivateCupsd::log() const {
    return readFile(folder_ / "log" / "cupsd.out") + readFile(folder_ / "log" / "error_log");
}

void PrivateCupsd::administer(int operation, const std::string& queue, const std::string& deviceUri) {
    Http http = connect(socket_);
    if (!http) throw std::runtime_error("no connection to cupsd at " + socket_.string());
    // cupsDoRequest frees the request, so request is never deleted here.
    ipp_t* request = ippNewRequest(ipp_op_t(operation));
    std::string uri = printerUri(queue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // Only adding or changing a printer carries printer attributes; the other operations need only
    // the printer-uri.
    if (operation == IPP_OP_CUPS_ADD_MODIFY_PRINTER) {
        // No ppd-name: a raw queue.
        ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, deviceUri.c_str());
        ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
        ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-shared", 0);
        ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    }
    Ipp response(cupsDoRequest(http.get(), request, "/admin/"));
    // When no response comes back, cupsLastError gives the status of the failed exchange.
    ipp_status_t status = response ? ippGetStatusCode(response.get()) : cupsLastError();
    // Statuses up to IPP_STATUS_OK_CONFLICTING are the successful ones; anything above is a
    // refusal or an error.
    if (status > IPP_STATUS_OK_CONFLICTING)
        throw std::runtime_error(std::string(ippOpString(ipp_op_t(operation))) + " on " + queue +
                                 " refused: " + cupsLastErrorString() + "\n" + log());
}

void PrivateCupsd::addRawQueue(const std::string& name, const std::string& deviceUri) {
    administer(IPP_OP_CUPS_ADD_MODIFY_PRINTER, name, deviceUri);
}

void PrivateCupsd::setDefault(const std::string& name) {
    administer(IPP_OP_CUPS_SET_DEFAULT, name);
}

void PrivateCupsd::rejectJobs(const std::string& name) {
    administer(IPP_OP_CUPS_REJECT_JOBS, name);
}

std::vector<PrivateCupsd::Job> PrivateCupsd::jobs(const std::string& queue) {
    Http http = connect(socket_);
    if (!http) throw std::runtime_error("no connection to cupsd at " + socket_.string());
    // Each call reuses the one connection opened above and throws on a missing response or an
    // error status.
    auto ask = [&](ipp_op_t op, const char* attribute, const std::string& uri) {
        ipp_t* request = ippNewRequest(op);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, attribute, nullptr, uri.c_str());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        if (op == IPP_OP_GET_JOBS)
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
        static const char* const wanted[] = {"job-id", "job-name", "job-state"};
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr,
                      wanted);
        Ipp response(cupsDoRequest(http.get(), request, "/"));
        if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING)
            throw std::runtime_error(std::string(ippOpString(op)) + " for " + uri +
                                     " refused: " + cupsLastErrorString());
        return response;
    };

    // Get-Jobs gives the ids; a finished job's name comes only from
    // Get-Job-Attributes, which reloads what the server has put aside.
    std::vector<int> ids;
    Ipp list = ask(IPP_OP_GET_JOBS, "printer-uri", printerUri(queue));
    for (ipp_attribute_t* a = ippFindAttribute(list.get(), "job-id", IPP_TAG_INTEGER); a;
         a = ippFindNextAttribute(list.get(), "job-id", IPP_TAG_INTEGER))
        ids.push_back(ippGetInteger(a, 0));
    // Sorting gives ascending ids, the order jobs() promises.
    std::sort(ids.begin(), ids.end());

    std::vector<Job> all;
    for (int id : ids) {
        Ipp attrs = ask(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", "ipp://localhost/jobs/" + std::to_string(id));
        // A missing attribute leaves the name empty and the state 0.
        Job job{id, "", 0};
        // IPP_TAG_ZERO matches job-name whatever value tag the server gave it.
        if (ipp_attribute_t* a = ippFindAttribute(attrs.get(), "job-name", IPP_TAG_ZERO))
            job.name = ippGetString(a, 0, nullptr);
        if (ipp_attribute_t* a = ippFindAttribute(attrs.get(), "job-state", IPP_TAG_ENUM))
            job.state = ippGetInteger(a, 0);
        all.push_back(job);
    }
    return all;
}

ServerForThisProcess::ServerForThisProcess(const fs::path& socket, const fs::path& clientFolder) {
    // set records whether a variable existed, so one that was unset is unset again rather than
    // restored as empty.
    for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "LPDEST", "PRINTER"}) {
        const char* v = std::getenv(name);
        // name points at a string literal, which lives as long as the program.
        saved_.push_back({name, v != nullptr, v ? v : ""});
    }
    ::setenv("CUPS_SERVER", socket.c_str(), 1);
    ::setenv("CUPS_SERVERROOT", clientFolder.c_str(), 1);
    ::unsetenv("LPDEST");
    ::unsetenv("PRINTER");
    // Forgets a server libcups may have looked up already in this thread.
    cupsSetServer(nullptr);
}

ServerForThisProcess::~ServerForThisProcess() {
    // Each of the four saved variables is set back to its value or removed, in the order they were
    // saved.
    for (const Saved& s : saved_) {
        if (s.set)
            ::setenv(s.name, s.value.c_str(), 1);
        else
            ::unsetenv(s.name);
    }
    // libcups is made to look up the server again, this time from the restored environment.
    cupsSetServer(nullptr);
}

} // namespace cupstest
