// Parallel port on Linux: opened read-write but used for writing only (no reader thread, so
// reads give -1).
#ifndef NZLPTIO_LINUX_H
#define NZLPTIO_LINUX_H

#include "printerlibs/nzlptio.h"
#include "printerlibs/selectiobase_linux.h"

class NZLptIO_linux : public SelectIOBase_linux, public NZLptIO
{
public:
    NZLptIO_linux();
    ~NZLptIO_linux() override;

    bool Open(const char *path) override;
};

#endif
