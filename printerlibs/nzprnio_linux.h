// System printer queue on Linux: not available, so it never opens.
#ifndef NZPRNIO_LINUX_H
#define NZPRNIO_LINUX_H

#include "printerlibs/nzprnio.h"

class NZPrnIO_linux : public NZPrnIO
{
public:
    NZPrnIO_linux();
    ~NZPrnIO_linux() override;
};

#endif
