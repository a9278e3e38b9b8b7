/*
 * Keeps one IPv4 descriptor in an atomic, with -1 meaning no socket, and runs binding, options and
 * closing on it. CreateSocket must come before bind_addr and the option setters, since each loads
 * the stored descriptor and a -1 just makes the system call fail. BaseClose ends the reader thread
 * before it gives up the descriptor. Failures come back as false, or as a port error from
 * SendResult.
 */
#include "printerlibs/nzsocketio_linux.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

// Splits the time because tv_usec must stay below 1000000: 1500 ms gives 1 s and 500000 us. Zero
// gives an all-zero timeval, which the socket time-out options take as waiting without limit.
struct timeval MsToTimeval(unsigned ms)
{
    struct timeval tv;
    tv.tv_sec = static_cast<time_t>(ms / 1000);
    tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    return tv;
}

} // namespace

NZSocketIO_linux::NZSocketIO_linux() = default;
// Closing the socket is Close()'s work, not the destructor's.
NZSocketIO_linux::~NZSocketIO_linux() = default;

bool NZSocketIO_linux::ParseIPv4(const char *text, uint32_t *networkOrder)
{
    if (!text || !text[0])
        return false;
    struct in_addr addr;
    // inet_pton gives 1 only when the whole text is an address; otherwise *networkOrder stays
    // unwritten, so callers must check the result before using it.
    if (inet_pton(AF_INET, text, &addr) != 1)
        return false;
    *networkOrder = addr.s_addr;
    return true;
}

bool NZSocketIO_linux::CreateSocket(int type)
{
    int s = socket(AF_INET, type, 0);
    if (s < 0)
        return false;
    sock.store(s);
    return true;
}

bool NZSocketIO_linux::IsOpened()
{
    return sock.load() != -1;
}

void NZSocketIO_linux::BaseClose()
{
    StopReaderAndWait();
    // The exchange hands the descriptor to one caller only, so the owner and the closer thread
    // cannot both close it; a later call finds -1 and does nothing.
    int s = sock.exchange(-1);
    if (s != -1)
        close(s);
}

void NZSocketIO_linux::SleepMs(unsigned ms)
{
    struct timespec ts;
    ts.tv_sec = ms / 1000;
    ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    nanosleep(&ts, nullptr);
}

bool NZSocketIO_linux::bind_addr(const char *ip, unsigned short port)
{
    struct sockaddr_in addr;
    memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (ip && ip[0]) {
        uint32_t parsed;
        if (!ParseIPv4(ip, &parsed))
            return false;
        addr.sin_addr.s_addr = parsed;
    } else {
        addr.sin_addr.s_addr = htonl(INADDR_ANY);
    }
    return bind(sock.load(), reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr)) == 0;
}

bool NZSocketIO_linux::SetIntOption(int level, int name, int value)
{
    return setsockopt(sock.load(), level, name, &value, sizeof(value)) == 0;
}

bool NZSocketIO_linux::setsockopt_linger(bool on, unsigned seconds)
{
    struct linger l;
    l.l_onoff = on ? 1 : 0;
    l.l_linger = static_cast<int>(seconds & 0xFFFF);
    return setsockopt(sock.load(), SOL_SOCKET, SO_LINGER, &l, sizeof(l)) == 0;
}

bool NZSocketIO_linux::setsockopt_reuseaddr(bool on)
{
    return SetIntOption(SOL_SOCKET, SO_REUSEADDR, on ? 1 : 0);
}

bool NZSocketIO_linux::setsockopt_sndbuf(unsigned size)
{
    return SetIntOption(SOL_SOCKET, SO_SNDBUF, static_cast<int>(size));
}

bool NZSocketIO_linux::setsockopt_rcvbuf(unsigned size)
{
    return SetIntOption(SOL_SOCKET, SO_RCVBUF, static_cast<int>(size));
}

bool NZSocketIO_linux::setsockopt_rcvtimeo(unsigned ms)
{
    struct timeval tv = MsToTimeval(ms);
    return setsockopt(sock.load(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv)) == 0;
}

bool NZSocketIO_linux::setsockopt_sndtimeo(unsigned ms)
{
    struct timeval tv = MsToTimeval(ms);
    return setsockopt(sock.load(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv)) == 0;
}

int NZSocketIO_linux::SendResult(long r)
{
    if (r < 0) {
        // These codes mean nothing was sent but the connection still stands, so the caller gets 0
        // and may try again.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return 0;
        printf("socket send error: %d\n", errno);
        return NZIOResult_PortError;
    }
    return static_cast<int>(r);
}
