/*
 * Gives the platform-neutral listening socket, whose operations fail until a platform class
 * overrides them. The no-argument, A and W forms all lead to the virtual
 * OpenListenServerSocket(const char *), so overriding that one method serves them all.
 */
#include "printerlibs/nzbtsppserversocket.h"

#include "printerlibs/printerlibs_utils.h"

#include <stdlib.h>

const char NZBtSppServerSocket::kSerialPortUuid[] = "00001101-0000-1000-8000-00805F9B34FB";

NZBtSppServerSocket::NZBtSppServerSocket() = default;
NZBtSppServerSocket::~NZBtSppServerSocket() = default;

bool NZBtSppServerSocket::OpenListenServerSocket(const char *)
{
    return false;
}

bool NZBtSppServerSocket::OpenListenServerSocketA(const char *uuid)
{
    return OpenListenServerSocket(uuid);
}

bool NZBtSppServerSocket::OpenListenServerSocketW(const wchar_t *uuid)
{
    // The converted copy belongs to this method and is freed whether or not the open succeeds.
    char *local = NZStringUtils::nzutils_wcstombs_local(uuid);
    if (!local)
        return false;
    bool ok = OpenListenServerSocket(local);
    free(local);
    return ok;
}

bool NZBtSppServerSocket::OpenListenServerSocket()
{
    return OpenListenServerSocket(kSerialPortUuid);
}

void NZBtSppServerSocket::CloseListenServerSocket() {}

bool NZBtSppServerSocket::Listen(unsigned, NZBtSppBaseIO *, char *)
{
    return false;
}
