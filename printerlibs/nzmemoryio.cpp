/*
 * Collects written bytes in one allocated block, appending at length until capacity is reached.
 * Open has to succeed before a write is accepted, and BaseClose returns the object to its unopened
 * state.
 */
#include "printerlibs/nzmemoryio.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

NZMemoryIO::NZMemoryIO() = default;
// Closing (and freeing the buffer) is Close()'s work, not the destructor's.
NZMemoryIO::~NZMemoryIO() = default;

bool NZMemoryIO::Open(unsigned size)
{
    if (size == 0)
        return buffer != nullptr;
    char *fresh = static_cast<char *>(malloc(size));
    if (!fresh)
        return false;
    buffer = fresh;
    capacity = size;
    length = 0;
    return true;
}

bool NZMemoryIO::Open(const char *sizeText)
{
    if (!sizeText)
        return false;
    // strtoll sets errno only on failure, so an old ERANGE must be cleared first. Parsing stops at
    // the first non-digit: "4096x" gives 4096, "abc" gives 0 and fails.
    errno = 0;
    long long value = strtoll(sizeText, nullptr, 10);
    if (value <= 0 || errno == ERANGE || value > static_cast<long long>(UINT_MAX))
        return false;
    return Open(static_cast<unsigned>(value));
}

bool NZMemoryIO::IsOpened()
{
    return buffer != nullptr;
}

bool NZMemoryIO::IsReadable()
{
    return false;
}

void NZMemoryIO::BaseClose()
{
    free(buffer);
    buffer = nullptr;
    capacity = 0;
    length = 0;
}

int NZMemoryIO::BaseWrite(const unsigned char *data, unsigned count, unsigned)
{
    if (!buffer)
        return NZIOResult_PortError;
    // Compared as room left, so that a huge count cannot wrap past the check.
    if (count > capacity - length)
        return NZIOResult_PortError;
    // The count is returned as an int, so a larger one could not be reported.
    if (count > INT_MAX)
        return NZIOResult_PortError;
    if (count > 0)
        memcpy(buffer + length, data, count);
    length += count;
    return static_cast<int>(count);
}

const char *NZMemoryIO::GetBufferData()
{
    return buffer;
}

unsigned NZMemoryIO::GetBufferLength()
{
    return length;
}

// Keeps the block and its capacity, so writing restarts at the first byte.
void NZMemoryIO::ClearBufferData()
{
    length = 0;
}
