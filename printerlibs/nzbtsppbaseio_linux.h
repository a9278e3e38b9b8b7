// Bluetooth serial-port profile on Linux: not available in this build, so it never opens.
#ifndef NZBTSPPBASEIO_LINUX_H
#define NZBTSPPBASEIO_LINUX_H

#include "printerlibs/nzbtsppbaseio.h"

class NZBtSppBaseIO_linux : public NZBtSppBaseIO
{
public:
    NZBtSppBaseIO_linux();
    ~NZBtSppBaseIO_linux() override;
};

#endif
