// Common base of the printer command objects: a transport holder with two time-outs.
#ifndef NZPRINTER_H
#define NZPRINTER_H

#include "printerlibs/nzioholder.h"

#include <stddef.h>
#include <stdint.h>

class NZPrinter : public NZIOHolder
{
public:
    static const uint32_t kCommandTimeoutMs = 10000;
    static const uint32_t kBulkTimeoutMs = 600000;

    NZPrinter();
    ~NZPrinter() override;

    // One write of the whole block; true only when the port took every byte. No port, or a
    // block longer than one write can carry, is false with nothing sent.
    bool WriteAll(const unsigned char *data, size_t length, uint32_t timeoutMs);

    // Short commands.
    uint32_t commandTimeoutMs = kCommandTimeoutMs;
    // Large transfers (images).
    uint32_t bulkTimeoutMs = kBulkTimeoutMs;
};

#endif
