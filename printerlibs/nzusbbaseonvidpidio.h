// USB printer found by vendor and product ID (platform-neutral part).
#ifndef NZUSBBASEONVIDPIDIO_H
#define NZUSBBASEONVIDPIDIO_H

#include "printerlibs/nzthreadio.h"

class NZUsbBaseOnVidPidIO : public virtual NZThreadIO
{
public:
    NZUsbBaseOnVidPidIO();
    ~NZUsbBaseOnVidPidIO() override;

    // Exactly 21 characters laid out as "VID:0x%04X,PID:0x%04X"; anything else fails without a
    // scan.
    bool Open(const char *text) override;
    virtual bool OpenUsbVidPid(unsigned short vid, unsigned short pid);
    virtual bool InitUsbDevice(unsigned short vid, unsigned short pid, void *context);
};

#endif
