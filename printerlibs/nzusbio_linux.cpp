#include "printerlibs/nzusbio_linux.h"

#include <fcntl.h>

NZUsbIO_linux::NZUsbIO_linux() = default;
NZUsbIO_linux::~NZUsbIO_linux() = default;

bool NZUsbIO_linux::Open(const char *path)
{
    if (!path || !path[0])
        return false;
    // A pseudo-terminal or serial adapter named as a printer must never become our controlling
    // terminal.
    int descriptor = open(path, O_RDWR | O_NOCTTY);
    if (descriptor < 0)
        return false;
    return AdoptDescriptorAndStartReader(descriptor, 64);
}
