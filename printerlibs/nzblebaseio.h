// Bluetooth LE transport (platform-neutral part).
#ifndef NZBLEBASEIO_H
#define NZBLEBASEIO_H

#include "printerlibs/nzthreadio.h"

// Virtual inheritance keeps one NZThreadIO subobject however many virtual paths lead to it; the
// most derived class constructs it.
class NZBleBaseIO : public virtual NZThreadIO
{
public:
    NZBleBaseIO();
    ~NZBleBaseIO() override;

    virtual bool OpenPeripheral(void *peripheral);
    virtual void SetWriteMode(unsigned mode, unsigned packetSize, unsigned timeoutMs, unsigned retries);
};

#endif
