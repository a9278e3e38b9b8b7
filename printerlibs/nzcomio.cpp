/*
 * Routes the ways of opening a serial port to the six-argument virtual Open, which fails here
 * until a platform class overrides it. The path-only Open fills in default line settings and the
 * wide form converts its path first.
 */
#include "printerlibs/nzcomio.h"

#include "printerlibs/printerlibs_utils.h"

#include <stdlib.h>

NZComIO::NZComIO() = default;
NZComIO::~NZComIO() = default;

bool NZComIO::Open(const char *, int, ComDataBits, ComParity, ComStopBits, ComFlowControl)
{
    return false;
}

bool NZComIO::OpenA(const char *path, int baudrate, ComDataBits dataBits, ComParity parity, ComStopBits stopBits,
                    ComFlowControl flowControl)
{
    return Open(path, baudrate, dataBits, parity, stopBits, flowControl);
}

bool NZComIO::OpenW(const wchar_t *path, int baudrate, ComDataBits dataBits, ComParity parity, ComStopBits stopBits,
                    ComFlowControl flowControl)
{
    // The converted path is owned here, so it must be freed after Open on success and failure
    // alike.
    char *local = NZStringUtils::nzutils_wcstombs_local(path);
    if (!local)
        return false;
    bool ok = Open(local, baudrate, dataBits, parity, stopBits, flowControl);
    free(local);
    return ok;
}

bool NZComIO::Open(const char *path)
{
    return Open(path, 9600, ComDataBits_8, ComParity_None, ComStopBits_One, ComFlowControl_None);
}

bool NZComIO::SetBaudrate(int)
{
    return false;
}

bool NZComIO::SetFlowControl(ComFlowControl)
{
    return false;
}
