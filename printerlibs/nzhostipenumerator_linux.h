// The local IPv4 addresses of every interface except loopback, in the system's order.
#ifndef NZHOSTIPENUMERATOR_LINUX_H
#define NZHOSTIPENUMERATOR_LINUX_H

#include "printerlibs/nzhostipenumerator.h"

class NZHostIPEnumerator_linux : public NZHostIPEnumerator
{
public:
    NZHostIPEnumerator_linux();
    ~NZHostIPEnumerator_linux() override;

    int Enumerate(char *buffer, unsigned size, unsigned *required) override;
};

#endif
