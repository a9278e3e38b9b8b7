/*
 * Carries bytes between the hosts and their EmuConnection objects, which all share one printer and
 * one faults object. After `start`, each turn of `run` looks for a host on the pseudo-terminal,
 * hands out a due status report, flushes the connections and then sleeps in poll until there is
 * input, room to write or something due. One clock value per turn serves reports, flushes and
 * timeout, so they agree on what is due. `ptyConnected` decides whether the pseudo-terminal takes
 * part in a turn; a null `pty` means it is gone, while TCP clients are still served.
 */
#include "emuserver.h"

#include "emuclock.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

// While no host holds the pseudo-terminal open, its master reports a hang-up on every poll;
// it is then looked at this often instead of being polled.
constexpr int kHangupProbeMs = 20;
constexpr size_t kReadChunk = 4096;

} // namespace

EmuServer::EmuServer(const EmuOptions &options, EmuLog &log, EmuPrinter &printer, EmuFaults &faults)
    : options(options),
      log(log),
      printer(printer),
      faults(faults)
{
}

EmuServer::~EmuServer()
{
    if (listener >= 0)
        ::close(listener);
}

// Must succeed before `run`, which polls the listener opened here. On failure `error` holds the
// reason. Until an EmuConnection takes over the master, each failing path closes it by hand; a
// listener that was already opened is left to the destructor.
bool EmuServer::start(std::string &error)
{
    int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        if (master >= 0)
            ::close(master);
        return false;
    }
    const char *name = ::ptsname(master);
    ptyPath = name ? name : "";
    // Raw mode is set on the slave side, where the line discipline works; the settings stay
    // with the pseudo-terminal while the master is open, whoever opens the slave later.
    int slave = ptyPath.empty() ? -1 : ::open(ptyPath.c_str(), O_RDWR | O_NOCTTY);
    termios mode{};
    if (slave < 0 || ::tcgetattr(slave, &mode) != 0) {
        error = "cannot open the pseudo-terminal's slave side " + ptyPath;
        if (slave >= 0)
            ::close(slave);
        ::close(master);
        return false;
    }
    ::cfmakeraw(&mode);
    // Without raw mode the line discipline would echo input, wait for whole lines and translate
    // line ends, which would alter binary packets.
    bool raw = ::tcsetattr(slave, TCSANOW, &mode) == 0;
    ::close(slave);
    if (!raw) {
        error = "cannot set raw mode on " + ptyPath;
        ::close(master);
        return false;
    }
    pty.reset(new EmuConnection("pty", master, false, printer, faults, log));

    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int yes = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(options.tcpPort));
    socklen_t length = sizeof address;
    if (listener < 0 || ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0
        || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(listener, 4) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        error =
            std::string("cannot listen on 127.0.0.1:") + std::to_string(options.tcpPort) + ": " + std::strerror(errno);
        return false;
    }
    // With a requested port of 0 the system picks a free one, so the real number is read back from
    // the socket.
    port = ntohs(address.sin_port);
    log.event("-", "pseudo-terminal " + ptyPath + ", tcp 127.0.0.1:" + std::to_string(port));
    nextReportUs = EmuClock_MonotonicMicros() + static_cast<long long>(options.reportIntervalMs) * 1000;
    return true;
}

// Works on the slave side because bytes written to the master wait there as the slave's input;
// TCIFLUSH drops what was received but not yet read.
void EmuServer::flushSlaveInput()
{
    // Bytes queued for a host that closed the port must not reach the next one that opens it.
    int slave = ::open(ptyPath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave >= 0) {
        ::tcflush(slave, TCIFLUSH);
        ::close(slave);
    }
}

void EmuServer::probePty()
{
    if (!pty)
        return;
    pollfd probe{pty->fd(), POLLIN, 0};
    if (::poll(&probe, 1, 0) < 0)
        return;
    bool hungUp = (probe.revents & POLLHUP) != 0;
    // The absence of a hang-up is the only sign that a host has opened the slave; there is no
    // event for it, so `run` probes at the start of each turn.
    if (!hungUp && !ptyConnected) {
        ptyConnected = true;
        pty->discard();
        log.event(pty->connectionName(), "host opened the port");
    }
    // What a host wrote just before it closed the port is still read and logged.
    if (probe.revents & POLLIN)
        readPty();
    // `readPty` may have dropped the pseudo-terminal just above. It cleared `ptyConnected` as
    // well, so this test also keeps a null `pty` from being used.
    if (hungUp && ptyConnected) {
        ptyConnected = false;
        pty->discard();
        flushSlaveInput();
        log.event(pty->connectionName(), "host closed the port");
    }
}

void EmuServer::readPty()
{
    char buffer[kReadChunk];
    for (;;) {
        size_t want = sizeof buffer;
        // Stops exactly at the limit: with 5000, a first read of 4096 bytes leaves at most 904 for
        // the next. `want` cannot become 0 here, since reaching the limit drops the
        // pseudo-terminal and ends the reading.
        if (options.hangUpAfter > 0)
            want = std::min(want, static_cast<size_t>(options.hangUpAfter - ptyBytesRead));
        ssize_t n = ::read(pty->fd(), buffer, want);
        if (n > 0) {
            ptyBytesRead += n;
            pty->received(std::string(buffer, static_cast<size_t>(n)));
            if (options.hangUpAfter > 0 && ptyBytesRead >= options.hangUpAfter) {
                log.event(pty->connectionName(),
                          "hang-up-after: " + std::to_string(ptyBytesRead) + " bytes received, hanging up");
                dropPty();
                return;
            }
            continue;
        }
        // EIO: the host closed the slave side; the next probe sees the hang-up.
        return;
    }
}

void EmuServer::dropPty()
{
    // Logged first, because the name comes from the connection that the next step destroys.
    log.event(pty->connectionName(), "pseudo-terminal " + ptyPath + " closed for good");
    pty.reset();
    ptyConnected = false;
}

void EmuServer::acceptClient()
{
    for (;;) {
        int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        // The counter only grows, so a name in the log is not reused after its client has left.
        std::string name = "tcp" + std::to_string(++clientsSeen);
        log.event(name, "client connected");
        clients.emplace_back(new EmuConnection(name, fd, true, printer, faults, log));
    }
}

bool EmuServer::readClient(EmuConnection &client)
{
    char buffer[kReadChunk];
    for (;;) {
        ssize_t n = ::recv(client.fd(), buffer, sizeof buffer, 0);
        if (n > 0) {
            client.received(std::string(buffer, static_cast<size_t>(n)));
            continue;
        }
        // A result of 0 means the peer has finished sending and does not set errno, hence the test
        // for a negative result first. After EINTR the unread data makes the next poll report the
        // socket again.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return true;
        log.event(client.connectionName(), "client disconnected");
        return false;
    }
}

void EmuServer::sendPeriodicReports(long long nowUs)
{
    if (options.reportIntervalMs <= 0 || nowUs < nextReportUs)
        return;
    EmuReport report = EmuOptions_StatusReport(options);
    if (pty && ptyConnected)
        pty->sendReport(report);
    for (auto &client : clients)
        client->sendReport(report);
    long long interval = static_cast<long long>(options.reportIntervalMs) * 1000;
    // Counts from the due time, not from now, so small delays do not add up: due at 5.0 s and sent
    // at 5.2 s with a 1 s interval, the next is due at 6.0 s. If that has passed too, say at 6.3
    // s, the schedule restarts at 7.3 s and missed reports are skipped instead of sent in a burst.
    nextReportUs += interval;
    if (nextReportUs <= nowUs)
        nextReportUs = nowUs + interval;
}

int EmuServer::pollTimeoutMs(long long nowUs) const
{
    long long wait = -1;
    auto consider = [&](long long dueUs) {
        if (dueUs <= nowUs)
            return; // already due: the write waits for POLLOUT
        // Rounds up: 1500 microseconds become 2 ms. Rounding down would wake the loop too early
        // and, for the last fraction of a millisecond, make it spin with a timeout of 0.
        long long ms = (dueUs - nowUs + 999) / 1000;
        if (wait < 0 || ms < wait)
            wait = ms;
    };
    if (pty && ptyConnected && pty->nextDueUs() >= 0)
        consider(pty->nextDueUs());
    for (const auto &client : clients) {
        if (client->nextDueUs() >= 0)
            consider(client->nextDueUs());
    }
    if (options.reportIntervalMs > 0)
        consider(nextReportUs);
    if (pty && !ptyConnected && (wait < 0 || wait > kHangupProbeMs))
        wait = kHangupProbeMs;
    // The cap also bounds how long a stop signal can go unnoticed if it arrives after the loop has
    // tested `stop` but before poll sleeps.
    if (wait < 0 || wait > 1000)
        wait = 1000;
    return static_cast<int>(wait);
}

void EmuServer::run(const volatile std::sig_atomic_t &stop)
{
    while (!stop) {
        probePty();
        long long now = EmuClock_MonotonicMicros();
        sendPeriodicReports(now);
        if (pty && ptyConnected && !pty->flush(now))
            dropPty();
        for (size_t i = 0; i < clients.size();) {
            if (clients[i]->flush(now))
                ++i;
            else
                clients.erase(clients.begin() + static_cast<long>(i));
        }

        std::vector<pollfd> fds;
        fds.push_back(pollfd{listener, POLLIN, 0});
        // Remembered for the whole turn, because it decides whether index 1 of `fds` is the
        // pseudo-terminal or the first client.
        bool pollPty = pty && ptyConnected;
        if (pollPty)
            fds.push_back(pollfd{pty->fd(), static_cast<short>(POLLIN | (pty->wantsWrite(now) ? POLLOUT : 0)), 0});
        size_t firstClient = fds.size();
        // POLLOUT is asked for only when a write is wanted; an idle socket is nearly always
        // writable and would end every poll at once.
        for (const auto &client : clients)
            fds.push_back(
                pollfd{client->fd(), static_cast<short>(POLLIN | (client->wantsWrite(now) ? POLLOUT : 0)), 0});
        int ready = ::poll(fds.data(), fds.size(), pollTimeoutMs(now));
        // Covers a timeout and a poll interrupted by a signal; both go back to the test of `stop`.
        if (ready <= 0)
            continue;

        if (fds[0].revents & POLLIN)
            acceptClient();
        if (pollPty && (fds[1].revents & POLLIN))
            readPty();
        // Clients accepted above are not in `fds`; they are polled from the next turn on.
        std::vector<EmuConnection *> gone;
        // `fds` and `clients` stay in step because accepting only appends. Erasing has to wait
        // until after this loop, or the later indices would point at the wrong clients.
        for (size_t i = firstClient; i < fds.size(); ++i) {
            EmuConnection *client = clients[i - firstClient].get();
            // Hang-ups and errors are read as well, so that recv reports the end and the client is
            // removed; ignored, they would wake poll again and again.
            if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) && !readClient(*client))
                gone.push_back(client);
        }
        clients.erase(std::remove_if(clients.begin(), clients.end(),
                                     [&](const std::unique_ptr<EmuConnection> &c) {
                                         return std::find(gone.begin(), gone.end(), c.get()) != gone.end();
                                     }),
                      clients.end());
    }
    log.event("-", "stopped");
}
