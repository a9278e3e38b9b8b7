// USB printer-class device file transport (platform-neutral part).
#ifndef NZUSBIO_H
#define NZUSBIO_H

#include "printerlibs/nzthreadio.h"

class NZUsbIO : public virtual NZThreadIO
{
public:
    NZUsbIO();
    ~NZUsbIO() override;
};

#endif
