/*
 * Sends datagrams to one stored destination and receives them through the reader thread or by
 * direct calls. The narrow and wide open variants lead to Open or OpenNonThread, which fail here
 * until a platform class overrides them, as do the raw send, receive and broadcast calls.
 * SetDestination must run before BaseWrite, which takes its target from the stored fields. Each
 * transfer sets its socket time-out first.
 */
#include "printerlibs/nzudpclientio.h"

#include "printerlibs/printerlibs_utils.h"

#include <stdlib.h>

namespace {

// Bounds how long a stop can wait for an idle reader: the stop flag is checked between receives,
// so up to about a second.
const unsigned kReadWaitMs = 1000;

typedef bool (NZUdpClientIO::*UdpOpenFunction)(const char *, unsigned short, const char *, unsigned short);

// Shared by both wide opens. Calling through a pointer to a virtual member still reaches the
// override in the derived class.
bool OpenWide(NZUdpClientIO *io, UdpOpenFunction open, const wchar_t *localIp, unsigned short localPort,
              const wchar_t *remoteIp, unsigned short remotePort)
{
    char *local = NZStringUtils::nzutils_wcstombs_local(localIp);
    char *remote = NZStringUtils::nzutils_wcstombs_local(remoteIp);
    bool ok = false;
    // A null result from a non-null remote address means the conversion failed, so nothing is
    // opened; a remote address that was null to begin with is passed on for the open function to
    // judge.
    if (remote || !remoteIp)
        ok = (io->*open)(local, localPort, remote, remotePort);
    free(local);
    free(remote);
    return ok;
}

} // namespace

NZUdpClientIO::NZUdpClientIO() = default;
NZUdpClientIO::~NZUdpClientIO() = default;

bool NZUdpClientIO::Open(const char *, unsigned short, const char *, unsigned short)
{
    return false;
}

bool NZUdpClientIO::OpenA(const char *localIp, unsigned short localPort, const char *remoteIp,
                          unsigned short remotePort)
{
    return Open(localIp, localPort, remoteIp, remotePort);
}

bool NZUdpClientIO::OpenW(const wchar_t *localIp, unsigned short localPort, const wchar_t *remoteIp,
                          unsigned short remotePort)
{
    return OpenWide(this, &NZUdpClientIO::Open, localIp, localPort, remoteIp, remotePort);
}

bool NZUdpClientIO::Open(const char *remoteIp)
{
    // A null local address and local port 0 ask for no particular local end.
    return Open(nullptr, 0, remoteIp, kDefaultPort);
}

bool NZUdpClientIO::OpenNonThread(const char *, unsigned short, const char *, unsigned short)
{
    return false;
}

bool NZUdpClientIO::OpenNonThreadA(const char *localIp, unsigned short localPort, const char *remoteIp,
                                   unsigned short remotePort)
{
    return OpenNonThread(localIp, localPort, remoteIp, remotePort);
}

bool NZUdpClientIO::OpenNonThreadW(const wchar_t *localIp, unsigned short localPort, const wchar_t *remoteIp,
                                   unsigned short remotePort)
{
    return OpenWide(this, &NZUdpClientIO::OpenNonThread, localIp, localPort, remoteIp, remotePort);
}

int NZUdpClientIO::socket_sendto(const unsigned char *, unsigned, unsigned, unsigned short)
{
    return NZIOResult_PortError;
}

int NZUdpClientIO::socket_recvfrom(unsigned char *, unsigned, unsigned *, unsigned short *)
{
    return NZIOResult_PortError;
}

int NZUdpClientIO::BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs)
{
    // Set on every write because the time-out belongs to the socket and would otherwise keep the
    // previous call's value.
    if (!setsockopt_sndtimeo(timeoutMs))
        return NZIOResult_PortError;
    return socket_sendto(data, length, remoteIp, remotePort);
}

int NZUdpClientIO::BaseReadCancelable(unsigned char *buffer, unsigned length, unsigned, const std::atomic<bool> &)
{
    if (!setsockopt_rcvtimeo(kReadWaitMs))
        return NZIOResult_PortError;
    // The null pointers drop the sender's address, so bytes reaching the ring do not tell who sent
    // them.
    return socket_recvfrom(buffer, length, nullptr, nullptr);
}

bool NZUdpClientIO::setsockopt_broadcast(bool)
{
    return false;
}

void NZUdpClientIO::SetDestination(uint32_t networkOrderIp, unsigned short hostOrderPort)
{
    // The address is kept in network order but the port in host order, matching what socket_sendto
    // expects. Both are plain fields without a lock, so set them before another thread may write.
    remoteIp = networkOrderIp;
    remotePort = hostOrderPort;
}
