/*
 * Supplies socket defaults that refuse: bind_addr and the option setters return false and change
 * nothing. The two text variants of binding both lead to bind_addr.
 */
#include "printerlibs/nzsocketio.h"

#include "printerlibs/printerlibs_utils.h"

#include <stdlib.h>

NZSocketIO::NZSocketIO() = default;
NZSocketIO::~NZSocketIO() = default;

bool NZSocketIO::bind_addr(const char *, unsigned short)
{
    return false;
}

bool NZSocketIO::bind_addr_a(const char *ip, unsigned short port)
{
    return bind_addr(ip, port);
}

// Binds with a narrowed copy of the address, freed afterwards; a failed conversion returns false
// without trying to bind.
bool NZSocketIO::bind_addr_w(const wchar_t *ip, unsigned short port)
{
    char *local = NZStringUtils::nzutils_wcstombs_local(ip);
    if (!local)
        return false;
    bool ok = bind_addr(local, port);
    free(local);
    return ok;
}

bool NZSocketIO::setsockopt_linger(bool, unsigned)
{
    return false;
}

bool NZSocketIO::setsockopt_reuseaddr(bool)
{
    return false;
}

bool NZSocketIO::setsockopt_sndbuf(unsigned)
{
    return false;
}

bool NZSocketIO::setsockopt_rcvbuf(unsigned)
{
    return false;
}

bool NZSocketIO::setsockopt_rcvtimeo(unsigned)
{
    return false;
}

bool NZSocketIO::setsockopt_sndtimeo(unsigned)
{
    return false;
}
