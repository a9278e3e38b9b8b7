/*
 * Connects to an IPv4 peer and hands the connected socket to the inherited reader thread. Open
 * goes through parsing, socket creation, optional bind, connect and thread start, and a failure
 * after the socket exists closes it again. From then on the reader calls socket_recv while writers
 * call socket_send on the same descriptor. Both report 0 for nothing moved yet and a port error
 * for a lost connection.
 */
#include "printerlibs/nztcpclientio_linux.h"

#include <errno.h>
#include <limits.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>

NZTcpClientIO_linux::NZTcpClientIO_linux() = default;
NZTcpClientIO_linux::~NZTcpClientIO_linux() = default;

bool NZTcpClientIO_linux::Open(const char *localIp, const char *remoteIp, unsigned short port, unsigned)
{
    uint32_t remote;
    // Parsed before the socket is created, so a bad remote address leaves nothing to close.
    if (!ParseIPv4(remoteIp, &remote))
        return false;
    if (!CreateSocket(SOCK_STREAM))
        return false;
    // Local port 0 lets the kernel pick a free port; only the local address is fixed.
    if (localIp && localIp[0] && !bind_addr(localIp, 0)) {
        Close();
        return false;
    }
    struct sockaddr_in addr;
    memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = remote;
    int rc;
    do {
        rc = connect(Socket(), reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        Close();
        return false;
    }
    SetReadPacketSize(1024);
    // Started last because the reader receives at once, and an error on an unconnected socket
    // would make it start a close.
    if (!StartReadThread()) {
        Close();
        return false;
    }
    return true;
}

int NZTcpClientIO_linux::socket_send(const unsigned char *data, unsigned length)
{
    // The count sent is returned as an int, so a longer request is cut and the caller sees a
    // partial send.
    if (length > static_cast<unsigned>(INT_MAX))
        length = INT_MAX;
    return SendResult(send(Socket(), data, length, MSG_NOSIGNAL));
}

int NZTcpClientIO_linux::socket_recv(unsigned char *buffer, unsigned length)
{
    ssize_t r = recv(Socket(), buffer, length, 0);
    // An orderly close by the peer must not be passed on as 0: the reader takes 0 as an idle wait
    // and would keep polling a dead connection.
    if (r == 0) {
        printf("socket recv 0. connection closed. we return -1.\r");
        fflush(stdout);
        return NZIOResult_PortError;
    }
    if (r > 0)
        return static_cast<int>(r);
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return 0;
    printf("socket recv error: %d\n", errno);
    return NZIOResult_PortError;
}

bool NZTcpClientIO_linux::setsockopt_keepalive(bool on)
{
    return SetIntOption(SOL_SOCKET, SO_KEEPALIVE, on ? 1 : 0);
}

bool NZTcpClientIO_linux::setsockopt_keepalivevals(bool on, unsigned idleMs, unsigned intervalMs, unsigned count)
{
    // The kernel takes whole seconds, so 7500 ms becomes 7. The chain stops at the first refused
    // option, and those already set stay set.
    return SetIntOption(SOL_SOCKET, SO_KEEPALIVE, on ? 1 : 0)
           && SetIntOption(IPPROTO_TCP, TCP_KEEPIDLE, static_cast<int>(idleMs / 1000))
           && SetIntOption(IPPROTO_TCP, TCP_KEEPINTVL, static_cast<int>(intervalMs / 1000))
           && SetIntOption(IPPROTO_TCP, TCP_KEEPCNT, static_cast<int>(count));
}
