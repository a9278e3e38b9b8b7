// Stand-ins for printer hardware: pseudo-terminals, loopback sockets, a temporary folder for a
// fake /dev and /sys tree, and a hand-driven seconds clock.
#ifndef PORTTESTHELPERS_H
#define PORTTESTHELPERS_H

#include "printerlibs/printerlibs_utils.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace porttest {

// A pseudo-terminal pair. The slave is raw (no line discipline on the bytes) and stays open in
// the test so that its settings persist; the library opens it again by path.
class Pty
{
public:
    Pty();
    ~Pty();
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    bool Ok() const { return master >= 0 && slave >= 0; }
    const std::string &SlavePath() const { return slavePath; }
    int Master() const { return master; }
    int Slave() const { return slave; }
    // Writes everything to the master (the "device" sends).
    bool SendFromDevice(const void *data, size_t length);
    // Reads from the master until length bytes arrived or about 10 s passed.
    std::string ReceiveOnDevice(size_t length);
    // Fills the line towards the device until no more room appears (the device never reads), so
    // that the slave stays unwritable.
    void FillTowardsDevice();
    // Closing the master is what the slave side sees as an unplug.
    void Unplug();
    void CloseTestSlave();

private:
    int master = -1;
    int slave = -1;
    std::string slavePath;
};

// A TCP listener on 127.0.0.1 with an ephemeral port.
class TcpListener
{
public:
    TcpListener();
    ~TcpListener();
    TcpListener(const TcpListener &) = delete;
    TcpListener &operator=(const TcpListener &) = delete;

    unsigned short Port() const { return port; }
    // Accepts one connection (waits at most about 10 s); returns the socket or -1.
    int Accept();

private:
    int listener = -1;
    unsigned short port = 0;
};

// A UDP socket on 127.0.0.1 with an ephemeral port.
class UdpPeer
{
public:
    UdpPeer();
    ~UdpPeer();
    UdpPeer(const UdpPeer &) = delete;
    UdpPeer &operator=(const UdpPeer &) = delete;

    int Socket() const { return sock; }
    unsigned short Port() const { return port; }

private:
    int sock = -1;
    unsigned short port = 0;
};

// A folder under $TMPDIR, removed with everything in it.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::string &Path() const { return path; }
    std::string Make(const std::string &relativeDir) const;
    std::string WriteFile(const std::string &relativePath, const std::string &contents) const;
    std::string Symlink(const std::string &target, const std::string &relativePath) const;

private:
    std::string path;
};

// Installs the folder as the root of /dev and /sys scans for the lifetime of the object.
class SystemRootScope
{
public:
    explicit SystemRootScope(const std::string &root) { PrinterLibsUtils_SetSystemPathRoot(root.c_str()); }
    ~SystemRootScope() { PrinterLibsUtils_SetSystemPathRoot(nullptr); }
};

// A seconds clock that moves only when told; installed for the lifetime of the object.
class FakeClock
{
public:
    FakeClock();
    ~FakeClock();
    static void Advance(unsigned long long seconds);
    static unsigned long long Now();
};

// Redirects standard output into a file until Finish(), which returns what was printed.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;
    std::string Finish();

private:
    int fd = -1;
    int saved = -1;
};

// Polls the condition until it holds or about timeoutSeconds passed. Only a guard against a
// hang: no test asserts on how long anything took.
bool WaitUntil(const std::function<bool()> &condition, int timeoutSeconds = 10);

std::string Bytes(std::initializer_list<unsigned char> bytes);

} // namespace porttest

#endif
