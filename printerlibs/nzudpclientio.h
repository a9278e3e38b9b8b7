// UDP transport (platform-neutral part): datagrams to one stored destination.
#ifndef NZUDPCLIENTIO_H
#define NZUDPCLIENTIO_H

#include "printerlibs/nzsocketio.h"

#include <stdint.h>

class NZUdpClientIO : public virtual NZSocketIO
{
public:
    static const unsigned short kDefaultPort = 5100;

    NZUdpClientIO();
    ~NZUdpClientIO() override;

    // With a reader thread, SO_REUSEADDR and SO_BROADCAST.
    virtual bool Open(const char *localIp, unsigned short localPort, const char *remoteIp, unsigned short remotePort);
    virtual bool OpenA(const char *localIp, unsigned short localPort, const char *remoteIp, unsigned short remotePort);
    virtual bool OpenW(const wchar_t *localIp, unsigned short localPort, const wchar_t *remoteIp,
                       unsigned short remotePort);
    using NZIO::OpenA;
    using NZIO::OpenW;
    // Port 5100, no bind.
    bool Open(const char *remoteIp) override;
    // Socket, bind and destination only: no options and no reader thread.
    virtual bool OpenNonThread(const char *localIp, unsigned short localPort, const char *remoteIp,
                               unsigned short remotePort);
    virtual bool OpenNonThreadA(const char *localIp, unsigned short localPort, const char *remoteIp,
                                unsigned short remotePort);
    virtual bool OpenNonThreadW(const wchar_t *localIp, unsigned short localPort, const wchar_t *remoteIp,
                                unsigned short remotePort);
    // ip in network order, port in host order.
    virtual int socket_sendto(const unsigned char *data, unsigned length, unsigned ip, unsigned short port);
    // ip and port (both as received, network order) are stored when the pointers are given.
    virtual int socket_recvfrom(unsigned char *buffer, unsigned length, unsigned *ip, unsigned short *port);
    int BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs) override;
    // Waits at most 1000 ms for one datagram; an empty datagram reads as 0.
    int BaseReadCancelable(unsigned char *buffer, unsigned length, unsigned timeoutMs,
                           const std::atomic<bool> &cancel) override;
    virtual bool setsockopt_broadcast(bool on);

protected:
    void SetDestination(uint32_t networkOrderIp, unsigned short hostOrderPort);

private:
    uint32_t remoteIp = 0;
    unsigned short remotePort = 0;
};

#endif
