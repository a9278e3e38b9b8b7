// USB printer-class device file on Linux (an entry of /dev/usb named lp...).
#ifndef NZUSBIO_LINUX_H
#define NZUSBIO_LINUX_H

#include "printerlibs/nzusbio.h"
#include "printerlibs/selectiobase_linux.h"

class NZUsbIO_linux : public SelectIOBase_linux, public NZUsbIO
{
public:
    NZUsbIO_linux();
    ~NZUsbIO_linux() override;

    bool Open(const char *path) override;
};

#endif
