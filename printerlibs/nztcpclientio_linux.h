// TCP client on Linux.
#ifndef NZTCPCLIENTIO_LINUX_H
#define NZTCPCLIENTIO_LINUX_H

#include "printerlibs/nzsocketio_linux.h"
#include "printerlibs/nztcpclientio.h"

class NZTcpClientIO_linux : public NZSocketIO_linux, public NZTcpClientIO
{
public:
    NZTcpClientIO_linux();
    ~NZTcpClientIO_linux() override;

    using NZTcpClientIO::Open;
    // Addresses must be dotted IPv4 text; a null or malformed remote address fails.
    bool Open(const char *localIp, const char *remoteIp, unsigned short port, unsigned timeoutMs) override;
    // Never raises SIGPIPE: a printer that dropped the connection gives -1, not a dead program.
    int socket_send(const unsigned char *data, unsigned length) override;
    int socket_recv(unsigned char *buffer, unsigned length) override;
    bool setsockopt_keepalive(bool on) override;
    bool setsockopt_keepalivevals(bool on, unsigned idleMs, unsigned intervalMs, unsigned count) override;
};

#endif
