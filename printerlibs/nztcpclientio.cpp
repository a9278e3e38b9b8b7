/*
 * Turns the generic open, read and write calls into TCP socket calls that a platform class
 * overrides. The Open variants all end in the four-argument Open, which fails here, as do the
 * send, receive and keep-alive defaults. Reads and writes first set the socket's time-out, then
 * make a single transfer, so a write may send less than asked.
 */
#include "printerlibs/nztcpclientio.h"

#include "printerlibs/printerlibs_utils.h"

#include <stdlib.h>

namespace {
const unsigned kReadWaitMs = 100;
const unsigned kDefaultConnectTimeoutMs = 5000;
} // namespace

NZTcpClientIO::NZTcpClientIO() = default;
NZTcpClientIO::~NZTcpClientIO() = default;

bool NZTcpClientIO::Open(const char *, const char *, unsigned short, unsigned)
{
    return false;
}

bool NZTcpClientIO::OpenA(const char *localIp, const char *remoteIp, unsigned short port, unsigned timeoutMs)
{
    return Open(localIp, remoteIp, port, timeoutMs);
}

bool NZTcpClientIO::OpenW(const wchar_t *localIp, const wchar_t *remoteIp, unsigned short port, unsigned timeoutMs)
{
    // Both results are released here whatever Open returns, so Open must not keep the pointers.
    char *local = NZStringUtils::nzutils_wcstombs_local(localIp);
    char *remote = NZStringUtils::nzutils_wcstombs_local(remoteIp);
    bool ok = false;
    // A null local address stays "no bind"; a null remote address fails in Open.
    if (remote || !remoteIp)
        ok = Open(local, remote, port, timeoutMs);
    free(local);
    free(remote);
    return ok;
}

bool NZTcpClientIO::Open(const char *remoteIp)
{
    return Open(nullptr, remoteIp, kDefaultPort, kDefaultConnectTimeoutMs);
}

int NZTcpClientIO::socket_send(const unsigned char *, unsigned)
{
    return NZIOResult_PortError;
}

int NZTcpClientIO::socket_recv(unsigned char *, unsigned)
{
    return NZIOResult_PortError;
}

int NZTcpClientIO::BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs)
{
    if (!setsockopt_sndtimeo(timeoutMs))
        return NZIOResult_PortError;
    return socket_send(data, length);
}

int NZTcpClientIO::BaseReadCancelable(unsigned char *buffer, unsigned length, unsigned, const std::atomic<bool> &)
{
    // The caller's time-out and cancel flag are ignored: the short wait returns 0 to the reader
    // loop, which then checks its stop flag, so stopping an idle reader takes about 100 ms.
    if (!setsockopt_rcvtimeo(kReadWaitMs))
        return NZIOResult_PortError;
    return socket_recv(buffer, length);
}

bool NZTcpClientIO::setsockopt_keepalive(bool)
{
    return false;
}

bool NZTcpClientIO::setsockopt_keepalivevals(bool, unsigned, unsigned, unsigned)
{
    return false;
}
