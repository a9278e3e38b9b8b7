// UDP on Linux.
#ifndef NZUDPCLIENTIO_LINUX_H
#define NZUDPCLIENTIO_LINUX_H

#include "printerlibs/nzsocketio_linux.h"
#include "printerlibs/nzudpclientio.h"

class NZUdpClientIO_linux : public NZSocketIO_linux, public NZUdpClientIO
{
public:
    NZUdpClientIO_linux();
    ~NZUdpClientIO_linux() override;

    using NZUdpClientIO::Open;
    // Addresses must be dotted IPv4 text; a null or malformed remote address fails the open
    // (no datagram goes to 255.255.255.255 by a typo). A local port without a local address
    // binds to any local address.
    bool Open(const char *localIp, unsigned short localPort, const char *remoteIp, unsigned short remotePort) override;
    bool OpenNonThread(const char *localIp, unsigned short localPort, const char *remoteIp,
                       unsigned short remotePort) override;
    int socket_sendto(const unsigned char *data, unsigned length, unsigned ip, unsigned short port) override;
    int socket_recvfrom(unsigned char *buffer, unsigned length, unsigned *ip, unsigned short *port) override;
    bool setsockopt_broadcast(bool on) override;
};

#endif
