// Bluetooth serial-port-profile transport (platform-neutral part).
#ifndef NZBTSPPBASEIO_H
#define NZBTSPPBASEIO_H

#include "printerlibs/nzthreadio.h"

class NZBtSppServerSocket;

class NZBtSppBaseIO : public virtual NZThreadIO
{
public:
    // Length of a Bluetooth address text ("XX:XX:XX:XX:XX:XX" and its terminator).
    static const unsigned kPeerAddressChars = 18;

    NZBtSppBaseIO();
    ~NZBtSppBaseIO() override;

    virtual bool OpenAddressUuid(const char *address, const char *uuid);
    virtual bool OpenAddressUuidA(const char *address, const char *uuid);
    virtual bool OpenAddressUuidW(const wchar_t *address, const wchar_t *uuid);
    using NZIO::OpenA;
    using NZIO::OpenW;
    // With the serial-port profile's UUID.
    bool Open(const char *address) override;
    // Listens on the server for one peer; peerAddress receives its address (18 characters).
    virtual bool OpenWithListen(NZBtSppServerSocket *server, unsigned timeoutMs, char *peerAddress);
    virtual bool OpenWithListenA(NZBtSppServerSocket *server, unsigned timeoutMs, char *peerAddress);
    virtual bool OpenWithListenW(NZBtSppServerSocket *server, unsigned timeoutMs, wchar_t *peerAddress);
};

#endif
