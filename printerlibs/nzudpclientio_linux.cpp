/*
 * Carries datagrams between a UDP socket and one remote address. Opening runs in two stages:
 * OpenNonThread parses the remote address, creates the socket, binds it if asked and records the
 * destination, and Open adds the socket options and the read thread. The send and receive methods
 * work on that same socket, and take or give the peer address with each datagram.
 */
#include "printerlibs/nzudpclientio_linux.h"

#include <errno.h>
#include <netinet/in.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>

NZUdpClientIO_linux::NZUdpClientIO_linux() = default;
NZUdpClientIO_linux::~NZUdpClientIO_linux() = default;

bool NZUdpClientIO_linux::OpenNonThread(const char *localIp, unsigned short localPort, const char *remoteIp,
                                        unsigned short remotePort)
{
    // Parsed before the socket exists, so a bad address leaves nothing to close.
    uint32_t remote;
    if (!ParseIPv4(remoteIp, &remote))
        return false;
    if (!CreateSocket(SOCK_DGRAM))
        return false;
    // Either part of the local address is enough to bind. With neither, the kernel picks a local
    // port at the first send.
    if (((localIp && localIp[0]) || localPort != 0) && !bind_addr(localIp, localPort)) {
        Close();
        return false;
    }
    SetDestination(remote, remotePort);
    return true;
}

bool NZUdpClientIO_linux::Open(const char *localIp, unsigned short localPort, const char *remoteIp,
                               unsigned short remotePort)
{
    if (!OpenNonThread(localIp, localPort, remoteIp, remotePort))
        return false;
    setsockopt_reuseaddr(true);
    setsockopt_broadcast(true);
    SetReadPacketSize(1024);
    if (!StartReadThread()) {
        Close();
        return false;
    }
    return true;
}

int NZUdpClientIO_linux::socket_sendto(const unsigned char *data, unsigned length, unsigned ip, unsigned short port)
{
    struct sockaddr_in addr;
    memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    // The address is stored as it comes, already in network byte order; only the port is converted
    // from host order.
    addr.sin_addr.s_addr = ip;
    ssize_t r = sendto(Socket(), data, length, MSG_NOSIGNAL, reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr));
    return SendResult(r);
}

int NZUdpClientIO_linux::socket_recvfrom(unsigned char *buffer, unsigned length, unsigned *ip, unsigned short *port)
{
    struct sockaddr_in from;
    socklen_t fromLength = sizeof(from);
    memset(&from, 0, sizeof(from));
    ssize_t r = recvfrom(Socket(), buffer, length, 0, reinterpret_cast<struct sockaddr *>(&from), &fromLength);
    if (r < 0) {
        // No data yet and an interrupted call both return 0, as an empty datagram does, so a
        // caller must not take 0 for a closed socket.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return 0;
        printf("socket recv error: %d\n", errno);
        return static_cast<int>(r);
    }
    if (ip)
        *ip = from.sin_addr.s_addr;
    if (port)
        *port = from.sin_port;
    return static_cast<int>(r);
}

bool NZUdpClientIO_linux::setsockopt_broadcast(bool on)
{
    return SetIntOption(SOL_SOCKET, SO_BROADCAST, on ? 1 : 0);
}
