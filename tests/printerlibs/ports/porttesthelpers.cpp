#include "porttesthelpers.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <stdio.h>

namespace porttest {

Pty::Pty()
{
    char name[256] = {0};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        master = slave = -1;
        return;
    }
    slavePath = name;
    struct termios t;
    tcgetattr(slave, &t);
    // Raw mode stops the terminal layer from echoing, translating line ends or holding input until
    // a newline, any of which would alter binary data.
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
}

Pty::~Pty()
{
    if (slave >= 0)
        close(slave);
    if (master >= 0)
        close(master);
}

// Loops because write may accept only part of the data; an interrupted write is retried.
bool Pty::SendFromDevice(const void *data, size_t length)
{
    const char *p = static_cast<const char *>(data);
    while (length > 0) {
        ssize_t r = write(master, p, length);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        length -= static_cast<size_t>(r);
    }
    return true;
}

std::string Pty::ReceiveOnDevice(size_t length)
{
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (got.size() < length && std::chrono::steady_clock::now() < deadline) {
        struct pollfd p = {master, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char buffer[4096];
        // Never reads past the requested length, so later bytes stay for the next call: for 5000,
        // at most 4096 and then the remainder.
        ssize_t r = read(master, buffer, std::min(sizeof(buffer), length - got.size()));
        if (r <= 0)
            break;
        got.append(buffer, static_cast<size_t>(r));
    }
    return got;
}

void Pty::FillTowardsDevice()
{
    // The flag stays set on this descriptor afterwards. A separate open of the slave path has its
    // own flags.
    fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);
    char block[4096];
    memset(block, 'f', sizeof(block));
    for (;;) {
        while (write(slave, block, sizeof(block)) > 0) {
        }
        if (errno != EAGAIN)
            return;
        // The kernel moves bytes on to the master's side in the background; wait until that
        // frees no more room.
        struct pollfd p = {slave, POLLOUT, 0};
        // No room for 300 ms counts as full.
        if (poll(&p, 1, 300) <= 0)
            return;
    }
}

// Closing the master hangs up the line for anyone who still has the slave open. The -1 values keep
// the destructor from closing twice.
void Pty::Unplug()
{
    CloseTestSlave();
    if (master >= 0) {
        close(master);
        master = -1;
    }
}

void Pty::CloseTestSlave()
{
    if (slave >= 0) {
        close(slave);
        slave = -1;
    }
}

TcpListener::TcpListener()
{
    listener = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    struct sockaddr_in addr;
    memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 here, so the kernel picks a free one; getsockname reads it back.
    bind(listener, reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr));
    listen(listener, 8);
    socklen_t length = sizeof(addr);
    getsockname(listener, reinterpret_cast<struct sockaddr *>(&addr), &length);
    port = ntohs(addr.sin_port);
}

TcpListener::~TcpListener()
{
    if (listener >= 0)
        close(listener);
}

// Waits up to 10 s and returns -1 if nobody connects. The caller closes the returned socket.
int TcpListener::Accept()
{
    struct pollfd p = {listener, POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0)
        return -1;
    return accept(listener, nullptr, nullptr);
}

UdpPeer::UdpPeer()
{
    sock = socket(AF_INET, SOCK_DGRAM, 0);
    struct sockaddr_in addr;
    memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(sock, reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr));
    socklen_t length = sizeof(addr);
    getsockname(sock, reinterpret_cast<struct sockaddr *>(&addr), &length);
    port = ntohs(addr.sin_port);
}

UdpPeer::~UdpPeer()
{
    if (sock >= 0)
        close(sock);
}

TempDir::TempDir()
{
    const char *base = getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/vornidex-ports-XXXXXX";
    // mkdtemp writes the final name into its argument, so it needs a writable, null-terminated
    // copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (mkdtemp(buffer.data()))
        path = buffer.data();
}

namespace {
int RemoveEntry(const char *path, const struct stat *, int, struct FTW *)
{
    return remove(path);
}
} // namespace

TempDir::~TempDir()
{
    // FTW_DEPTH visits contents before their directory, which must be empty to be removed.
    // FTW_PHYS does not follow links, so their targets survive.
    if (!path.empty())
        nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// Creates each level in turn: "a/b/c" makes a, a/b and a/b/c. Levels that already exist just make
// mkdir fail, which is ignored.
std::string TempDir::Make(const std::string &relativeDir) const
{
    std::string full = path;
    size_t at = 0;
    while (at != std::string::npos) {
        size_t next = relativeDir.find('/', at + 1);
        full = path + "/" + relativeDir.substr(0, next);
        mkdir(full.c_str(), 0755);
        at = next;
    }
    return path + "/" + relativeDir;
}

// The parent directory must already exist; the path is returned even if the file could not be
// opened.
std::string TempDir::WriteFile(const std::string &relativePath, const std::string &contents) const
{
    std::string full = path + "/" + relativePath;
    int fd = open(full.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        ssize_t ignored = write(fd, contents.data(), contents.size());
        (void)ignored;
        close(fd);
    }
    return full;
}

std::string TempDir::Symlink(const std::string &target, const std::string &relativePath) const
{
    std::string full = path + "/" + relativePath;
    int ignored = symlink(target.c_str(), full.c_str());
    (void)ignored;
    return full;
}

namespace {
// Lives outside FakeClock because the installed clock is a plain function without an object.
std::atomic<unsigned long long> fakeSeconds{1000};
unsigned long long FakeSeconds()
{
    return fakeSeconds.load();
}
} // namespace

FakeClock::FakeClock()
{
    fakeSeconds.store(1000);
    PrinterLibsUtils_SetSecondsClock(&FakeSeconds);
}

FakeClock::~FakeClock()
{
    PrinterLibsUtils_SetSecondsClock(nullptr);
}

void FakeClock::Advance(unsigned long long seconds)
{
    fakeSeconds.fetch_add(seconds);
}

unsigned long long FakeClock::Now()
{
    return fakeSeconds.load();
}

StdoutCapture::StdoutCapture()
{
    // Text buffered earlier must reach the real output before descriptor 1 is switched.
    fflush(stdout);
    char name[] = "/tmp/vornidex-stdout-XXXXXX";
    fd = mkstemp(name);
    // The unlinked file stays usable through fd and vanishes when that is closed.
    unlink(name);
    saved = dup(1);
    dup2(fd, 1);
}

StdoutCapture::~StdoutCapture()
{
    Finish();
}

// Only the first call returns the text; later ones, including the destructor's, find saved at -1
// and return an empty string.
std::string StdoutCapture::Finish()
{
    if (saved < 0)
        return std::string();
    // Flushes while descriptor 1 is still the file, or buffered text would escape to the real
    // output.
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    saved = -1;
    std::string text;
    lseek(fd, 0, SEEK_SET);
    char buffer[1024];
    ssize_t r;
    while ((r = read(fd, buffer, sizeof(buffer))) > 0)
        text.append(buffer, static_cast<size_t>(r));
    close(fd);
    fd = -1;
    return text;
}

bool WaitUntil(const std::function<bool()> &condition, int timeoutSeconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // The condition is tested before the deadline, so it runs at least once even with a zero
    // timeout.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string Bytes(std::initializer_list<unsigned char> bytes)
{
    // The length comes from the list, so zero bytes are kept: {0x1B, 0x00} gives two characters.
    return std::string(bytes.begin(), bytes.end());
}

} // namespace porttest
