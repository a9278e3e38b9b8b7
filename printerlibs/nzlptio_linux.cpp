/*
 * Opens a device path read-write and passes the descriptor to AdoptDescriptor; a null or empty
 * path fails early.
 */
#include "printerlibs/nzlptio_linux.h"

#include <fcntl.h>

NZLptIO_linux::NZLptIO_linux() = default;
NZLptIO_linux::~NZLptIO_linux() = default;

bool NZLptIO_linux::Open(const char *path)
{
    if (!path || !path[0])
        return false;
    int descriptor = open(path, O_RDWR);
    if (descriptor < 0)
        return false;
    AdoptDescriptor(descriptor);
    return true;
}
