// Common base of the printer command objects: a transport holder with two time-outs.
#ifndef NZPRINTER_H
#define NZPRINTER_H

#include "printerlibs/nzioholder.h"

#include <stdint.h>

class NZPrinter : public NZIOHolder {
public:
    static const uint32_t kCommandTimeoutMs = 10000;
    static const uint32_t kBulkTimeoutMs = 600000;

    NZPrinter();
    ~NZPrinter() override;

    // Short commands.
    uint32_t commandTimeoutMs = kCommandTimeoutMs;
    // Large transfers (images).
    uint32_t bulkTimeoutMs = kBulkTimeoutMs;
};

#endif
