/*
 * Routes the narrow, wide and default-service ways of opening by address to OpenAddressUuid, which
 * refuses here, and hands this object to a server socket for incoming links. The wide variants
 * convert strings around the narrow calls.
 */
#include "printerlibs/nzbtsppbaseio.h"

#include "printerlibs/nzbtsppserversocket.h"
#include "printerlibs/printerlibs_utils.h"

#include <stdlib.h>

NZBtSppBaseIO::NZBtSppBaseIO() = default;
NZBtSppBaseIO::~NZBtSppBaseIO() = default;

bool NZBtSppBaseIO::OpenAddressUuid(const char *, const char *)
{
    return false;
}

bool NZBtSppBaseIO::OpenAddressUuidA(const char *address, const char *uuid)
{
    return OpenAddressUuid(address, uuid);
}

bool NZBtSppBaseIO::OpenAddressUuidW(const wchar_t *address, const wchar_t *uuid)
{
    char *localAddress = NZStringUtils::nzutils_wcstombs_local(address);
    char *localUuid = NZStringUtils::nzutils_wcstombs_local(uuid);
    // The null tests keep a failed conversion away from the open; free accepts null, so both
    // outcomes share the cleanup.
    bool ok = localAddress && localUuid && OpenAddressUuid(localAddress, localUuid);
    free(localAddress);
    free(localUuid);
    return ok;
}

bool NZBtSppBaseIO::Open(const char *address)
{
    return OpenAddressUuid(address, NZBtSppServerSocket::kSerialPortUuid);
}

bool NZBtSppBaseIO::OpenWithListen(NZBtSppServerSocket *server, unsigned timeoutMs, char *peerAddress)
{
    if (!server || !server->OpenListenServerSocket(NZBtSppServerSocket::kSerialPortUuid))
        return false;
    bool ok = server->Listen(timeoutMs, this, peerAddress);
    // The listening socket is closed whether or not Listen succeeded, so it lasts for one call.
    server->CloseListenServerSocket();
    return ok;
}

bool NZBtSppBaseIO::OpenWithListenA(NZBtSppServerSocket *server, unsigned timeoutMs, char *peerAddress)
{
    return OpenWithListen(server, timeoutMs, peerAddress);
}

bool NZBtSppBaseIO::OpenWithListenW(NZBtSppServerSocket *server, unsigned timeoutMs, wchar_t *peerAddress)
{
    char narrow[kPeerAddressChars] = {0};
    bool ok = OpenWithListen(server, timeoutMs, narrow);
    if (peerAddress) {
        // Copies the whole array, zeros included, so peerAddress must have room for
        // kPeerAddressChars elements.
        for (unsigned i = 0; i < kPeerAddressChars; ++i)
            peerAddress[i] = static_cast<wchar_t>(static_cast<unsigned char>(narrow[i]));
    }
    return ok;
}
