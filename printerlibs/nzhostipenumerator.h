// Lists the local IPv4 addresses (platform-neutral part: lists nothing).
#ifndef NZHOSTIPENUMERATOR_H
#define NZHOSTIPENUMERATOR_H

#include "printerlibs/nzenumerator.h"

class NZHostIPEnumerator : public NZEnumerator
{
public:
    NZHostIPEnumerator();
    ~NZHostIPEnumerator() override;
};

#endif
