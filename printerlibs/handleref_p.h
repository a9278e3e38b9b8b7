// A reference on a port handle for the length of one library call.
#ifndef HANDLEREF_P_H
#define HANDLEREF_P_H

#include "printerlibs/iohandle.h"
#include "printerlibs/printerlibs.h"

class PLHandleRef
{
public:
    explicit PLHandleRef(void *handle) : h(static_cast<IOHandle *>(handle)), valid(PL_Private_AddHandleRef(handle)) {}
    ~PLHandleRef()
    {
        if (valid)
            PL_Private_ReleaseHandleRef(h);
    }
    PLHandleRef(const PLHandleRef &) = delete;
    PLHandleRef &operator=(const PLHandleRef &) = delete;

    bool Valid() const { return valid; }
    IOHandle *operator->() const { return h; }
    IOHandle *Get() const { return h; }

private:
    IOHandle *h;
    bool valid;
};

#endif
