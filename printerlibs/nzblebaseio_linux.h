// Bluetooth LE on Linux: not available in this build, so it never opens.
#ifndef NZBLEBASEIO_LINUX_H
#define NZBLEBASEIO_LINUX_H

#include "printerlibs/nzblebaseio.h"

class NZBleBaseIO_linux : public NZBleBaseIO
{
public:
    NZBleBaseIO_linux();
    ~NZBleBaseIO_linux() override;
};

#endif
