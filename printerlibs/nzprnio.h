// System printer queue transport (platform-neutral part).
#ifndef NZPRNIO_H
#define NZPRNIO_H

#include "printerlibs/nzthreadio.h"

class NZPrnIO : public virtual NZThreadIO
{
public:
    NZPrnIO();
    ~NZPrnIO() override;
};

#endif
