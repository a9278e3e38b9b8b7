/*
 * Reduces a write to success or failure: a short count is false, and the INT_MAX limit matches
 * Write's int result.
 */
#include "printerlibs/nzprinter.h"

#include <limits.h>

NZPrinter::NZPrinter() = default;
NZPrinter::~NZPrinter() = default;

bool NZPrinter::WriteAll(const unsigned char *data, size_t length, uint32_t timeoutMs)
{
    if (!GetIO() || length > static_cast<size_t>(INT_MAX) || (!data && length > 0))
        return false;
    const int written = Write(data, static_cast<unsigned>(length), timeoutMs);
    return written >= 0 && static_cast<size_t>(written) == length;
}
