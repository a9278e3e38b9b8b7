// Finds network printers by a UDP broadcast query.
#ifndef NZNETPRINTERENUMERATOR_H
#define NZNETPRINTERENUMERATOR_H

#include "printerlibs/nzenumerator.h"
#include "printerlibs/printerlibs.h"

class NZHostIPEnumerator;
class NZUdpClientIO;

class NZNetPrinterEnumerator : public NZEnumerator
{
public:
    static const unsigned short kDiscoveryPort = 3289;
    static const unsigned kQueryLength = 14;
    static const unsigned kReplyLength = 184;

    // Neither object is owned.
    NZNetPrinterEnumerator(NZHostIPEnumerator *hostEnumerator, NZUdpClientIO *udp);
    ~NZNetPrinterEnumerator() override;

    // Queries remoteIp:remotePort from localIp:localPort, re-sending each second without
    // answers, until the whole-second budget of timeoutMs is spent or *cancel becomes non-zero
    // (a null cancel is never cancelled). Every accepted reply is reported, repeats included.
    void DiscoverIpNameA(const char *localIp, unsigned short localPort, const char *remoteIp, unsigned short remotePort,
                         unsigned timeoutMs, int *cancel, NetPrinterCallback callback, const void *user);
    void DiscoverIpNameW(const wchar_t *localIp, unsigned short localPort, const wchar_t *remoteIp,
                         unsigned short remotePort, unsigned timeoutMs, int *cancel, NetPrinterCallbackW callback,
                         const void *user);

    NZHostIPEnumerator *HostEnumerator() const { return hostEnumerator; }

private:
    typedef void (*ReplyFunction)(void *context, const char *mac, const char *ip, const char *name);
    void Discover(const char *localIp, unsigned short localPort, const char *remoteIp, unsigned short remotePort,
                  unsigned timeoutMs, int *cancel, ReplyFunction reply, void *context);

    NZHostIPEnumerator *hostEnumerator;
    NZUdpClientIO *udp;
};

#endif
