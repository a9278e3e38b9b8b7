// TCP client transport (platform-neutral part).
#ifndef NZTCPCLIENTIO_H
#define NZTCPCLIENTIO_H

#include "printerlibs/nzsocketio.h"

class NZTcpClientIO : public virtual NZSocketIO
{
public:
    static const unsigned short kDefaultPort = 9100;

    NZTcpClientIO();
    ~NZTcpClientIO() override;

    // localIp may be null or empty (no bind). The connect blocks; timeoutMs is not used.
    virtual bool Open(const char *localIp, const char *remoteIp, unsigned short port, unsigned timeoutMs);
    virtual bool OpenA(const char *localIp, const char *remoteIp, unsigned short port, unsigned timeoutMs);
    virtual bool OpenW(const wchar_t *localIp, const wchar_t *remoteIp, unsigned short port, unsigned timeoutMs);
    using NZIO::OpenA;
    using NZIO::OpenW;
    // Port 9100, no bind.
    bool Open(const char *remoteIp) override;
    virtual int socket_send(const unsigned char *data, unsigned length);
    virtual int socket_recv(unsigned char *buffer, unsigned length);
    // Send time-out = timeoutMs; 0 when it passes before anything was sent.
    int BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs) override;
    // Waits at most 100 ms; a connection closed by the peer is -1.
    int BaseReadCancelable(unsigned char *buffer, unsigned length, unsigned timeoutMs,
                           const std::atomic<bool> &cancel) override;
    virtual bool setsockopt_keepalive(bool on);
    virtual bool setsockopt_keepalivevals(bool on, unsigned idleMs, unsigned intervalMs, unsigned count);
};

#endif
