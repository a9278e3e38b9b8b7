// USB printer by vendor and product ID on Linux: found through the usblp driver's sysfs tree,
// then opened as its /dev/usb device file.
#ifndef NZUSBBASEONVIDPIDIO_LINUX_H
#define NZUSBBASEONVIDPIDIO_LINUX_H

#include "printerlibs/nzusbbaseonvidpidio.h"
#include "printerlibs/selectiobase_linux.h"

class NZUsbBaseOnVidPidIO_linux : public SelectIOBase_linux, public NZUsbBaseOnVidPidIO
{
public:
    NZUsbBaseOnVidPidIO_linux();
    ~NZUsbBaseOnVidPidIO_linux() override;

    // Only the first interface whose IDs match is tried.
    bool OpenUsbVidPid(unsigned short vid, unsigned short pid) override;
};

#endif
