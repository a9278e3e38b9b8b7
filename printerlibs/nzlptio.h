// Parallel port transport (platform-neutral part): write-only.
#ifndef NZLPTIO_H
#define NZLPTIO_H

#include "printerlibs/nzthreadio.h"

class NZLptIO : public virtual NZThreadIO
{
public:
    NZLptIO();
    ~NZLptIO() override;
};

#endif
