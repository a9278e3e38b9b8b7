#include "printerlibs/nzusbio_linux.h"

#include <fcntl.h>

NZUsbIO_linux::NZUsbIO_linux() = default;
NZUsbIO_linux::~NZUsbIO_linux() = default;

bool NZUsbIO_linux::Open(const char *path)
{
    if (!path || !path[0])
        return false;
    int descriptor = open(path, O_RDWR);
    if (descriptor < 0)
        return false;
    return AdoptDescriptorAndStartReader(descriptor, 64);
}
