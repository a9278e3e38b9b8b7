// Listening Bluetooth serial-port-profile socket (platform-neutral part).
#ifndef NZBTSPPSERVERSOCKET_H
#define NZBTSPPSERVERSOCKET_H

#include <wchar.h>

// A forward declaration is enough, since Listen only takes a pointer.
class NZBtSppBaseIO;

class NZBtSppServerSocket
{
public:
    // The array's length is set by its definition in the .cpp, so sizeof cannot be used on it
    // where only this declaration is seen.
    static const char kSerialPortUuid[];

    NZBtSppServerSocket();
    virtual ~NZBtSppServerSocket();
    NZBtSppServerSocket(const NZBtSppServerSocket &) = delete;
    NZBtSppServerSocket &operator=(const NZBtSppServerSocket &) = delete;

    virtual bool OpenListenServerSocket(const char *uuid);
    virtual bool OpenListenServerSocketA(const char *uuid);
    virtual bool OpenListenServerSocketW(const wchar_t *uuid);
    // With the serial-port profile's UUID.
    virtual bool OpenListenServerSocket();
    virtual void CloseListenServerSocket();
    // The base version returns false and leaves io and peerAddress untouched.
    virtual bool Listen(unsigned timeoutMs, NZBtSppBaseIO *io, char *peerAddress);
};

#endif
